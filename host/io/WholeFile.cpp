#include "host/io/WholeFile.h"

#include <fstream>
#include <string>

#if defined(__linux__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace host {

namespace {

// The portable way: a stream into fresh memory, grown if the file grows.
std::unique_ptr<char[]> ReadStream(const std::filesystem::path& file, std::size_t& size, bool& ok) {
    ok = false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::string text{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) return nullptr;
    size = text.size();
    auto bytes = std::make_unique_for_overwrite<char[]>(size + 1);
    text.copy(bytes.get(), size);
    ok = true;
    return bytes;
}

}  // namespace

std::unique_ptr<WholeFile> WholeFile::Read(const std::filesystem::path& file) {
    std::unique_ptr<WholeFile> whole(new WholeFile());
#if defined(__linux__)
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        // One page more than the file, so that a file that grew shows it.
        const std::size_t expected = std::size_t(info.st_size);
        const std::size_t capacity = expected + std::size_t(::sysconf(_SC_PAGESIZE));
        void* block = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (block != MAP_FAILED) {
            char* bytes = static_cast<char*>(block);
            std::size_t got = 0;
            bool failed = false;
            while (got < capacity) {
                const ssize_t n = ::read(fd, bytes + got, capacity - got);
                if (n == 0) break;
                if (n < 0) {
                    failed = errno != EINTR;
                    if (failed) break;
                    continue;
                }
                got += std::size_t(n);
            }
            if (!failed && got < capacity) {
                ::close(fd);
                whole->data = bytes;
                whole->size = got;
                whole->mappedBytes = capacity;
                return whole;
            }
            ::munmap(block, capacity);
            if (failed) {
                ::close(fd);
                return nullptr;
            }
            // It grew by more than a page while being read: the stream below.
        }
    }
    ::close(fd);
#endif
    bool ok = false;
    whole->owned = ReadStream(file, whole->size, ok);
    if (!ok) return nullptr;
    whole->data = whole->owned.get();
    return whole;
}

WholeFile::~WholeFile() {
#if defined(__linux__)
    if (mappedBytes != 0) ::munmap(data, mappedBytes);
#endif
}

}  // namespace host
