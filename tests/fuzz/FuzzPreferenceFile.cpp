// A preference-store file as it comes back from the device: any input must
// read as values or as damaged, never crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "host/io/PreferenceStoreFile.h"

namespace {

constexpr std::string_view TAG = "quiz-preferences";

void DecodeAndCheck(std::string_view text) {
    std::string problem;
    if (auto file = host::PreferenceStoreFile::Decode(text, TAG, &problem)) {
        // Re-encoding an accepted file must give a file that decodes alike.
        const auto again = host::PreferenceStoreFile::Decode(file->Encode(TAG), TAG);
        if (!again || again->values != file->values || again->generation != file->generation)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DecodeAndCheck(text);
    // Random bytes rarely get past the checksum, so the body reader also
    // gets the input behind a header made to fit it.
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(host::Crc32(text)));
    DecodeAndCheck(std::string(TAG) + " 1 0 " + std::to_string(text.size()) + " " + crc + "\n" +
                   std::string(text));
    return 0;
}
