#include "host/io/SecureTextFile.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>

namespace host {

namespace {

constexpr std::string_view STAGING_SUFFIX = ".new";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr int STAGING_ATTEMPTS = 3;
// The lock's line naming the P.bac that stood when it was taken.
constexpr std::string_view BACKUP_FIELD = "backup ";
constexpr std::string_view NO_BACKUP = "none";
constexpr std::size_t MAX_LOCK_BYTES = 4096;

std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Start time of this process in clock ticks since boot: with the boot id it
// names one process for good, unlike a process id, which gets reused.
std::string ProcessStartTime() {
    const std::string stat = ReadFirstLine("/proc/self/stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return "?";
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // Fields after the command name start at number 3; the start time is 22.
    for (int number = 3; number <= 22 && (fields >> field); ++number) {
        if (number == 22) return field;
    }
    return "?";
}

// What a lock file says about its holder. Liveness is decided by the
// advisory lock, never by these lines; they are for people looking at a
// folder after the fact.
std::string LockRecord() {
    static const std::string bootId = ReadFirstLine("/proc/sys/kernel/random/boot_id");
    // Made again only in a new process (a forked child has another id).
    thread_local pid_t recordPid = 0;
    thread_local std::string record;
    if (recordPid != ::getpid()) {
        recordPid = ::getpid();
        record = "pid " + std::to_string(recordPid) + "\nboot " + bootId + "\nstart " +
                 ProcessStartTime() + "\n";
    }
    return record;
}

std::string RandomToken() {
    thread_local std::mt19937_64 engine{std::random_device{}()};
    std::ostringstream token;
    // The process id keeps tokens apart in forked children, which inherit
    // the generator's state.
    token << std::hex << ::getpid() << '-' << engine();
    return token.str();
}

bool IsHexOrDash(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!hex && c != '-') return false;
    }
    return true;
}

std::string StripByteOrderMark(std::string text) {
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    return text;
}

IoStatus Fail(std::string message, int code = 0) {
    return IoStatus::Fail(std::move(message), code);
}

IoStatus TooLarge(const std::filesystem::path& path, std::size_t size) {
    return Fail("Cannot write " + path.string() + ": " + std::to_string(size) +
                    " bytes is more than the " + std::to_string(SecureTextFile::MAX_BYTES) +
                    " that can be read back",
                EFBIG);
}

const char* KindName(FileKind kind) {
    switch (kind) {
        case FileKind::Regular:
            return "a regular file";
        case FileKind::Folder:
            return "a folder";
        case FileKind::Link:
            return "a symbolic link";
        case FileKind::Other:
            break;
    }
    return "a FIFO, socket or device";
}

// ENOENT when nothing is there; EINVAL when something other than a regular
// file is, a link included.
IoStatus RequireRegular(FileSystem& fs, const std::filesystem::path& path) {
    auto kind = fs.KindOf(path);
    if (!kind) return kind.Status();
    if (*kind == FileKind::Regular) return {};
    return Fail(
        path.string() + " is not a regular file (it is " + std::string(KindName(*kind)) + ")",
        EINVAL);
}

IoResult<std::string> ReadRegular(FileSystem& fs, const std::filesystem::path& path) {
    if (auto regular = RequireRegular(fs, path); !regular) return regular;
    return fs.ReadFile(path, SecureTextFile::MAX_BYTES);
}

}  // namespace

SecureFileNames SecureFileNames::For(const std::filesystem::path& path) {
    const std::string base = path.string();
    return {path, base + ".bac", base + ".lock", base + ".tmp", base + ".ebac"};
}

SecureTextFile::SecureTextFile(std::filesystem::path path, FileSystem& fs,
                               SecureWriteOptions options)
    : names(SecureFileNames::For(path)), fs(fs), options(options) {}

IoStatus SecureTextFile::Write(std::string_view text) {
    // What the reader would refuse is never written: it would stand in the
    // way of every later read and of breaking a stale lock.
    if (text.size() > MAX_BYTES) return TooLarge(names.main, text.size());
    auto lock = AcquireLock();
    if (!lock) return lock.Status();
    return Commit(text, *lock);
}

IoStatus SecureTextFile::Update(const Change& change) {
    auto lock = AcquireLock();
    if (!lock) return lock.Status();
    auto current = ReadMain();
    auto changed = current ? change(*current) : IoResult<std::string>(current.Status());
    if (changed && changed->size() > MAX_BYTES) changed = TooLarge(names.main, changed->size());
    if (!changed) {
        ReleaseLock(*lock);
        return changed.Status();
    }
    return Commit(*changed, *lock);
}

IoStatus SecureTextFile::Commit(std::string_view text, FileHandle& lock) {
    RemoveAbandonedStaging();
    IoStatus status = WriteStaged(names.backup, text);
    // P still holds a whole text (the old one, or the new one if only the
    // final flush failed); without the lock readers go back to it.
    if (status) status = ReplaceMain(text);
    if (!status) {
        fs.Remove(names.temporary);
        ReleaseLock(lock);
        return status;
    }
    if (auto released = ReleaseLock(lock); !released) return released;

    // A stray P.ebac is harmless: readers never look at it.
    fs.Remove(names.earlier);
    return {};
}

IoResult<std::string> SecureTextFile::Read() {
    if (fs.Exists(names.lock)) {
        auto kind = fs.KindOf(names.lock);
        // Only a regular file is a writer's lock; anything else is ignored
        // here and removed by the next writer.
        if (kind && *kind == FileKind::Regular) {
            auto record = fs.ReadFile(names.lock, MAX_LOCK_BYTES);
            if (!record && record.Code() != ENOENT) return record.Status();
            auto published = record ? PublishedUnderLock(*record) : IoResult<bool>(false);
            if (!published) return published.Status();
            if (*published) {
                auto backup = ReadRegular(fs, names.backup);
                if (backup) return StripByteOrderMark(std::move(*backup));
                if (backup.Code() != ENOENT) return backup.Status();
            }
        }
    }
    auto main = ReadMain();
    if (main) return StripByteOrderMark(std::move(*main));
    return main.Status();
}

IoResult<std::string> SecureTextFile::ReadMain() {
    auto main = ReadRegular(fs, names.main);
    if (main || main.Code() != ENOENT) return main;
    return std::string();
}

// Whether P.bac holds the text of the lock recorded in `lockRecord`: its
// holder published it, so readers get it and a breaker rolls it forward.
IoResult<bool> SecureTextFile::PublishedUnderLock(const std::string& lockRecord) {
    const auto at = lockRecord.find(BACKUP_FIELD);
    // A lock without the field is an older writer's, which published before
    // it locked. (A writer here flushes its record before the lock gets its
    // name, so no power loss leaves one of its locks without it.)
    if (at == std::string::npos) return true;
    const auto end = lockRecord.find('\n', at);
    const std::string recorded = lockRecord.substr(
        at + BACKUP_FIELD.size(), end == std::string::npos ? end : end - at - BACKUP_FIELD.size());
    auto now = BackupRecord();
    if (!now) return now.Status();
    return *now != NO_BACKUP && *now != recorded;
}

// The identity of P.bac as a lock records it.
IoResult<std::string> SecureTextFile::BackupRecord() {
    auto identity = fs.Identity(names.backup);
    if (!identity) {
        if (identity.Code() == ENOENT) return std::string(NO_BACKUP);
        return identity.Status();
    }
    return std::to_string(identity->device) + ":" + std::to_string(identity->inode);
}

std::filesystem::path SecureTextFile::StagingName(const std::filesystem::path& target) const {
    return target.string() + "." + RandomToken() + std::string(STAGING_SUFFIX);
}

IoStatus SecureTextFile::SyncFolder() {
    if (!options.flush) return {};
    return fs.SyncFolder(names.main.parent_path());
}

IoStatus SecureTextFile::WriteStaged(const std::filesystem::path& target, std::string_view text) {
    IoStatus result;
    for (int attempt = 0; attempt < STAGING_ATTEMPTS; ++attempt) {
        result = WriteStagedOnce(target, text);
        // EAGAIN: another writer's clean-up took the staging file for an
        // abandoned one in the instant before it was locked. Try a new name.
        if (result || result.Code() != EAGAIN) return result;
    }
    return result;
}

IoStatus SecureTextFile::WriteStagedOnce(const std::filesystem::path& target,
                                         std::string_view text) {
    const std::filesystem::path staging = StagingName(target);
    auto opened = FileHandle::Open(fs, staging, OpenMode::CreateExclusive);
    if (!opened) return opened.Status();
    FileHandle& file = *opened;
    // Held until the rename, so clean-up can tell a live staging file from
    // one whose writer died.
    auto locked = file.TryLock();
    IoStatus status = !locked    ? locked.Status()
                      : !*locked ? Fail("Staging file taken", EAGAIN)
                                 : file.Write(text);
    if (status && options.flush) status = file.Sync();
    if (status) {
        status = fs.Rename(staging, target);
        if (!status && status.Code() == ENOENT) status = Fail("Staging file taken", EAGAIN);
    }
    if (!status) {
        file.Close();
        fs.Remove(staging);
        return status;
    }
    if (auto closed = file.Close(); !closed) return closed;
    return SyncFolder();
}

IoResult<FileHandle> SecureTextFile::AcquireLock() {
    const auto deadline = fs.Now() + options.lockTimeout;
    for (;;) {
        FileHandle handle;
        auto created = TryCreateLock(handle);
        if (!created) return created.Status();
        if (*created) return handle;

        auto retryNow = BreakIfStale();
        if (!retryNow) return retryNow.Status();
        if (fs.Now() >= deadline) {
            return Fail("Timed out after " + std::to_string(options.lockTimeout.count()) +
                            " ms waiting for " + names.lock.string(),
                        ETIMEDOUT);
        }
        if (!*retryNow) fs.Sleep(options.pollInterval);
    }
}

IoResult<bool> SecureTextFile::TryCreateLock(FileHandle& lockHandle) {
    const std::filesystem::path staging = StagingName(names.lock);
    auto opened = FileHandle::Open(fs, staging, OpenMode::CreateExclusive);
    if (!opened) return opened.Status();
    FileHandle file = std::move(*opened);

    // The advisory lock is taken before the file gets its public name, so a
    // lock file without a held advisory lock can only mean a dead holder.
    auto locked = file.TryLock();
    // Which P.bac stands now: one that differs while the lock stands was
    // published by its holder. Flushed before the lock gets its name, so no
    // power loss leaves a lock without it.
    auto backup = BackupRecord();
    IoStatus status = !locked    ? locked.Status()
                      : !*locked ? Fail("Staging file taken", EAGAIN)
                      : !backup
                          ? backup.Status()
                          : file.Write(LockRecord() + std::string(BACKUP_FIELD) + *backup + "\n");
    if (status && options.flush) status = file.Sync();
    if (status) status = fs.Link(staging, names.lock);
    fs.Remove(staging);
    if (status) {
        lockHandle = std::move(file);
        return true;
    }
    // EEXIST: another writer holds the lock. ENOENT or EAGAIN: clean-up took
    // the staging file; the next round makes a new one.
    const int code = status.Code();
    if (code == EEXIST || code == ENOENT || code == EAGAIN) return false;
    return status;
}

IoResult<bool> SecureTextFile::BreakIfStale() {
    auto kind = fs.KindOf(names.lock);
    if (!kind) {
        if (kind.Code() == ENOENT) return true;
        return kind.Status();
    }
    if (*kind != FileKind::Regular) {
        // No writer makes anything but a regular lock file: this one is a
        // stray, and is never opened. A folder cannot be removed this way,
        // and then writing is refused.
        if (auto removed = fs.Remove(names.lock); !removed && removed.Code() != ENOENT)
            return Fail(names.lock.string() + " is " + KindName(*kind) +
                            ", not a lock, and cannot be removed: " + removed.Message(),
                        removed.Code());
        return true;
    }
    auto opened = FileHandle::Open(fs, names.lock, OpenMode::Read);
    if (!opened) {
        if (opened.Code() == ENOENT) return true;
        return opened.Status();
    }
    FileHandle& lock = *opened;
    auto locked = lock.TryLock();
    if (!locked) return locked.Status();
    if (!*locked) return false;  // a live writer holds it

    // We hold the advisory lock of the file we opened; it is ours to break
    // only if the name still points at that file (another writer may have
    // broken it and a new writer taken the name meanwhile).
    auto heldFile = lock.Identity();
    if (!heldFile) return heldFile.Status();
    auto namedFile = fs.Identity(names.lock);
    if (!namedFile) {
        if (namedFile.Code() == ENOENT) return true;
        return namedFile.Status();
    }
    if (!(*heldFile == *namedFile)) return true;

    // Roll forward: while the lock stood, readers got a P.bac published
    // under it, so that must become P before the lock goes, or readers would
    // step back in time.
    auto record = fs.ReadFile(names.lock, MAX_LOCK_BYTES);
    if (!record) return record.Status();
    auto published = PublishedUnderLock(*record);
    if (!published) return published.Status();
    auto backup = *published ? ReadRegular(fs, names.backup)
                             : IoResult<std::string>(IoStatus::Fail("", ENOENT));
    if (!backup && backup.Code() != ENOENT) return backup.Status();
    if (backup) {
        auto main = ReadRegular(fs, names.main);
        if (!main || *main != *backup) {
            if (auto rolled = ReplaceMain(*backup); !rolled) {
                fs.Remove(names.temporary);
                return rolled;
            }
        }
    }
    if (auto removed = fs.Remove(names.lock); !removed && removed.Code() != ENOENT) return removed;
    if (auto synced = SyncFolder(); !synced) return synced;
    lock.Close();
    fs.Remove(names.earlier);
    return true;
}

IoStatus SecureTextFile::ReplaceMain(std::string_view text) {
    const IoStatus regular = RequireRegular(fs, names.main);
    if (!regular && regular.Code() != ENOENT) return regular;
    const bool mainExists = bool(regular);
    // Whatever is at P.tmp is a stopped write's or a stray (a link, say):
    // it goes, and the text goes into a file made here and now.
    if (auto removed = fs.Remove(names.temporary); !removed && removed.Code() != ENOENT)
        return removed;
    {
        auto opened = FileHandle::Open(fs, names.temporary, OpenMode::CreateExclusive);
        if (!opened) return opened.Status();
        IoStatus status = opened->Write(text);
        if (status && options.flush) status = opened->Sync();
        if (!status) return status;
        if (auto closed = opened->Close(); !closed) return closed;
    }
    if (mainExists) {
        if (auto kept = KeepEarlierText(); !kept) return kept;
    }
    if (auto renamed = fs.Rename(names.temporary, names.main); !renamed) return renamed;
    return SyncFolder();
}

IoStatus SecureTextFile::KeepEarlierText() {
    if (auto removed = fs.Remove(names.earlier); !removed && removed.Code() != ENOENT)
        return removed;
    // A second name keeps the old text without copying it, and P itself is
    // never missing. Where links are not supported, copy.
    auto linked = fs.Link(names.main, names.earlier);
    if (linked) return {};
    auto earlierText = fs.ReadFile(names.main, MAX_BYTES);
    if (!earlierText) return earlierText.Status();
    auto opened = FileHandle::Open(fs, names.earlier, OpenMode::CreateExclusive);
    if (!opened) return opened.Status();
    if (auto written = opened->Write(*earlierText); !written) return written;
    return opened->Close();
}

IoStatus SecureTextFile::ReleaseLock(FileHandle& lockHandle) {
    IoStatus status = fs.Remove(names.lock);
    if (status) status = SyncFolder();
    // Closing drops the advisory lock; if the removal failed, the next writer
    // finds a lock without a holder and breaks it.
    lockHandle.Close();
    return status;
}

void SecureTextFile::RemoveAbandonedStaging() {
    auto listed = fs.List(names.main.parent_path());
    if (!listed) return;
    const std::string base = names.main.filename().string();
    const std::string prefixes[] = {base + ".bac.", base + ".lock."};
    for (const std::string& name : *listed) {
        if (!name.ends_with(STAGING_SUFFIX)) continue;
        for (const std::string& prefix : prefixes) {
            if (!name.starts_with(prefix)) continue;
            const std::string_view token = std::string_view(name).substr(
                prefix.size(), name.size() - prefix.size() - STAGING_SUFFIX.size());
            if (!IsHexOrDash(token)) continue;
            const std::filesystem::path path = names.main.parent_path() / name;
            auto opened = FileHandle::Open(fs, path, OpenMode::Read);
            if (!opened) continue;
            // A free advisory lock means its writer is gone.
            auto locked = opened->TryLock();
            if (locked && *locked) fs.Remove(path);
        }
    }
}

}  // namespace host
