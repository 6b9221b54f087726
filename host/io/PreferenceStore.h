#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class FileSystem;

// The engine's key-value store of strings. Every change is written through to
// its file at once with the crash-safe text write, so values survive a
// restart, a crash or a power loss without any explicit save. A save merges
// the keys this store changed into what is on disk, under the file's lock, so
// two instances on one data folder never drop each other's values (DeleteAll
// clears what is on disk). A damaged file, or anything but a regular file at
// the store's path, is never written over: the newest intact copy is used,
// with a warning, and the damaged one is set aside. A save that fails keeps
// its changes for the next one and says so (Unsaved). Main thread only.
class PreferenceStore {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    // A store that lives in memory only: nothing persists.
    PreferenceStore();
    // The first word of a store file when the app names none (see
    // AppIdentity::preferenceFile).
    static constexpr std::string_view DEFAULT_FILE_TAG = "preferences";

    // Loads the store kept in `file`; a missing file is an empty store, and a
    // file with another tag is treated as damaged. The folder is created on
    // the first write.
    explicit PreferenceStore(std::filesystem::path file,
                             std::string_view fileTag = DEFAULT_FILE_TAG);
    PreferenceStore(std::filesystem::path file, FileSystem& fs,
                    std::string_view fileTag = DEFAULT_FILE_TAG);
    ~PreferenceStore();

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteAll();

    // Why the changes in memory are not all on disk: the last save failed
    // (a full disk, a read-only folder, a file that cannot be read), a
    // damaged file could not be moved out of its way, or the file system
    // could not keep what was written (FileSystem::NotPersisted). Absent
    // once a save has gone through; every change or DeleteAll tries again,
    // and so does setting a value it holds.
    std::optional<std::string> Unsaved() const;

    // Every stored pair, ordered by key (for dumps).
    const Map& Values() const { return values; }
    // The backing file; absent for an in-memory store.
    const std::optional<std::filesystem::path>& File() const { return file; }

    // The user's data folder for the app: `explicitFolder` when given (the
    // --data-dir option), else $XDG_DATA_HOME/<folderName>, else
    // ~/.local/share/<folderName>. Absent when none can be found.
    static std::optional<std::filesystem::path> DataFolder(
        std::string_view folderName,
        const std::optional<std::filesystem::path>& explicitFolder = std::nullopt);
    // Where an edition keeps its store inside a data folder.
    static std::filesystem::path FileFor(const std::filesystem::path& dataFolder,
                                         std::string_view edition);

    class Registration;

    // The scene-wide store: that of the newest registration still alive.
    // Without one this is a fallback in memory that keeps nothing.
    static PreferenceStore& Current();

private:
    void Load();
    void Recover(const std::string& reason);
    bool SetAside(const std::filesystem::path& damaged);
    void Save();
    bool SetAsideWhatIsInTheWay();
    std::optional<std::string> FolderProblem() const;

    std::optional<std::filesystem::path> file;
    FileSystem* fs = nullptr;
    std::string fileTag{DEFAULT_FILE_TAG};
    Map values;
    std::uint64_t generation = 0;
    // What this store changed since its last save; the next save applies
    // them to what is on disk (after a clear when `cleared`).
    Map changed;
    bool cleared = false;
    // Damaged files that could not be moved out of the way: nothing is
    // saved over them, and every save tries to set them aside again.
    std::vector<std::filesystem::path> inTheWay;
    std::optional<std::string> unsaved;
};

// Makes a store the scene-wide one for as long as the registration lives. It
// owns nothing: the store's owner keeps a registration next to the store,
// declared after it so that it ends first, and so Current() never hands out
// a store that is gone. Registrations may end in any order; Current() is then
// the newest one left.
class PreferenceStore::Registration {
public:
    explicit Registration(PreferenceStore& store);
    ~Registration();

    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    PreferenceStore& Store() const { return store; }

private:
    friend class PreferenceStore;
    PreferenceStore& store;
    Registration* older = nullptr;
};

}  // namespace host
