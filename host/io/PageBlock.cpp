#include "host/io/PageBlock.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace host {

#if defined(__linux__)
namespace {
// Below this the allocator's own memory is as quick.
constexpr std::size_t MAPPED_FROM = 256 * 1024;

std::size_t RoundUp(std::size_t bytes, std::size_t unit) {
    return (bytes + unit - 1) / unit * unit;
}

// `bytes` on a large-page boundary, asking for large pages (one 2 MB page is
// made about as quickly as a few small ones), made at once so that a refused
// hint still costs no more than before. Only the whole large pages inside get
// them: the tail stays in small pages, so the block holds no more memory than
// its own pages. Null when the system will not have it (no memory, or a
// kernel too old to make pages on request): the caller falls back.
void* MapOnLargePages(std::size_t bytes) {
#if defined(MADV_HUGEPAGE) && defined(MADV_POPULATE_WRITE)
    const std::size_t length = RoundUp(bytes, std::size_t(::sysconf(_SC_PAGESIZE)));
    const std::size_t reserved = length + PageBlock::LARGE_PAGE;
    void* raw =
        ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = RoundUp(start, PageBlock::LARGE_PAGE);
    if (aligned > start) ::munmap(raw, aligned - start);
    const std::uintptr_t end = start + reserved;
    if (end > aligned + length)
        ::munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    void* block = reinterpret_cast<void*>(aligned);
    // Refused where large pages are off: the block is just small pages then.
    ::madvise(block, length, MADV_HUGEPAGE);
    if (::madvise(block, length, MADV_POPULATE_WRITE) != 0) {
        ::munmap(block, length);
        return nullptr;
    }
    return block;
#else
    (void)bytes;
    return nullptr;
#endif
}
}  // namespace
#endif

PageBlock::PageBlock(std::size_t bytes) : size(bytes) {
    if (bytes == 0) return;
#if defined(__linux__)
    if (bytes >= LARGE_PAGE) {
        if (void* block = MapOnLargePages(bytes)) {
            data = block;
            mapped = true;
            return;
        }
    }
    if (bytes >= MAPPED_FROM) {
        void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (block != MAP_FAILED) {
            data = block;
            mapped = true;
            return;
        }
    }
#endif
    data = std::calloc(bytes, 1);
    if (data == nullptr) size = 0;
}

void PageBlock::Trim(std::size_t kept) noexcept {
#if defined(__linux__)
    if (!mapped || kept >= size) return;
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    const std::size_t from = RoundUp(kept, page);
    const std::size_t length = RoundUp(size, page);
    // Nothing is lost if the system declines: the pages just stay.
    if (from < length) ::madvise(static_cast<char*>(data) + from, length - from, MADV_DONTNEED);
#else
    (void)kept;
#endif
}

PageBlock::~PageBlock() {
    Release();
}

PageBlock::PageBlock(PageBlock&& other) noexcept
    : data(std::exchange(other.data, nullptr)),
      size(std::exchange(other.size, 0)),
      mapped(std::exchange(other.mapped, false)) {}

PageBlock& PageBlock::operator=(PageBlock&& other) noexcept {
    if (this != &other) {
        Release();
        data = std::exchange(other.data, nullptr);
        size = std::exchange(other.size, 0);
        mapped = std::exchange(other.mapped, false);
    }
    return *this;
}

void PageBlock::Release() noexcept {
    if (data == nullptr) return;
#if defined(__linux__)
    if (mapped) {
        ::munmap(data, size);
        data = nullptr;
        return;
    }
#endif
    std::free(data);
    data = nullptr;
}

}  // namespace host
