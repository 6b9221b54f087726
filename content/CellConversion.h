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

// Stores the integer of `cell` in `field`; false, leaving `field` as it was,
// for a cell that is no integer. Nearly every cell is a few plain digits;
// those need no call, and they go straight into `field`: a value joined with
// the slow path's optional result would make a round trip through memory
// that stalls the loader on every integer cell.
inline bool AssignIntegerCell(int& field, std::string_view cell) {
    if (!cell.empty() && cell.size() <= 9) {
        int value = 0;
        std::size_t k = 0;
        while (k < cell.size() && cell[k] >= '0' && cell[k] <= '9')
            value = value * 10 + (cell[k++] - '0');
        if (k == cell.size()) {
            field = value;
            return true;
        }
    }
    const std::optional<int> value = detail::ParseIntegerCellSlow(cell);
    if (value) field = *value;
    return value.has_value();
}

inline std::optional<int> ParseIntegerCell(std::string_view cell) {
    int value = 0;
    if (AssignIntegerCell(value, cell)) return value;
    return std::nullopt;
}

// The correct-option flag: true exactly for the text "1".
bool ParseIsCorrectCell(std::string_view cell);

}  // namespace content
