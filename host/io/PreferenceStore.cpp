#include "host/io/PreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "host/core/Log.h"
#include "host/io/FileSystem.h"
#include "host/io/PreferenceStoreFile.h"
#include "host/io/SecureTextFile.h"

namespace host {

namespace {

// The newest live registration; each one links to the one before it.
PreferenceStore::Registration*& NewestRegistration() {
    static PreferenceStore::Registration* newest = nullptr;
    return newest;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path file, std::string_view fileTag)
    : PreferenceStore(std::move(file), FileSystem::Real(), fileTag) {}

PreferenceStore::PreferenceStore(std::filesystem::path file, FileSystem& fs,
                                 std::string_view fileTag)
    : file(std::move(file)), fs(&fs), fileTag(fileTag) {
    Load();
}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values.find(key);
    return it != values.end() ? it->second : std::string(defaultValue);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    const auto it = values.find(key);
    if (it != values.end()) {
        if (it->second == value) {
            // Not on disk yet: this is the next save that tries again.
            if (Unsaved()) Save();
            return;
        }
        it->second = std::string(value);
    } else {
        values.emplace(std::string(key), std::string(value));
    }
    changed.insert_or_assign(std::string(key), std::string(value));
    Save();
}

std::optional<std::string> PreferenceStore::Unsaved() const {
    if (unsaved || !fs) return unsaved;
    return fs->NotPersisted();
}

void PreferenceStore::DeleteAll() {
    values.clear();
    changed.clear();
    cleared = true;
    Save();
}

void PreferenceStore::Load() {
    SecureTextFile secure(*file, *fs);
    auto text = secure.Read();
    if (!text && text.Code() == ENOTDIR) {
        // Not damage: the folder can never be made where something else is.
        unsaved = FolderProblem().value_or(text.Message());
        Log::Error("Preference store " + file->string() + " cannot be kept: " + *unsaved +
                   "; preference changes are kept in memory only until it can");
        return;
    }
    if (!text) {
        Recover(text.Message());
        return;
    }
    if (text->empty() && !fs->Exists(*file)) {
        // Nothing stored yet, unless a start that set the file aside or a
        // first write stopped before P was made left a copy.
        const SecureFileNames names = SecureFileNames::For(*file);
        for (const auto& copy : {names.backup, names.earlier, names.temporary}) {
            if (fs->Exists(copy)) {
                Recover("the file is missing");
                return;
            }
        }
        return;
    }
    std::string problem;
    if (auto decoded = PreferenceStoreFile::Decode(*text, fileTag, &problem)) {
        values = std::move(decoded->values);
        generation = decoded->generation;
        return;
    }
    Recover(problem);
}

void PreferenceStore::Recover(const std::string& reason) {
    const SecureFileNames names = SecureFileNames::For(*file);
    std::optional<PreferenceStoreFile> best;
    std::filesystem::path bestSource;
    std::vector<std::filesystem::path> damaged;
    std::optional<std::string> unreadable;
    for (const auto& candidate : {names.main, names.backup, names.earlier, names.temporary}) {
        auto kind = fs->KindOf(candidate);
        if (!kind && kind.Code() == ENOENT) continue;
        const bool replacedByWrites = candidate == names.main || candidate == names.backup;
        if (kind && *kind != FileKind::Regular) {
            // Never opened: a FIFO would block, and what a link points to is
            // not this store's. The next write replaces P and P.bac, so they
            // are moved away first; P.tmp and P.ebac are only ever copies,
            // which the next write removes.
            Log::Warning("Preference store file " + candidate.string() +
                         " is not a regular file; it is not read");
            if (replacedByWrites) damaged.push_back(candidate);
            continue;
        }
        auto text = kind ? fs->ReadFile(candidate, SecureTextFile::MAX_BYTES)
                         : IoResult<std::string>(kind.Status());
        if (!text && text.Code() == ENOENT) continue;
        if (!text && (text.Code() == EFBIG || text.Code() == EACCES || text.Code() == EPERM)) {
            // No write of this store makes a file larger than it reads back,
            // and no read gets past the permissions: no later start could
            // read it either, so it is damage, set aside and kept.
            if (replacedByWrites) damaged.push_back(candidate);
            continue;
        }
        if (!text) {
            // A file that cannot be read may well be the intact one: nothing
            // is set aside or written over (a write removes the copies too).
            if (!unreadable) unreadable = text.Message();
            continue;
        }
        auto decoded = PreferenceStoreFile::Decode(*text, fileTag);
        if (!decoded) {
            if (replacedByWrites) damaged.push_back(candidate);
            continue;
        }
        if (!best || decoded->generation > best->generation) {
            best = std::move(decoded);
            bestSource = candidate;
        }
    }

    if (best) {
        values = std::move(best->values);
        generation = best->generation;
        // What is on disk is damaged or gone once it is set aside: the first
        // save writes every recovered value, not only the changed ones. A
        // file that only cannot be read now stays what the values go onto.
        if (!unreadable) changed = values;
        Log::Warning("Preference store " + file->string() + " is damaged (" + reason + "); using " +
                     bestSource.string());
    } else {
        Log::Error("Preference store " + file->string() + " is damaged (" + reason +
                   ") and has no intact copy; starting empty");
    }
    if (unreadable) {
        // Perhaps only for now: each save tries again, and the writer never
        // replaces a file it cannot read.
        unsaved = "it cannot be read (" + *unreadable + ")";
        Log::Error("Preference store " + file->string() + " " + *unsaved +
                   "; preference changes are kept in memory until it can be read");
        return;
    }
    inTheWay = std::move(damaged);
    if (!SetAsideWhatIsInTheWay()) {
        Log::Error("Cannot set aside damaged " + inTheWay.front().string() +
                   "; preference changes will not be saved until it can be");
        return;
    }
    // The recovered values become the file again at once, not only at the
    // next change.
    if (best) Save();
}

bool PreferenceStore::SetAsideWhatIsInTheWay() {
    while (!inTheWay.empty()) {
        if (!SetAside(inTheWay.front())) {
            unsaved = "a damaged file is in the way";
            return false;
        }
        inTheWay.erase(inTheWay.begin());
    }
    return true;
}

// Which part of the store's path is in the way of its folder: the nearest
// one that exists, when it is not a folder (a file, say).
std::optional<std::string> PreferenceStore::FolderProblem() const {
    for (auto folder = file->parent_path(); !folder.empty(); folder = folder.parent_path()) {
        auto kind = fs->KindOf(folder);
        if (kind) {
            if (*kind == FileKind::Folder) return std::nullopt;
            return folder.string() + " is not a folder";
        }
        if (folder == folder.parent_path()) break;
    }
    return std::nullopt;
}

bool PreferenceStore::SetAside(const std::filesystem::path& damaged) {
    const std::string base = damaged.string() + ".damaged-" + UtcStamp();
    for (int n = 0; n < 100; ++n) {
        const std::filesystem::path aside = n == 0 ? base : base + "-" + std::to_string(n);
        // A link never replaces an existing name, so no earlier set-aside
        // file is lost either.
        auto linked = fs->Link(damaged, aside);
        if (!linked && linked.Code() == EEXIST) continue;
        if (!linked) {
            if (fs->Exists(aside) || !fs->Rename(damaged, aside)) return false;
        } else if (!fs->Remove(damaged)) {
            return false;
        }
        Log::Warning("Set aside damaged preference file " + damaged.string() + " as " +
                     aside.string());
        return true;
    }
    return false;
}

void PreferenceStore::Save() {
    if (!file) return;
    if (!SetAsideWhatIsInTheWay()) {
        Log::Error("Preference store " + file->string() + " not saved: " + *unsaved);
        return;
    }
    if (auto created = fs->CreateFolders(file->parent_path()); !created) {
        unsaved = FolderProblem().value_or(created.Message());
        Log::Error("Could not save preference store " + file->string() + ": " + *unsaved);
        return;
    }
    // Under the lock: what another instance committed since this one loaded
    // stays, and only this store's own changes go on top.
    PreferenceStoreFile merged;
    const auto merge = [&](const std::string& current) -> IoResult<std::string> {
        std::uint64_t onDisk = 0;
        // A file gone since the load (removed by hand, say) is not an empty
        // store: what this one holds is written whole.
        merged.values = cleared ? Map() : values;
        if (!current.empty()) {
            std::string problem;
            auto decoded = PreferenceStoreFile::Decode(current, fileTag, &problem);
            if (!decoded)
                return IoStatus::Fail("it was damaged since it was loaded (" + problem + ")");
            onDisk = decoded->generation;
            merged.values = cleared ? Map() : std::move(decoded->values);
        }
        for (const auto& [key, value] : changed) merged.values.insert_or_assign(key, value);
        merged.generation = std::max(onDisk, generation) + 1;
        return merged.Encode(fileTag);
    };
    if (auto written = SecureTextFile(*file, *fs).Update(merge); !written) {
        // `changed` stays: the next save applies it again.
        unsaved = written.Message();
        Log::Error("Could not save preference store " + file->string() + ": " + *unsaved);
        return;
    }
    values = std::move(merged.values);
    generation = merged.generation;
    changed.clear();
    cleared = false;
    unsaved.reset();
}

std::optional<std::filesystem::path> PreferenceStore::DataFolder(
    std::string_view folderName, const std::optional<std::filesystem::path>& explicitFolder) {
    if (explicitFolder && !explicitFolder->empty()) return *explicitFolder;
    // A relative $XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return std::filesystem::path(xdg) / folderName;
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        return std::filesystem::path(home) / ".local" / "share" / folderName;
    return std::nullopt;
}

std::filesystem::path PreferenceStore::FileFor(const std::filesystem::path& dataFolder,
                                               std::string_view edition) {
    return dataFolder / std::string(edition) / "preferences.store";
}

PreferenceStore& PreferenceStore::Current() {
    if (Registration* newest = NewestRegistration()) return newest->store;
    static PreferenceStore fallback;
    return fallback;
}

PreferenceStore::Registration::Registration(PreferenceStore& store)
    : store(store), older(NewestRegistration()) {
    NewestRegistration() = this;
}

PreferenceStore::Registration::~Registration() {
    // Unlinked wherever it is in the chain, so a newer registration never
    // falls back to this one's store once this has ended.
    for (Registration** link = &NewestRegistration(); *link != nullptr; link = &(*link)->older)
        if (*link == this) {
            *link = older;
            return;
        }
}

}  // namespace host
