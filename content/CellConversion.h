#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace content {

// A decimal 32-bit integer: optional white space, an optional sign, digits,
// optional white space. No separators, no decimal point; empty is no integer.
namespace detail {
std::optional<int> ParseIntegerCellSlow(std::string_view cell);
}

// Nearly every cell is a few plain digits; those need no call.
inline std::optional<int> ParseIntegerCell(std::string_view cell) {
    if (!cell.empty() && cell.size() <= 9) {
        int value = 0;
        std::size_t k = 0;
        while (k < cell.size() && cell[k] >= '0' && cell[k] <= '9')
            value = value * 10 + (cell[k++] - '0');
        if (k == cell.size()) return value;
    }
    return detail::ParseIntegerCellSlow(cell);
}

// The correct-option flag: true exactly for the text "1".
bool ParseIsCorrectCell(std::string_view cell);

}  // namespace content
