#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/io/PreferenceStore.h"

namespace host {

// The stored form of a preference store: one header line, then the values as
// a JSON object of strings.
//
//   <tag> 1 <generation> <body length> <CRC-32 of body, 8 hex digits>
//   {"PlayerName":"Anouk",...}
//
// The length and checksum catch a torn or damaged file; the generation, one
// higher at every write, tells which of several intact copies is newest. The
// tag is the app's (AppIdentity::preferenceFile): a file with another tag is
// not a store of this app.
struct PreferenceStoreFile {
    std::uint64_t generation = 0;
    PreferenceStore::Map values;

    std::string Encode(std::string_view tag) const;
    // The file's content, or none with the reason in `problem`.
    static std::optional<PreferenceStoreFile> Decode(std::string_view text, std::string_view tag,
                                                     std::string* problem = nullptr);
};

std::uint32_t Crc32(std::string_view data);

}  // namespace host
