#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "host/io/PageBlock.h"

namespace host {

// A file's bytes read whole into one block of memory of their own, which
// never moves, for as long as this lives. Deliberately not a mapping of the
// file: a program that shortens the file meanwhile would pull the bytes from
// under every view into them (a crash on the next read).
class WholeFile {
public:
    // Nothing when the file cannot be opened or read.
    static std::unique_ptr<WholeFile> Read(const std::filesystem::path& file);

    std::string_view View() const { return {static_cast<const char*>(block.Data()), size}; }

private:
    WholeFile() = default;

    PageBlock block;
    std::size_t size = 0;
};

}  // namespace host
