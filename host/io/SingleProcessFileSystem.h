#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "host/io/FileSystem.h"

namespace host {

// A file system on which this process is the only one at work (a browser
// tab: the page keeps other tabs off the store), over a backend that lacks
// hard links and working advisory locks (emscripten's link() always fails,
// its flock() grants every lock):
// - advisory locks live in a table here, keyed by file, and go when their
//   handle is closed, as the kernel's do;
// - Link makes the new name by exclusive creation and a copy, and the copy
//   shares the original's lock, as a second name of one file would;
// - `onChange` is called after every change to names (rename, remove, link,
//   a written file closed), so the owner can persist the folder once the
//   change it is part of has run to its end, and tells it whether that
//   went through (SetNotPersisted), which NotPersisted reports.
class SingleProcessFileSystem final : public FileSystem {
public:
    explicit SingleProcessFileSystem(FileSystem& backend, std::function<void()> onChange = {});

    IoResult<Handle> Open(const std::filesystem::path& path, OpenMode mode) override;
    IoStatus Write(Handle handle, std::string_view data) override;
    IoStatus Sync(Handle handle) override;
    IoStatus Close(Handle handle) override;
    IoResult<bool> TryLock(Handle handle) override;
    IoResult<FileIdentity> Identity(Handle handle) override;
    IoResult<FileIdentity> Identity(const std::filesystem::path& path) override;
    IoResult<std::string> ReadFile(const std::filesystem::path& path,
                                   std::size_t maxBytes) override;
    bool Exists(const std::filesystem::path& path) override;
    // The backend's answer: a folder or link at a store's name must be seen
    // as one, so that it is set aside instead of blocking every save.
    IoResult<FileKind> KindOf(const std::filesystem::path& path) override;
    IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    IoStatus Link(const std::filesystem::path& existing,
                  const std::filesystem::path& newName) override;
    IoStatus Remove(const std::filesystem::path& path) override;
    IoStatus SyncFolder(const std::filesystem::path& folder) override;
    IoStatus CreateFolders(const std::filesystem::path& folder) override;
    IoResult<std::vector<std::string>> List(const std::filesystem::path& folder) override;
    std::chrono::steady_clock::time_point Now() override;
    void Sleep(std::chrono::milliseconds duration) override;
    std::optional<std::string> NotPersisted() const override { return notPersisted; }
    // What the owner found when it last persisted the folder: absent when
    // that went through, else why not.
    void SetNotPersisted(std::optional<std::string> why) { notPersisted = std::move(why); }

private:
    struct FileKey {
        std::uint64_t device, inode;
        auto operator<=>(const FileKey&) const = default;
    };
    static FileKey KeyOf(const FileIdentity& identity) { return {identity.device, identity.inode}; }
    void Changed();

    FileSystem& backend;
    std::function<void()> onChange;
    // Which handle holds the lock of each locked file.
    std::map<FileKey, Handle> locks;
    // Handles opened for writing, so that closing one counts as a change.
    std::map<Handle, bool> writing;
    std::optional<std::string> notPersisted;
};

}  // namespace host
