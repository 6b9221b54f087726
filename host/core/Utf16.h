#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// Text is UTF-8 in memory; lengths, indices and edit distances count UTF-16
// code units. Invalid UTF-8 bytes decode as U+FFFD, one code unit each.

// Writes the UTF-16 form of `utf8` into out[0..capacity) and returns the full
// number of code units (which may exceed capacity; then only a prefix is
// written). Allocates nothing.
std::size_t ToUtf16(std::string_view utf8, char16_t* out, std::size_t capacity);

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

// Number of UTF-16 code units of the text.
std::size_t Utf16Length(std::string_view utf8);

// Drops a leading UTF-8 byte-order mark.
std::string_view StripBom(std::string_view text);

}  // namespace host
