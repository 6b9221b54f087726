/*
 * Reads a regular file to its end into one memory block, by plain path or step by step below a
 * root folder. Both entry points only open a descriptor and pass it to ReadOpened, which checks
 * the file type, enforces the byte limit and grows the block. Descriptors sit in a small owner, so
 * an early return still closes them, and failures carry an errno value beside their text.
 */
#include "host/io/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <string>

namespace host {

namespace {

// Closes on every path.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Swaps, so the descriptor held before ends up in `other` and is closed when that one goes out
    // of scope.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

int OpenAt(int folder, const char* name, int flags) {
    int fd;
    do {
        fd = ::openat(folder, name, flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

IoStatus OsFailure(const std::string& what, const std::string& name) {
    // Saved first, because building the message may change errno.
    const int code = errno;
    return IoStatus::Fail(what + " " + name + ": " + std::strerror(code), code);
}

}  // namespace

std::unique_ptr<WholeFile> WholeFile::Read(const std::filesystem::path& file) {
    // Symbolic links are followed here, unlike in ReadBelow. O_NONBLOCK keeps the open from
    // waiting on a FIFO, which ReadOpened then turns down.
    Descriptor opened(OpenAt(AT_FDCWD, file.c_str(), O_RDONLY | O_NONBLOCK));
    if (opened.fd < 0) return nullptr;
    auto read = ReadOpened(opened.fd, file.string(), std::numeric_limits<std::size_t>::max());
    return read ? std::move(*read) : nullptr;
}

IoResult<std::unique_ptr<WholeFile>> WholeFile::ReadBelow(const std::filesystem::path& root,
                                                          const std::filesystem::path& relative,
                                                          std::size_t maxBytes) {
    const std::string name = (root / relative).string();
    Descriptor folder(OpenAt(AT_FDCWD, root.c_str(), O_RDONLY | O_DIRECTORY));
    if (folder.fd < 0) return OsFailure("Cannot open", root.string());
    std::vector<std::string> parts;
    // Drops parts that name nothing: "a/./b/" leaves "a" and "b".
    for (const auto& part : relative)
        if (!part.empty() && part != ".") parts.push_back(part.string());
    if (parts.empty()) return IoStatus::Fail("No file named below " + root.string(), EINVAL);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i] == "..") return IoStatus::Fail("Refused " + name + ": a \"..\" part", EINVAL);
        // O_NOFOLLOW guards only the last part of a path, so each folder is opened by itself,
        // relative to the one before it.
        Descriptor next(OpenAt(folder.fd, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
        // With O_DIRECTORY a link may be reported as ENOTDIR instead of ELOOP, so both count as
        // refusals; a plain file in the way gives the same answer.
        if (next.fd < 0 && (errno == ELOOP || errno == ENOTDIR))
            return IoStatus::Fail("Refused " + name + ": " + parts[i] + " is not a folder", ELOOP);
        if (next.fd < 0) return OsFailure("Cannot open", name);
        folder = std::move(next);
    }
    if (parts.back() == "..") return IoStatus::Fail("Refused " + name + ": a \"..\" part", EINVAL);
    Descriptor file(OpenAt(folder.fd, parts.back().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
    if (file.fd < 0) {
        if (errno == ELOOP)
            return IoStatus::Fail("Refused " + name + ": it is a symbolic link", ELOOP);
        return OsFailure("Cannot open", name);
    }
    return ReadOpened(file.fd, name, maxBytes);
}

IoResult<std::unique_ptr<WholeFile>> WholeFile::ReadOpened(int fd, const std::string& name,
                                                           std::size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return OsFailure("Cannot inspect", name);
    if (!S_ISREG(info.st_mode)) return IoStatus::Fail(name + " is not a regular file", EINVAL);
    // Only a first guess: a file that reports size 0 is still read until read() returns 0.
    const auto expected = std::uint64_t(info.st_size > 0 ? info.st_size : 0);
    const auto tooLarge = [&] {
        return IoStatus::Fail(
            name + " is larger than the " + std::to_string(maxBytes) + " bytes allowed", EFBIG);
    };
    if (expected > maxBytes) return tooLarge();
    // Room for a little more than the file, so that one that grows shows it.
    std::size_t capacity = std::size_t(expected) + 4096;
    std::unique_ptr<WholeFile> whole(new (std::nothrow) WholeFile());
    if (!whole) return IoStatus::Fail("No memory to read " + name, ENOMEM);
    whole->block = PageBlock(capacity);
    for (;;) {
        // Checks the first block and, after a round of growth, the larger one too.
        if (whole->block.Data() == nullptr)
            return IoStatus::Fail(
                "No memory to read " + name + " (" + std::to_string(capacity) + " bytes)", ENOMEM);
        char* bytes = static_cast<char*>(whole->block.Data());
        while (whole->size < capacity) {
            const ssize_t n = ::read(fd, bytes + whole->size, capacity - whole->size);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return OsFailure("Cannot read", name);
            if (n == 0) break;
            whole->size += std::size_t(n);
            // The file may grow while it is read; the bound still holds.
            if (whole->size > maxBytes) return tooLarge();
        }
        // Room left over means read() reported the end. A 10000-byte file gets 14096 bytes, fills
        // 10000 and is trimmed to that; if it fills all 14096, the loop goes round again with
        // 28192.
        if (whole->size < capacity) {
            // A file that grew while read leaves up to half its block unused.
            whole->block.Trim(whole->size);
            return whole;
        }
        // Still more: a larger block.
        capacity *= 2;
        PageBlock larger(capacity);
        // Copied before the move below, since `bytes` points into the block being replaced.
        if (larger.Data() != nullptr) std::memcpy(larger.Data(), bytes, whole->size);
        whole->block = std::move(larger);
    }
}

}  // namespace host
