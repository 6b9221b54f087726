#pragma once

#include <cstddef>

namespace host {

// Zeroed memory for a large block that is about to be written whole (a
// file's bytes, a table's records). Where the system allows, a large block's
// pages are made in one go when it is made, which costs a fraction of
// faulting them in one at a time as the writes reach them, and a block of at
// least LARGE_PAGE bytes asks for the system's large pages, which are made
// several times quicker again.
class PageBlock {
public:
    static constexpr std::size_t LARGE_PAGE = 2 * 1024 * 1024;

    PageBlock() = default;
    explicit PageBlock(std::size_t bytes);
    ~PageBlock();
    PageBlock(PageBlock&& other) noexcept;
    PageBlock& operator=(PageBlock&& other) noexcept;
    PageBlock(const PageBlock&) = delete;
    PageBlock& operator=(const PageBlock&) = delete;

    // Null when the memory could not be had (or for no bytes).
    void* Data() const { return data; }
    std::size_t Size() const { return size; }

    // Gives the whole pages past the first `kept` bytes back to the system,
    // for a block that turned out larger than needed. The block keeps its
    // size: those bytes read as zero again, and are made anew when written.
    void Trim(std::size_t kept) noexcept;

private:
    void Release() noexcept;

    void* data = nullptr;
    std::size_t size = 0;
    bool mapped = false;
};

}  // namespace host
