#include "host/io/WholeFile.h"

#include <cstring>
#include <fstream>
#include <system_error>

namespace host {

std::unique_ptr<WholeFile> WholeFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::error_code ec;
    const auto expected = std::filesystem::file_size(file, ec);
    // Room for a little more than the file, so that one that grows shows it.
    std::size_t capacity = (ec ? 0 : std::size_t(expected)) + 4096;
    std::unique_ptr<WholeFile> whole(new WholeFile());
    whole->block = PageBlock(capacity);
    while (whole->block.Data() != nullptr) {
        char* bytes = static_cast<char*>(whole->block.Data());
        in.read(bytes + whole->size, std::streamsize(capacity - whole->size));
        whole->size += std::size_t(in.gcount());
        if (in.bad()) return nullptr;
        if (whole->size < capacity) {
            // A file that grew while read leaves up to half its block unused.
            whole->block.Trim(whole->size);
            return whole;
        }
        // Still more: a larger block.
        capacity *= 2;
        PageBlock larger(capacity);
        if (larger.Data() != nullptr) std::memcpy(larger.Data(), bytes, whole->size);
        whole->block = std::move(larger);
    }
    return nullptr;
}

}  // namespace host
