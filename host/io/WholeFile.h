#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace host {

// A file's bytes read whole into one block of memory of their own, which
// never moves, for as long as this lives. Deliberately not a mapping of the
// file: a program that shortens the file meanwhile would pull the bytes from
// under every view into them (a crash on the next read). Where the system
// allows, the block's pages are made in one go before the read, which costs
// a fraction of faulting them in one by one.
class WholeFile {
public:
    // Nothing when the file cannot be opened or read.
    static std::unique_ptr<WholeFile> Read(const std::filesystem::path& file);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    std::string_view View() const { return {data, size}; }

private:
    WholeFile() = default;

    char* data = nullptr;
    std::size_t size = 0;
    std::size_t mappedBytes = 0;  // 0: `owned` holds the bytes
    std::unique_ptr<char[]> owned;
};

}  // namespace host
