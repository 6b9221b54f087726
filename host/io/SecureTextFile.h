#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "host/io/FileSystem.h"

namespace host {

struct SecureWriteOptions {
    // How often a writer looks again while another one holds the lock.
    std::chrono::milliseconds pollInterval{100};
    // A writer that cannot take the lock within this time fails.
    std::chrono::milliseconds lockTimeout{5000};
    // Flush files and folders to the device. Off only for measurements and
    // for throw-away data.
    bool flush = true;
};

// The companions of a secure text file at P, each P with a suffix appended.
struct SecureFileNames {
    std::filesystem::path main;
    std::filesystem::path backup;     // P.bac: the text of the latest write
    std::filesystem::path lock;       // P.lock: held while a write replaces P
    std::filesystem::path temporary;  // P.tmp: the new text before it replaces P
    std::filesystem::path earlier;    // P.ebac: the text P held before the replace

    static SecureFileNames For(const std::filesystem::path& path);
};

// A text file that survives a write interrupted at any point, by a crash or a
// power loss: a reader always gets the whole old or the whole new text, and
// once Write() returns the new text is on the device.
//
// Write: (1) the writer takes P.lock by linking a flushed staging file that
// already holds its advisory lock, its process id and the identity of the
// P.bac standing then into place (an exclusive create, so two writers can
// never both hold it); (2) the text goes to P.bac through a flushed private
// staging file and a rename, which publishes it to readers; (3) the text
// goes to P.tmp (created afresh), is flushed, the old P gets a second name
// P.ebac, and P.tmp is renamed over P, so P never disappears; (4) the lock is
// removed, then P.ebac. A writer that never gets the lock publishes nothing.
// Read: while P.lock stands, P.bac if it is not the one the lock recorded
// (so it was published under this lock), else P, else the empty string.
//
// A lock whose advisory lock is free has lost its holder (the kernel drops
// advisory locks when a process ends however it ends; a live holder keeps
// its lock until it has removed the lock file). Such a lock is broken by the
// one writer that takes its advisory lock: it first rolls forward (a P.bac
// published under that lock, the text readers were getting, becomes P), then
// removes the lock.
//
// Companions are only ever made by exclusive creation or rename, so a link
// planted at one of their names is replaced, never written through; anything
// but a regular file at P is refused (EINVAL), never read or replaced.
class SecureTextFile {
public:
    explicit SecureTextFile(std::filesystem::path path, FileSystem& fs = FileSystem::Real(),
                            SecureWriteOptions options = {});

    IoStatus Write(std::string_view text);
    // Reads the current text and writes what `change` makes of it, both under
    // the lock, so no other writer's text can come in between. When `change`
    // fails, nothing is written and its error is returned.
    using Change = std::function<IoResult<std::string>(const std::string& current)>;
    IoStatus Update(const Change& change);
    // The current text; a leading byte-order mark is dropped.
    IoResult<std::string> Read();

    const SecureFileNames& Names() const { return names; }

    // Files larger than this are refused rather than read into memory.
    static constexpr std::size_t MAX_BYTES = 256u << 20;

private:
    class LockHold;

    IoStatus Commit(std::string_view text, FileHandle& lock);
    IoResult<std::string> ReadMain();
    IoResult<bool> PublishedUnderLock(const std::string& lockRecord);
    IoResult<std::string> BackupRecord();
    IoStatus WriteStaged(const std::filesystem::path& target, std::string_view text);
    IoStatus WriteStagedOnce(const std::filesystem::path& target, std::string_view text);
    IoResult<FileHandle> AcquireLock();
    IoResult<bool> TryCreateLock(FileHandle& lockHandle);
    IoResult<bool> BreakIfStale();
    IoStatus ReplaceMain(std::string_view text);
    IoStatus KeepEarlierText();
    IoStatus ReleaseLock(FileHandle& lockHandle);
    void RemoveAbandonedStaging();
    IoStatus SyncFolder();
    std::filesystem::path StagingName(const std::filesystem::path& target) const;

    SecureFileNames names;
    FileSystem& fs;
    SecureWriteOptions options;
};

}  // namespace host
