#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace content {

// A decimal 32-bit integer: optional white space, an optional sign, digits,
// optional white space. No separators, no decimal point; empty is no integer.
std::optional<int> ParseIntegerCell(std::string_view cell);

// The correct-option flag: true exactly for the text "1".
bool ParseIsCorrectCell(std::string_view cell);

}  // namespace content
