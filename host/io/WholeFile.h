#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "host/io/FileSystem.h"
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

    // The regular file at `relative` below the folder `root`, opened once and
    // read from that one descriptor: no part of the way is followed as a
    // symbolic link (a link swapped in after a check is refused, ELOOP),
    // nothing waits on a FIFO or device, and anything but a regular file is
    // refused (EINVAL). More than `maxBytes` is refused (EFBIG), and memory
    // that cannot be had is an error (ENOMEM), not an exception.
    static IoResult<std::unique_ptr<WholeFile>> ReadBelow(const std::filesystem::path& root,
                                                          const std::filesystem::path& relative,
                                                          std::size_t maxBytes);

    std::string_view View() const { return {static_cast<const char*>(block.Data()), size}; }

    // Hands the block that holds the bytes to a caller that keeps (and may
    // write over) them; this is empty afterwards.
    PageBlock TakeBlock() {
        size = 0;
        return std::move(block);
    }

private:
    WholeFile() = default;

    static IoResult<std::unique_ptr<WholeFile>> ReadOpened(int fd, const std::string& name,
                                                           std::size_t maxBytes);

    PageBlock block;
    std::size_t size = 0;
};

}  // namespace host
