#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/io/FileSystem.h"

namespace storagetest {

// An in-memory disk behind the file-system seam. It keeps apart what a
// process sees from what the device holds: file data becomes durable on
// Sync(), names (creations, renames, removals, links) on SyncFolder(). It
// can stop a process at any call, drop everything not yet durable (a power
// loss), or fail one call. One folder level is enough for the writer.
// A plain value: copy it to branch off a state.
class SimulatedDisk final : public host::FileSystem {
public:
    template <typename T>
    using IoResult = host::IoResult<T>;

    enum class Call { Other, Sync, SyncFolder };

    // Stop the running process after `calls` more file calls: every later
    // call fails, as if it had been killed at that instant.
    void StopAfter(std::size_t calls) { budget = calls; }
    // Fail the call with this number (counting from 0) once, with EIO.
    void FailCall(std::size_t callNumber) { failAt = callNumber; }
    bool Stopped() const { return stopped; }
    std::size_t Calls() const { return calls; }
    std::optional<Call> FailedCall() const { return failedKind; }
    std::size_t PendingNameChanges() const { return pending.size(); }

    // The process ends: its open files close and their advisory locks go.
    void Crash();
    // The device loses power: unflushed data is dropped, and of the name
    // changes since the last folder flush only the first `keptNameChanges`
    // survive (journals keep them in order). Every process is gone.
    void PowerLoss(std::size_t keptNameChanges = 0);
    // Make everything durable (to set up a start state).
    void SyncAll();
    // Which simulated process makes the following calls.
    void SetProcess(int process) { currentProcess = process; }

    // Direct access for setting up and checking states.
    void Put(const std::string& path, const std::string& data);
    std::optional<std::string> Get(const std::string& path) const;
    std::vector<std::string> Names() const;

    IoResult<Handle> Open(const std::filesystem::path& path, host::OpenMode mode) override;
    host::IoStatus Write(Handle handle, std::string_view data) override;
    host::IoStatus Sync(Handle handle) override;
    host::IoStatus Close(Handle handle) override;
    IoResult<bool> TryLock(Handle handle) override;
    IoResult<host::FileIdentity> Identity(Handle handle) override;
    IoResult<host::FileIdentity> Identity(const std::filesystem::path& path) override;
    IoResult<std::string> ReadFile(const std::filesystem::path& path,
                                   std::size_t maxBytes) override;
    bool Exists(const std::filesystem::path& path) override;
    IoResult<host::FileKind> KindOf(const std::filesystem::path& path) override;
    host::IoStatus Rename(const std::filesystem::path& from,
                          const std::filesystem::path& to) override;
    host::IoStatus Link(const std::filesystem::path& existing,
                        const std::filesystem::path& newName) override;
    host::IoStatus Remove(const std::filesystem::path& path) override;
    host::IoStatus SyncFolder(const std::filesystem::path& folder) override;
    host::IoStatus CreateFolders(const std::filesystem::path& folder) override;
    IoResult<std::vector<std::string>> List(const std::filesystem::path& folder) override;
    std::chrono::steady_clock::time_point Now() override { return clock; }
    void Sleep(std::chrono::milliseconds duration) override { clock += duration; }

private:
    struct Inode {
        std::string data;
        std::string durableData;
        Handle lockedBy = 0;
    };
    struct OpenFile {
        std::uint64_t inode;
        bool writable;
        int process;
    };
    struct NameChange {
        std::string name;
        std::optional<std::uint64_t> inode;  // none: the name goes away
    };

    // Counts the call; false when the process is stopped or this call fails.
    bool Enter(Call kind = Call::Other);
    host::IoStatus Refused() const;
    void SetName(const std::string& name, std::optional<std::uint64_t> inode);
    void ReleaseHandle(Handle handle);

    std::map<std::uint64_t, Inode> inodes;
    std::map<std::string, std::uint64_t> names;
    std::map<std::string, std::uint64_t> durableNames;
    std::vector<NameChange> pending;
    std::map<Handle, OpenFile> handles;
    std::uint64_t nextInode = 1;
    Handle nextHandle = 3;
    int currentProcess = 1;

    std::size_t calls = 0;
    std::optional<std::size_t> budget;
    std::optional<std::size_t> failAt;
    std::optional<Call> failedKind;
    bool stopped = false;
    std::chrono::steady_clock::time_point clock{};
};

}  // namespace storagetest
