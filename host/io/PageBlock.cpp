#include "host/io/PageBlock.h"

#include <cstdlib>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace host {

#if defined(__linux__)
namespace {
// Below this the allocator's own memory is as quick.
constexpr std::size_t MAPPED_FROM = 256 * 1024;
}  // namespace
#endif

PageBlock::PageBlock(std::size_t bytes) : size(bytes) {
    if (bytes == 0) return;
#if defined(__linux__)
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
