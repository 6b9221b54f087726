/*
 * Models a disk in memory as names that point to numbered inodes, with a visible and a durable
 * state for each. The file calls pass through Enter first, which counts them and decides whether
 * they are refused, so a test can stop or fail a run at a chosen call. Changes to names go through
 * SetName, which updates the visible map and queues the change; SyncFolder empties that queue, and
 * PowerLoss replays a prefix of it over the durable names. Put, Get, Names and SyncAll bypass the
 * counter, so setting up and checking a state does not shift call numbers.
 */
#include "SimulatedDisk.h"

#include <cerrno>

namespace storagetest {

using host::IoStatus;

namespace {
IoStatus Error(int code, const std::string& what) {
    return IoStatus::Fail(what, code);
}
}  // namespace

// With a budget of 3, calls 0, 1 and 2 go through and the next one sets stopped, which then
// refuses everything until Crash or PowerLoss clears it. A call refused this way is not counted.
bool SimulatedDisk::Enter(Call kind) {
    if (stopped) return false;
    if (budget && calls >= *budget) {
        stopped = true;
        return false;
    }
    // The number is used up even when the call fails, so failAt can match only once and a retry
    // goes through.
    const std::size_t number = calls++;
    if (failAt && number == *failAt) {
        failedKind = kind;
        return false;
    }
    return true;
}

IoStatus SimulatedDisk::Refused() const {
    return Error(EIO, "simulated failure");
}

// Keep names and pending in step by changing names only here; a change missing from the queue
// could not survive a partial power loss.
void SimulatedDisk::SetName(const std::string& name, std::optional<std::uint64_t> inode) {
    if (inode) {
        names[name] = *inode;
    } else {
        names.erase(name);
    }
    pending.push_back({name, inode});
}

void SimulatedDisk::ReleaseHandle(Handle handle) {
    const auto it = handles.find(handle);
    if (it == handles.end()) return;
    // Unlock only if this handle is the owner, since another handle may hold the lock on the same
    // inode.
    if (auto inode = inodes.find(it->second.inode);
        inode != inodes.end() && inode->second.lockedBy == handle)
        inode->second.lockedBy = 0;
    handles.erase(it);
}

void SimulatedDisk::Crash() {
    for (auto it = handles.begin(); it != handles.end();) {
        // Step past the entry before ReleaseHandle erases it; erasing from a map leaves the other
        // iterators valid.
        const Handle handle = (it++)->first;
        if (handles.at(handle).process == currentProcess) ReleaseHandle(handle);
    }
    stopped = false;
    budget.reset();
    failAt.reset();
}

void SimulatedDisk::PowerLoss(std::size_t keptNameChanges) {
    // Start from the last flushed names and replay the first changes in order. With durable {a:1}
    // and pending [b to 2, a removed], keeping 1 gives {a:1, b:2} and keeping 2 gives {b:2}. A
    // count beyond the queue keeps all of it.
    std::map<std::string, std::uint64_t> survived = durableNames;
    for (std::size_t i = 0; i < keptNameChanges && i < pending.size(); ++i) {
        if (pending[i].inode) {
            survived[pending[i].name] = *pending[i].inode;
        } else {
            survived.erase(pending[i].name);
        }
    }
    names = survived;
    durableNames = survived;
    pending.clear();
    for (auto& [id, inode] : inodes) {
        // Names and data survive separately: a name that was kept for an inode never synced now
        // leads to an empty file.
        inode.data = inode.durableData;
        inode.lockedBy = 0;
    }
    handles.clear();
    stopped = false;
    budget.reset();
    failAt.reset();
}

void SimulatedDisk::SyncAll() {
    for (auto& [id, inode] : inodes) inode.durableData = inode.data;
    durableNames = names;
    pending.clear();
}

// The result is visible but not yet durable; call SyncAll afterwards if it must survive PowerLoss.
void SimulatedDisk::Put(const std::string& path, const std::string& data) {
    auto it = names.find(path);
    if (it == names.end()) {
        const std::uint64_t id = nextInode++;
        inodes[id] = {};
        SetName(path, id);
        it = names.find(path);
    }
    inodes[it->second].data = data;
}

std::optional<std::string> SimulatedDisk::Get(const std::string& path) const {
    const auto it = names.find(path);
    if (it == names.end()) return std::nullopt;
    return inodes.at(it->second).data;
}

std::vector<std::string> SimulatedDisk::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, id] : names) out.push_back(name);
    return out;
}

host::IoResult<SimulatedDisk::Handle> SimulatedDisk::Open(const std::filesystem::path& path,
                                                          host::OpenMode mode) {
    if (!Enter()) return Refused();
    const std::string name = path.string();
    auto it = names.find(name);
    if (mode == host::OpenMode::Read && it == names.end()) return Error(ENOENT, "no " + name);
    if (mode == host::OpenMode::CreateExclusive && it != names.end())
        return Error(EEXIST, name + " exists");
    if (it == names.end()) {
        const std::uint64_t id = nextInode++;
        inodes[id] = {};
        SetName(name, id);
        it = names.find(name);
    } else if (mode == host::OpenMode::CreateTruncate) {
        // Truncation keeps the inode, so linked names and open handles see the emptied file too,
        // while durableData holds the old bytes until Sync.
        inodes[it->second].data.clear();
    }
    const Handle handle = nextHandle++;
    handles[handle] = {it->second, mode != host::OpenMode::Read, currentProcess};
    return handle;
}

IoStatus SimulatedDisk::Write(Handle handle, std::string_view data) {
    if (!Enter()) return Refused();
    const auto it = handles.find(handle);
    if (it == handles.end() || !it->second.writable) return Error(EBADF, "bad handle");
    // There is no file position: each write goes to the end of the current data.
    inodes[it->second.inode].data.append(data);
    return {};
}

IoStatus SimulatedDisk::Sync(Handle handle) {
    if (!Enter(Call::Sync)) return Refused();
    const auto it = handles.find(handle);
    if (it == handles.end()) return Error(EBADF, "bad handle");
    auto& inode = inodes[it->second.inode];
    inode.durableData = inode.data;
    return {};
}

IoStatus SimulatedDisk::Close(Handle handle) {
    if (!Enter()) return Refused();
    if (handles.find(handle) == handles.end()) return Error(EBADF, "bad handle");
    ReleaseHandle(handle);
    return {};
}

host::IoResult<bool> SimulatedDisk::TryLock(Handle handle) {
    if (!Enter()) return Refused();
    const auto it = handles.find(handle);
    if (it == handles.end()) return Error(EBADF, "bad handle");
    auto& inode = inodes[it->second.inode];
    // Zero means unlocked, which works because handles start at 3. The lock belongs to the handle,
    // not the process, so a second handle on the same file is turned away even within one process,
    // while the owner may ask again.
    if (inode.lockedBy != 0 && inode.lockedBy != handle) return false;
    inode.lockedBy = handle;
    return true;
}

host::IoResult<host::FileIdentity> SimulatedDisk::Identity(Handle handle) {
    if (!Enter()) return Refused();
    const auto it = handles.find(handle);
    if (it == handles.end()) return Error(EBADF, "bad handle");
    // Identity follows the inode: after a rename over a path, a handle opened earlier still
    // reports the old file while the path reports the new one.
    return host::FileIdentity{1, it->second.inode};
}

host::IoResult<host::FileIdentity> SimulatedDisk::Identity(const std::filesystem::path& path) {
    if (!Enter()) return Refused();
    const auto it = names.find(path.string());
    if (it == names.end()) return Error(ENOENT, "no " + path.string());
    return host::FileIdentity{1, it->second};
}

host::IoResult<std::string> SimulatedDisk::ReadFile(const std::filesystem::path& path,
                                                    std::size_t maxBytes) {
    if (!Enter()) return Refused();
    const auto it = names.find(path.string());
    if (it == names.end()) return Error(ENOENT, "no " + path.string());
    const std::string& data = inodes[it->second].data;
    // A file of exactly maxBytes is still accepted.
    if (data.size() > maxBytes) return Error(EFBIG, "too large");
    return data;
}

bool SimulatedDisk::Exists(const std::filesystem::path& path) {
    // A refused call looks the same as a missing file here, because a bool has no room for an
    // error.
    if (!Enter()) return false;
    return names.count(path.string()) != 0;
}

host::IoResult<host::FileKind> SimulatedDisk::KindOf(const std::filesystem::path& path) {
    if (!Enter()) return Refused();
    if (names.count(path.string()) == 0) return Error(ENOENT, "no " + path.string());
    return host::FileKind::Regular;
}

IoStatus SimulatedDisk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!Enter()) return Refused();
    const auto it = names.find(from.string());
    if (it == names.end()) return Error(ENOENT, "no " + from.string());
    // Copy the id first, as the next line erases the entry that the iterator points to.
    const std::uint64_t id = it->second;
    SetName(from.string(), std::nullopt);
    SetName(to.string(), id);
    return {};
}

IoStatus SimulatedDisk::Link(const std::filesystem::path& existing,
                             const std::filesystem::path& newName) {
    if (!Enter()) return Refused();
    const auto it = names.find(existing.string());
    if (it == names.end()) return Error(ENOENT, "no " + existing.string());
    if (names.count(newName.string()) != 0) return Error(EEXIST, newName.string() + " exists");
    // Both names now share one inode, so data written through either shows under both.
    SetName(newName.string(), it->second);
    return {};
}

IoStatus SimulatedDisk::Remove(const std::filesystem::path& path) {
    if (!Enter()) return Refused();
    if (names.count(path.string()) == 0) return Error(ENOENT, "no " + path.string());
    // Only the name goes. The inode stays in the map, since open handles, other links or the
    // durable names may still refer to it.
    SetName(path.string(), std::nullopt);
    return {};
}

IoStatus SimulatedDisk::SyncFolder(const std::filesystem::path&) {
    if (!Enter(Call::SyncFolder)) return Refused();
    // The folder argument is ignored: one flush makes the pending names of all folders durable.
    durableNames = names;
    pending.clear();
    return {};
}

IoStatus SimulatedDisk::CreateFolders(const std::filesystem::path&) {
    if (!Enter()) return Refused();
    return {};
}

host::IoResult<std::vector<std::string>> SimulatedDisk::List(const std::filesystem::path& folder) {
    if (!Enter()) return Refused();
    std::vector<std::string> out;
    // Paths are compared as written, so the folder must be spelled the way it was when the files
    // were created.
    for (const auto& [name, id] : names)
        if (std::filesystem::path(name).parent_path() == folder)
            out.push_back(std::filesystem::path(name).filename().string());
    return out;
}

}  // namespace storagetest
