#pragma once

#include <chrono>
#include <filesystem>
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
// Write: (1) the text goes to P.bac through a flushed private staging file
// and a rename; (2) the writer takes P.lock by linking a staging file that
// already holds its advisory lock and its process id into place (an exclusive
// create, so two writers can never both hold it); (3) the text goes to P.tmp,
// is flushed, the old P gets a second name P.ebac, and P.tmp is renamed over
// P, so P never disappears; (4) the lock is removed, then P.ebac.
// Read: P.bac while P.lock and P.bac exist, else P, else the empty string.
//
// A lock whose advisory lock is free has lost its holder (the kernel drops
// advisory locks when a process ends however it ends; a live holder keeps
// its lock until it has removed the lock file). Such a lock is broken by the
// one writer that takes its advisory lock: it first rolls forward (P.bac, the
// text readers were getting, becomes P), then removes the lock.
class SecureTextFile {
public:
    explicit SecureTextFile(std::filesystem::path path, FileSystem& fs = FileSystem::Real(),
                            SecureWriteOptions options = {});

    IoStatus Write(std::string_view text);
    // The current text; a leading byte-order mark is dropped.
    IoResult<std::string> Read();

    const SecureFileNames& Names() const { return names; }

    // Files larger than this are refused rather than read into memory.
    static constexpr std::size_t MAX_BYTES = 256u << 20;

private:
    class LockHold;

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
