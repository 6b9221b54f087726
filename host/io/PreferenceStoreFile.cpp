/*
 * Turns a preference store's values into one line-headed text and back. Encode makes the JSON body
 * first, since the header in front of it carries the body's length and CRC-32. Decode takes the
 * header fields in the order Encode wrote them and parses the JSON only once tag, version, length
 * and checksum all agree, so a body cut short is turned away before parsing. Bad input comes back
 * as nullopt with a reason.
 */
#include "host/io/PreferenceStoreFile.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace host {

namespace {

// Decode accepts exactly this number, so raising it makes it reject files already stored.
constexpr std::uint64_t FORMAT_VERSION = 1;

// Entry n is what eight shift steps make of byte n: for 128, seven shifts leave 1 and the eighth
// gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto CRC_TABLE = MakeCrcTable();

// Takes one space-terminated (or, for the last field, line-terminated) field.
bool TakeField(std::string_view& header, std::string_view& field) {
    // With no space left, substr takes the whole rest and the header becomes empty, which Decode
    // checks after the last field.
    const auto space = header.find(' ');
    field = header.substr(0, space);
    header = space == std::string_view::npos ? std::string_view() : header.substr(space + 1);
    return !field.empty();
}

bool ParseNumber(std::string_view field, std::uint64_t& value, int base = 10) {
    if (field.empty() || field.size() > 20) return false;
    // from_chars reports overflow through `error`; the end check refuses trailing characters, as
    // in "12x".
    const auto [end, error] =
        std::from_chars(field.data(), field.data() + field.size(), value, base);
    return error == std::errc() && end == field.data() + field.size();
}

std::optional<PreferenceStoreFile> Reject(std::string* problem, std::string reason) {
    if (problem != nullptr) *problem = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::uint32_t Crc32(std::string_view data) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : data)
        c = CRC_TABLE[(c ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string PreferenceStoreFile::Encode(std::string_view tag) const {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) object[key] = value;
    // Invalid UTF-8 cannot go into JSON; it is stored with replacement
    // characters rather than failing the whole store.
    const std::string body = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Eight digits and the terminator; the zero padding matters because Decode insists on eight
    // characters.
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(body)));
    // The tag must hold no space or newline, or Decode would split it and never match.
    std::string text(tag);
    text += " " + std::to_string(FORMAT_VERSION) + " " + std::to_string(generation) + " " +
            std::to_string(body.size()) + " " + crc + "\n";
    text += body;
    return text;
}

std::optional<PreferenceStoreFile> PreferenceStoreFile::Decode(std::string_view text,
                                                               std::string_view tag,
                                                               std::string* problem) {
    const auto newline = text.find('\n');
    if (newline == std::string_view::npos || newline > 128) return Reject(problem, "no header");
    std::string_view header = text.substr(0, newline);
    const std::string_view body = text.substr(newline + 1);

    std::string_view magic, version, generation, length, crc;
    if (!TakeField(header, magic) || magic != tag) return Reject(problem, "not a store file");
    std::uint64_t number = 0;
    if (!TakeField(header, version) || !ParseNumber(version, number) || number != FORMAT_VERSION)
        return Reject(problem, "unknown format version");
    PreferenceStoreFile file;
    if (!TakeField(header, generation) || !ParseNumber(generation, file.generation))
        return Reject(problem, "bad generation");
    // Counts bytes after the newline, so even one line break appended to the body is refused.
    if (!TakeField(header, length) || !ParseNumber(length, number) || number != body.size())
        return Reject(problem, "length does not match (torn file)");
    if (!TakeField(header, crc) || crc.size() != 8 || !ParseNumber(crc, number, 16) ||
        !header.empty() || number != Crc32(body))
        return Reject(problem, "checksum does not match");

    // With exceptions off, a failed parse gives a discarded value, which the object check also
    // refuses.
    const auto parsed = nlohmann::json::parse(body, nullptr, false);
    if (!parsed.is_object()) return Reject(problem, "body is not a JSON object");
    for (const auto& [key, value] : parsed.items()) {
        if (!value.is_string()) return Reject(problem, "value of \"" + key + "\" is not text");
        file.values.emplace(key, value.get<std::string>());
    }
    return file;
}

}  // namespace host
