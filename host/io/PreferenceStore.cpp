#include "host/io/PreferenceStore.h"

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

std::unique_ptr<PreferenceStore>& CurrentSlot() {
    static std::unique_ptr<PreferenceStore> current;
    return current;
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

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : PreferenceStore(std::move(file), FileSystem::Real()) {}

PreferenceStore::PreferenceStore(std::filesystem::path file, FileSystem& fs)
    : file(std::move(file)), fs(&fs) {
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
        if (it->second == value) return;
        it->second = std::string(value);
    } else {
        values.emplace(std::string(key), std::string(value));
    }
    Save();
}

void PreferenceStore::DeleteAll() {
    values.clear();
    Save();
}

void PreferenceStore::Load() {
    SecureTextFile secure(*file, *fs);
    auto text = secure.Read();
    if (!text) {
        Recover(text.Message());
        return;
    }
    if (text->empty() && !fs->Exists(*file)) return;  // nothing stored yet
    std::string problem;
    if (auto decoded = PreferenceStoreFile::Decode(*text, &problem)) {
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
    for (const auto& candidate : {names.main, names.backup, names.earlier, names.temporary}) {
        auto text = fs->ReadFile(candidate, SecureTextFile::MAX_BYTES);
        if (!text && text.Code() == ENOENT) continue;
        auto decoded = text ? PreferenceStoreFile::Decode(*text) : std::nullopt;
        if (!decoded) {
            // The next write replaces P and P.bac, so damaged ones are moved
            // away first; P.tmp and P.ebac are only ever copies.
            if (candidate == names.main || candidate == names.backup) damaged.push_back(candidate);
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
        Log::Warning("Preference store " + file->string() + " is damaged (" + reason + "); using " +
                     bestSource.string());
    } else {
        Log::Error("Preference store " + file->string() + " is damaged (" + reason +
                   ") and has no intact copy; starting empty");
    }
    for (const auto& path : damaged) {
        if (!SetAside(path)) {
            writable = false;
            Log::Error("Cannot set aside damaged " + path.string() +
                       "; preference changes will not be saved");
        }
    }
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
    if (!writable) {
        Log::Error("Preference store " + file->string() +
                   " not saved: a damaged file is in the way");
        return;
    }
    if (auto created = fs->CreateFolders(file->parent_path()); !created) {
        Log::Error("Could not save preference store " + file->string() + ": " + created.Message());
        return;
    }
    const PreferenceStoreFile stored{generation + 1, values};
    if (auto written = SecureTextFile(*file, *fs).Write(stored.Encode()); !written) {
        Log::Error("Could not save preference store " + file->string() + ": " + written.Message());
        return;
    }
    ++generation;
}

std::optional<std::filesystem::path> PreferenceStore::DataFolder(
    const std::optional<std::filesystem::path>& explicitFolder) {
    if (explicitFolder && !explicitFolder->empty()) return *explicitFolder;
    // A relative $XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return std::filesystem::path(xdg) / "quiz-app";
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "quiz-app";
    return std::nullopt;
}

std::filesystem::path PreferenceStore::FileFor(const std::filesystem::path& dataFolder,
                                               std::string_view edition) {
    return dataFolder / std::string(edition) / "preferences.store";
}

PreferenceStore& PreferenceStore::Current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = std::make_unique<PreferenceStore>();
    return *slot;
}

std::unique_ptr<PreferenceStore> PreferenceStore::SetCurrent(
    std::unique_ptr<PreferenceStore> store) {
    auto& slot = CurrentSlot();
    auto previous = std::move(slot);
    slot = std::move(store);
    return previous;
}

}  // namespace host
