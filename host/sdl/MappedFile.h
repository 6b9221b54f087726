#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace host::sdl {

// A whole file's bytes, read-only, for as long as this lives: mapped into
// memory where the system can (only the pages used are ever read), else read
// in full.
class MappedFile {
public:
    // Nothing for a missing, unreadable or empty file.
    static std::unique_ptr<MappedFile> Open(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* Data() const { return data; }
    std::size_t Size() const { return size; }

private:
    MappedFile() = default;

    const char* data = nullptr;
    std::size_t size = 0;
    bool mapped = false;
    std::vector<char> copy;  // when not mapped
};

}  // namespace host::sdl
