/*
 * Converts whole cells strictly: one stray character refuses the cell. The integer parser gets
 * what the inline AssignIntegerCell does not settle: signs, white space, ten or more digits, or no
 * integer.
 */
#include "content/CellConversion.h"

#include <cstdint>

namespace content {

namespace {
bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
}  // namespace

std::optional<int> detail::ParseIntegerCellSlow(std::string_view cell) {
    std::size_t i = 0;
    const std::size_t n = cell.size();
    while (i < n && IsWhiteSpace(cell[i])) ++i;
    bool negative = false;
    if (i < n && (cell[i] == '+' || cell[i] == '-')) {
        negative = cell[i] == '-';
        ++i;
    }
    const std::size_t digitsStart = i;
    std::int64_t value = 0;
    while (i < n && cell[i] >= '0' && cell[i] <= '9') {
        value = value * 10 + (cell[i] - '0');
        // Checked at each digit, so a long cell cannot overflow the 64 bits. The bound lets
        // 2147483648 through for "-2147483648"; the range check below refuses it unsigned.
        if (value > std::int64_t(INT32_MAX) + 1) return std::nullopt;
        ++i;
    }
    if (i == digitsStart) return std::nullopt;
    while (i < n && IsWhiteSpace(cell[i])) ++i;
    if (i != n) return std::nullopt;
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return int(value);
}

bool ParseIsCorrectCell(std::string_view cell) {
    return cell == "1";
}

}  // namespace content
