#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// Where and why a JSON text failed to parse; line and column are 1-based,
// the column counted in characters.
struct JsonError {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;
};

// Parses a JSON text. A leading byte-order mark is dropped. On failure
// returns nothing and, when asked, says where. Never throws, logs nothing.
std::optional<nlohmann::json> ParseJson(std::string_view text, JsonError* error = nullptr);

// Typed reads of one member of a JSON object: nothing when the member is
// absent or of another type (then `wrongType`, when given, tells which).
std::optional<std::string> JsonString(const nlohmann::json& object, std::string_view key,
                                      bool* wrongType = nullptr);
std::optional<int> JsonInt(const nlohmann::json& object, std::string_view key,
                           bool* wrongType = nullptr);

// 1-based line and character column of a byte offset in a text; CR, LF and
// CRLF each end one line.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};
TextPosition PositionOfOffset(std::string_view text, std::size_t offset);

}  // namespace host
