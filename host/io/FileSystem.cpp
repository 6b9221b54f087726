/*
 * Carries out the FileSystem interface with direct POSIX calls and hands one shared instance to
 * the program. Failures come back as IoStatus or IoResult values, their text built by OsError from
 * errno. Open yields a raw descriptor that the caller must close, while ReadFile and SyncFolder
 * wrap theirs in a FileHandle so that early returns close it too. The class has no fields, so its
 * calls share no state of their own. To make a new or renamed file durable, a caller needs Sync on
 * the handle for the data and SyncFolder for the name.
 */
#include "host/io/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace host {

namespace {

// The default argument reads errno at the call, before the string building here can change it.
// Pass `code` explicitly when another call has come in between, as List does.
IoStatus OsError(std::string_view what, const std::filesystem::path& path, int code = errno) {
    std::string message(what);
    message += " ";
    message += path.string();
    message += ": ";
    message += std::strerror(code);
    return IoStatus::Fail(std::move(message), code);
}

IoStatus OsError(std::string_view what, int code = errno) {
    return IoStatus::Fail(std::string(what) + ": " + std::strerror(code), code);
}

class RealFileSystem final : public FileSystem {
public:
    IoResult<Handle> Open(const std::filesystem::path& path, OpenMode mode) override {
        // Keeps the descriptor from leaking into a program started with exec.
        int flags = O_CLOEXEC;
        switch (mode) {
            case OpenMode::Read:
                // Reads here are of companion files: never through a link,
                // and never waiting for a writer to a FIFO.
                flags |= O_RDONLY | O_NOFOLLOW | O_NONBLOCK;
                break;
            case OpenMode::CreateTruncate:
                flags |= O_WRONLY | O_CREAT | O_TRUNC;
                break;
            case OpenMode::CreateExclusive:
                // O_EXCL makes the existence check and the creation one step, so of two callers
                // racing for a name just one succeeds.
                flags |= O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
                break;
            case OpenMode::Append:
                flags |= O_WRONLY | O_CREAT | O_APPEND;
                break;
        }
        int fd;
        do {
            // The mode 0644 matters only when the call creates the file, and the process's umask
            // may narrow it further.
            fd = ::open(path.c_str(), flags, 0644);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) return OsError("Cannot open", path);
        return fd;
    }

    // write() may take less than it was given, so the loop drops what was taken and offers the
    // rest: of 10 bytes with 4 accepted, the next call gets the remaining 6. Empty data succeeds
    // without a call. After an error, a first part may already be in the file.
    IoStatus Write(Handle handle, std::string_view data) override {
        while (!data.empty()) {
            const ssize_t n = ::write(handle, data.data(), data.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return OsError("Cannot write");
            // A zero return sets no errno and would otherwise loop forever, so it is turned into
            // EIO.
            if (n == 0) return IoStatus::Fail("Cannot write: no progress", EIO);
            data.remove_prefix(static_cast<std::size_t>(n));
        }
        return {};
    }

    IoStatus Sync(Handle handle) override {
        // A failed fsync may already have dropped the dirty pages, so it is
        // reported as it is and never retried as if a second try could help.
        if (::fsync(handle) != 0) return OsError("Cannot flush file");
        return {};
    }

    IoStatus Close(Handle handle) override {
        // close() is not retried on EINTR on Linux: the descriptor is gone.
        if (::close(handle) != 0 && errno != EINTR) return OsError("Cannot close file");
        return {};
    }

    // A lock held elsewhere is an answer, not a failure: the result is then Ok() and holds false,
    // so callers must test the value as well as the status. flock ties the lock to the open file,
    // so a second Open of the same file in this process is refused too.
    IoResult<bool> TryLock(Handle handle) override {
        while (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno == EWOULDBLOCK) return false;
            return OsError("Cannot lock file");
        }
        return true;
    }

    IoResult<FileIdentity> Identity(Handle handle) override {
        struct stat info {};
        if (::fstat(handle, &info) != 0) return OsError("Cannot inspect file");
        // Inode numbers repeat across devices, so both parts are needed to tell two files apart.
        return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                            static_cast<std::uint64_t>(info.st_ino)};
    }

    IoResult<FileIdentity> Identity(const std::filesystem::path& path) override {
        // The name itself: a link is not the file it points to.
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) return OsError("Cannot inspect", path);
        return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                            static_cast<std::uint64_t>(info.st_ino)};
    }

    IoResult<std::string> ReadFile(const std::filesystem::path& path,
                                   std::size_t maxBytes) override {
        // Non-blocking, so a FIFO here is refused below instead of waiting
        // for a writer; a link is followed, as for any reader of a path.
        int fd;
        do {
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) return OsError("Cannot open", path);
        // From here on the descriptor belongs to `opened`, and each early return below closes it.
        FileHandle opened(*this, fd);
        struct stat info {};
        if (::fstat(fd, &info) != 0) return OsError("Cannot inspect", path);
        if (!S_ISREG(info.st_mode))
            return IoStatus::Fail("Not a regular file: " + path.string(), EINVAL);
        // Refuses an oversized file before reserving memory for it; a size equal to maxBytes still
        // passes.
        if (info.st_size > 0 && static_cast<std::uint64_t>(info.st_size) > maxBytes)
            return IoStatus::Fail("File too large: " + path.string(), EFBIG);
        std::string text;
        text.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[16384];
        // Reads until end of file instead of relying on st_size, which was just a snapshot and may
        // be 0 for files whose content the kernel generates.
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return OsError("Cannot read", path);
            if (n == 0) break;
            // The file may grow while it is read; the bound still holds.
            if (text.size() + static_cast<std::size_t>(n) > maxBytes)
                return IoStatus::Fail("File too large: " + path.string(), EFBIG);
            text.append(buffer, static_cast<std::size_t>(n));
        }
        if (auto closed = opened.Close(); !closed) return closed;
        return text;
    }

    // A link counts as existing even when its target is gone. Whatever makes lstat fail, a denied
    // folder included, gives false.
    bool Exists(const std::filesystem::path& path) override {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0;
    }

    IoResult<FileKind> KindOf(const std::filesystem::path& path) override {
        struct stat info {};
        // lstat rather than stat: stat would follow the link, and the Link case below could never
        // be reached.
        if (::lstat(path.c_str(), &info) != 0) return OsError("Cannot inspect", path);
        if (S_ISREG(info.st_mode)) return FileKind::Regular;
        if (S_ISDIR(info.st_mode)) return FileKind::Folder;
        if (S_ISLNK(info.st_mode)) return FileKind::Link;
        return FileKind::Other;
    }

    IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) return OsError("Cannot rename", from);
        return {};
    }

    // Unlike Rename, this never replaces `newName`, so it can claim a name without overwriting a
    // file. The error names the new name, where such a clash arises.
    IoStatus Link(const std::filesystem::path& existing,
                  const std::filesystem::path& newName) override {
        if (::link(existing.c_str(), newName.c_str()) != 0) return OsError("Cannot link", newName);
        return {};
    }

    IoStatus Remove(const std::filesystem::path& path) override {
        // Takes away the name alone; a handle still open on the file keeps its content until
        // closed.
        if (::unlink(path.c_str()) != 0) return OsError("Cannot remove", path);
        return {};
    }

    IoStatus SyncFolder(const std::filesystem::path& folder) override {
        // An empty path means the current folder, which is what parent_path() gives for a bare
        // name such as "data".
        const std::filesystem::path target = folder.empty() ? "." : folder;
        // The data folder itself may well be reached through a link.
        const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return OsError("Cannot open", target);
        FileHandle opened(*this, fd);
        if (::fsync(fd) != 0) return OsError("Cannot flush folder", target);
        return opened.Close();
    }

    IoStatus CreateFolders(const std::filesystem::path& folder) override {
        std::error_code error;
        if (folder.empty() || std::filesystem::is_directory(folder, error)) return {};
        // Collected before anything is created, since afterwards the new folders could not be told
        // from the old. For "a/b/c" with "a" present it holds "a/b/c" and "a/b", so the loop below
        // flushes "a/b" and then "a".
        std::vector<std::filesystem::path> created;
        for (auto missing = folder; !missing.empty() && !std::filesystem::exists(missing, error);
             missing = missing.parent_path()) {
            created.push_back(missing);
            // The root is its own parent, so without this the walk would never end.
            if (missing == missing.parent_path()) break;
        }
        std::filesystem::create_directories(folder, error);
        if (error) return OsError("Cannot create folder", folder, error.value());
        // A new folder's own name lives in its parent: flush that too, or a
        // power loss could take the folder and every file in it.
        for (const auto& path : created) {
            if (auto synced = SyncFolder(path.parent_path()); !synced) return synced;
        }
        return {};
    }

    IoResult<std::vector<std::string>> List(const std::filesystem::path& folder) override {
        const std::filesystem::path target = folder.empty() ? "." : folder;
        DIR* dir = ::opendir(target.c_str());
        if (dir == nullptr) return OsError("Cannot list", target);
        std::vector<std::string> names;
        // readdir returns null both at the end and on an error, and only errno tells them apart,
        // so it must be zero beforehand.
        errno = 0;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        // Saved before closedir, which may overwrite errno.
        const int code = errno;
        ::closedir(dir);
        if (code != 0) return OsError("Cannot list", target, code);
        return names;
    }

    std::chrono::steady_clock::time_point Now() override {
        // The steady clock is not moved by changes to the system time, so differences between two
        // readings can be used for timeouts.
        return std::chrono::steady_clock::now();
    }

    void Sleep(std::chrono::milliseconds duration) override {
        std::this_thread::sleep_for(duration);
    }
};

}  // namespace

FileSystem& OperatingSystemFileSystem() {
    // Built on the first call, which C++ makes thread-safe, and kept until the program exits.
    static RealFileSystem real;
    return real;
}

#ifndef __EMSCRIPTEN__
// The browser's is in BrowserFileSystem.cpp.
FileSystem& FileSystem::Real() {
    return OperatingSystemFileSystem();
}
#endif

}  // namespace host
