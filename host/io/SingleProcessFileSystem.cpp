/*
 * Passes file operations to a backend file system, but keeps advisory locks in its own in-memory
 * table and makes links by copying, so the backend's lock and link calls are not used. The table
 * maps a file's identity to the handle holding it: TryLock adds entries, Link extends a held lock
 * to the copy, and Close drops them. Only callers that go through this table exclude each other.
 * Changes to files are reported through Changed, written data at Close rather than at each Write.
 */
#include "host/io/SingleProcessFileSystem.h"

#include <cerrno>
#include <cstdint>

namespace host {

SingleProcessFileSystem::SingleProcessFileSystem(FileSystem& backend,
                                                 std::function<void()> onChange)
    : backend(backend), onChange(std::move(onChange)) {}

void SingleProcessFileSystem::Changed() {
    // Calling an empty std::function throws, so having no callback is allowed for here.
    if (onChange) onChange();
}

IoResult<FileSystem::Handle> SingleProcessFileSystem::Open(const std::filesystem::path& path,
                                                           OpenMode mode) {
    auto opened = backend.Open(path, mode);
    // Assignment, not insertion, so a reused handle number takes the mode of its latest open.
    if (opened) writing[*opened] = mode != OpenMode::Read;
    return opened;
}

IoStatus SingleProcessFileSystem::Write(Handle handle, std::string_view data) {
    return backend.Write(handle, data);
}

IoStatus SingleProcessFileSystem::Sync(Handle handle) {
    return backend.Sync(handle);
}

IoStatus SingleProcessFileSystem::Close(Handle handle) {
    // Descriptors are reused: whatever this one held goes now.
    std::erase_if(locks, [handle](const auto& entry) { return entry.second == handle; });
    const auto found = writing.find(handle);
    const bool wrote = found != writing.end() && found->second;
    if (found != writing.end()) writing.erase(found);
    IoStatus closed = backend.Close(handle);
    // Runs after the backend has closed the file, and even when that close failed, since data may
    // have been written.
    if (wrote) Changed();
    return closed;
}

IoResult<bool> SingleProcessFileSystem::TryLock(Handle handle) {
    auto identity = backend.Identity(handle);
    if (!identity) return identity.Status();
    // The first handle to lock a file keeps it: if handle 5 holds it, handle 6 gets false, not an
    // error, while 5 asking again gets true.
    const auto [entry, inserted] = locks.try_emplace(KeyOf(*identity), handle);
    return inserted || entry->second == handle;
}

IoResult<FileIdentity> SingleProcessFileSystem::Identity(Handle handle) {
    return backend.Identity(handle);
}

IoResult<FileIdentity> SingleProcessFileSystem::Identity(const std::filesystem::path& path) {
    return backend.Identity(path);
}

IoResult<std::string> SingleProcessFileSystem::ReadFile(const std::filesystem::path& path,
                                                        std::size_t maxBytes) {
    return backend.ReadFile(path, maxBytes);
}

bool SingleProcessFileSystem::Exists(const std::filesystem::path& path) {
    return backend.Exists(path);
}

IoResult<FileKind> SingleProcessFileSystem::KindOf(const std::filesystem::path& path) {
    return backend.KindOf(path);
}

IoStatus SingleProcessFileSystem::Rename(const std::filesystem::path& from,
                                         const std::filesystem::path& to) {
    // The file keeps its identity, and so its lock; a file replaced at `to`
    // loses its name, as it would on a disk.
    IoStatus renamed = backend.Rename(from, to);
    if (renamed) Changed();
    return renamed;
}

IoStatus SingleProcessFileSystem::Link(const std::filesystem::path& existing,
                                       const std::filesystem::path& newName) {
    // Read first: a missing original fails with ENOENT before anything is made.
    auto text = backend.ReadFile(existing, SIZE_MAX);
    if (!text) return text.Status();
    auto original = backend.Identity(existing);
    if (!original) return original.Status();
    // A name already taken fails here, so of several writers linking to one lock name only one
    // succeeds.
    auto created = backend.Open(newName, OpenMode::CreateExclusive);
    if (!created) return created.Status();
    IoStatus status = backend.Write(*created, *text);
    if (status) status = backend.Sync(*created);
    auto copy = status ? backend.Identity(*created) : IoResult<FileIdentity>(status);
    // Closed on failure too; the checks below keep the earliest error.
    IoStatus closed = backend.Close(*created);
    if (status && !copy) status = copy.Status();
    if (status && !closed) status = closed;
    if (!status) {
        // A half-written copy must not stay under the new name, where it would pass for a finished
        // link.
        backend.Remove(newName);
        return status;
    }
    // The copy has its own identity. Without this entry, a lock file linked from a locked staging
    // file would look abandoned and be broken while its writer is alive.
    if (const auto holder = locks.find(KeyOf(*original)); holder != locks.end())
        locks[KeyOf(*copy)] = holder->second;
    Changed();
    return {};
}

IoStatus SingleProcessFileSystem::Remove(const std::filesystem::path& path) {
    // A lock stays with its open handle even once the name is gone.
    IoStatus removed = backend.Remove(path);
    if (removed) Changed();
    return removed;
}

IoStatus SingleProcessFileSystem::SyncFolder(const std::filesystem::path& folder) {
    return backend.SyncFolder(folder);
}

IoStatus SingleProcessFileSystem::CreateFolders(const std::filesystem::path& folder) {
    return backend.CreateFolders(folder);
}

IoResult<std::vector<std::string>> SingleProcessFileSystem::List(
    const std::filesystem::path& folder) {
    return backend.List(folder);
}

std::chrono::steady_clock::time_point SingleProcessFileSystem::Now() {
    return backend.Now();
}

void SingleProcessFileSystem::Sleep(std::chrono::milliseconds duration) {
    backend.Sleep(duration);
}

}  // namespace host
