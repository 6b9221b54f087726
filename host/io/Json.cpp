/*
 * Turns JSON text into nlohmann values without letting the library's exceptions out, and reads
 * typed members from them. ParseJson converts the byte offset of a syntax error into a line and
 * column through PositionOfOffset. JsonString and JsonInt look members up through Member, so an
 * absent member and one of the wrong type stay distinguishable.
 */
#include "host/io/Json.h"

#include <limits>

#include "host/core/Utf16.h"

namespace host {

TextPosition PositionOfOffset(std::string_view text, std::size_t offset) {
    if (offset > text.size()) offset = text.size();
    TextPosition pos;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        const char c = text[i];
        if (c == '\r' || (c == '\n' && (i == 0 || text[i - 1] != '\r'))) ++pos.line;
        if (c == '\r' || c == '\n') lineStart = i + 1;
    }
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte "é" advances the column by
    // one.
    for (std::size_t i = lineStart; i < offset; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++pos.column;
    return pos;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, JsonError* error) {
    const std::string_view body = StripBom(text);
    try {
        return nlohmann::json::parse(body.begin(), body.end());
    } catch (const nlohmann::json::parse_error& e) {
        if (error != nullptr) {
            // The library reports the byte after the offending one.
            const std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
            // Measured in `body`, so a dropped byte-order mark does not shift the column.
            const TextPosition pos = PositionOfOffset(body, offset);
            error->line = pos.line;
            error->column = pos.column;
            error->message = e.what();
        }
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // Well-formed but unrepresentable input, such as a number too large
        // for a double ("6E6666"), must not escape as an exception either.
        if (error != nullptr) {
            // These exceptions carry no byte offset, so the start of the text stands in.
            error->line = 1;
            error->column = 1;
            error->message = e.what();
        }
        return std::nullopt;
    }
}

namespace {
// The pointer leads into `object` and holds only while that is alive and unchanged. A value that
// is not an object counts as having no members.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
}  // namespace

std::optional<std::string> JsonString(const nlohmann::json& object, std::string_view key,
                                      bool* wrongType) {
    if (wrongType != nullptr) *wrongType = false;
    const nlohmann::json* member = Member(object, key);
    if (member == nullptr) return std::nullopt;
    // An explicit null is present but not a string, so it sets wrongType.
    if (!member->is_string()) {
        if (wrongType != nullptr) *wrongType = true;
        return std::nullopt;
    }
    return member->get<std::string>();
}

std::optional<int> JsonInt(const nlohmann::json& object, std::string_view key, bool* wrongType) {
    if (wrongType != nullptr) *wrongType = false;
    const nlohmann::json* member = Member(object, key);
    if (member == nullptr) return std::nullopt;
    // Tested first because is_number_integer() is true for unsigned values too. The parser stores
    // 5 as unsigned and -5 as signed.
    if (member->is_number_unsigned()) {
        // Read as unsigned: above 2^63 a signed read would wrap round.
        const auto value = member->get<unsigned long long>();
        if (value <= static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            return int(value);
    } else if (member->is_number_integer()) {
        const auto value = member->get<long long>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return int(value);
    }
    // Reached by integers outside int's range as well: 3000000000 exceeds 2147483647 and is
    // reported as a wrong type, as are 3.0 and "3".
    if (wrongType != nullptr) *wrongType = true;
    return std::nullopt;
}

}  // namespace host
