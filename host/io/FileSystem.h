#pragma once

// Files: a crash course.
//
// host/io reads the app's read-only resources (Resources: JSON assets, CSV
// tables read by CsvReader, pictures) and keeps its own data safe
// (SecureTextFile, PreferenceStore). Every write goes through FileSystem, so
// tests can put a simulated disk behind it that stops at any call or loses
// what was not flushed; the browser build puts the page's persisted folder
// behind it (SingleProcessFileSystem).
//
// Rules a newcomer needs:
// - Failures are values (IoStatus, IoResult<T>), not exceptions: check them
//   and pass the message on; never let bad input crash or overwrite data.
// - Write stored data only through SecureTextFile (or PreferenceStore over
//   it): it survives a crash at any point and keeps a backup. Never write a
//   stored file in place.
// - Reads are bounded (maxBytes): a huge file is refused, not loaded.
// - Resource paths are relative to the edition's root; "..", absolute paths
//   and links out of the root are refused.
// - Only this folder and host/sdl know the platform: keep desktop and
//   browser differences here.
//

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace host {

// What went wrong in a file operation: a message for people, and the errno
// value when the failure came from the operating system (0 otherwise).
struct IoError {
    std::string message;
    int code = 0;
};

// Success, or the error that stopped an operation.
class IoStatus {
public:
    IoStatus() = default;
    static IoStatus Fail(std::string message, int code = 0) {
        IoStatus status;
        status.error = IoError{std::move(message), code};
        return status;
    }

    bool Ok() const { return !error.has_value(); }
    explicit operator bool() const { return Ok(); }
    int Code() const { return error ? error->code : 0; }
    const std::string& Message() const {
        static const std::string none;
        return error ? error->message : none;
    }

private:
    std::optional<IoError> error;
};

// A value, or the error that prevented it.
template <typename T>
class IoResult {
public:
    IoResult(T value) : state(std::move(value)) {}
    // `failure` must be a failed status.
    IoResult(IoStatus failure) : state(IoError{failure.Message(), failure.Code()}) {}

    bool Ok() const { return std::holds_alternative<T>(state); }
    explicit operator bool() const { return Ok(); }
    T& Value() { return std::get<T>(state); }
    const T& Value() const { return std::get<T>(state); }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    IoStatus Status() const {
        if (Ok()) return {};
        const auto& e = std::get<IoError>(state);
        return IoStatus::Fail(e.message, e.code);
    }
    int Code() const { return Ok() ? 0 : std::get<IoError>(state).code; }
    const std::string& Message() const {
        static const std::string none;
        return Ok() ? none : std::get<IoError>(state).message;
    }

private:
    std::variant<T, IoError> state;
};

enum class OpenMode {
    Read,             // existing file, read only; a link there is refused (ELOOP)
    CreateTruncate,   // write; created if absent, emptied if present
    CreateExclusive,  // write; fails with EEXIST if the name exists, a link included
    Append,           // write at the end; created if absent
};

// Which file a name or a handle refers to, to tell whether a name still
// points at the file a handle has open.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// What a name in a folder is, without following a symbolic link there.
enum class FileKind { Regular, Folder, Link, Other };

// The small set of file-system calls the crash-safe writer is built on. Real()
// goes to the operating system; tests put a simulated disk behind it so a
// write can be stopped at every call, or lose everything not yet flushed.
class FileSystem {
public:
    using Handle = int;

    virtual ~FileSystem() = default;

    virtual IoResult<Handle> Open(const std::filesystem::path& path, OpenMode mode) = 0;
    virtual IoStatus Write(Handle handle, std::string_view data) = 0;
    // Flushes the file's data to the device.
    virtual IoStatus Sync(Handle handle) = 0;
    virtual IoStatus Close(Handle handle) = 0;
    // Takes an exclusive advisory lock without waiting: true when taken, false
    // when another open file holds it. Released when the handle is closed or
    // its process ends, however it ends.
    virtual IoResult<bool> TryLock(Handle handle) = 0;
    virtual IoResult<FileIdentity> Identity(Handle handle) = 0;
    // Of the name itself, not following a link.
    virtual IoResult<FileIdentity> Identity(const std::filesystem::path& path) = 0;

    // The whole file; fails when it holds more than `maxBytes`.
    // The whole file; fails when it holds more than `maxBytes`. Only a
    // regular file is read: anything else (a FIFO, a device, a folder) is
    // refused with EINVAL without waiting on it.
    virtual IoResult<std::string> ReadFile(const std::filesystem::path& path,
                                           std::size_t maxBytes) = 0;
    virtual bool Exists(const std::filesystem::path& path) = 0;
    // What `path` names, the name itself when it is a link; ENOENT when
    // nothing. A file system without links or special files has only
    // regular files.
    virtual IoResult<FileKind> KindOf(const std::filesystem::path& path) {
        if (!Exists(path)) return IoStatus::Fail("No such file: " + path.string(), ENOENT);
        return FileKind::Regular;
    }
    // Atomically puts `from` in the place of `to`, replacing what was there.
    virtual IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // A second name for an existing file; fails with EEXIST if `newName` exists.
    virtual IoStatus Link(const std::filesystem::path& existing,
                          const std::filesystem::path& newName) = 0;
    virtual IoStatus Remove(const std::filesystem::path& path) = 0;
    // Makes the folder's entries (creations, renames, removals) durable.
    virtual IoStatus SyncFolder(const std::filesystem::path& folder) = 0;
    virtual IoStatus CreateFolders(const std::filesystem::path& folder) = 0;
    virtual IoResult<std::vector<std::string>> List(const std::filesystem::path& folder) = 0;

    virtual std::chrono::steady_clock::time_point Now() = 0;
    virtual void Sleep(std::chrono::milliseconds duration) = 0;

    // Why finished writes are not kept for good yet, on a file system that
    // keeps them elsewhere after the call (the browser's page copies the
    // data folder into IndexedDB): the last copy failed. Absent once a copy
    // has gone through, and always where writes are kept at once.
    virtual std::optional<std::string> NotPersisted() const { return std::nullopt; }

    // The file system the app stores its data on: the operating system's,
    // or in the browser the page's persisted folder.
    static FileSystem& Real();
};

// The operating system's calls as they are (in the browser: emscripten's).
FileSystem& OperatingSystemFileSystem();

// An open handle that is closed on every path. Close() reports the result of
// closing; the destructor closes silently.
class FileHandle {
public:
    FileHandle() = default;
    FileHandle(FileSystem& fs, FileSystem::Handle handle) : fs(&fs), handle(handle) {}
    FileHandle(FileHandle&& other) noexcept
        : fs(std::exchange(other.fs, nullptr)), handle(other.handle) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            Close();
            fs = std::exchange(other.fs, nullptr);
            handle = other.handle;
        }
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }

    static IoResult<FileHandle> Open(FileSystem& fs, const std::filesystem::path& path,
                                     OpenMode mode) {
        auto opened = fs.Open(path, mode);
        if (!opened) return opened.Status();
        return FileHandle(fs, *opened);
    }

    bool IsOpen() const { return fs != nullptr; }
    FileSystem::Handle Get() const { return handle; }
    IoStatus Write(std::string_view data) { return fs->Write(handle, data); }
    IoStatus Sync() { return fs->Sync(handle); }
    IoResult<bool> TryLock() { return fs->TryLock(handle); }
    IoResult<FileIdentity> Identity() { return fs->Identity(handle); }
    IoStatus Close() {
        if (fs == nullptr) return {};
        return std::exchange(fs, nullptr)->Close(handle);
    }

private:
    FileSystem* fs = nullptr;
    FileSystem::Handle handle = -1;
};

}  // namespace host
