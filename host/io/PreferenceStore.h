#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The engine's key-value store of strings. Every change is written through to
// its file at once, so values survive a restart (and a crash) without any
// explicit save. Main thread only.
class PreferenceStore {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    // A store that lives in memory only: nothing persists.
    PreferenceStore();
    // Loads the store kept in `file`; a missing file is an empty store. The
    // folder is created on the first write.
    explicit PreferenceStore(std::filesystem::path file);

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteAll();

    // Every stored pair, ordered by key (for dumps).
    const Map& Values() const { return values; }
    // The backing file; absent for an in-memory store.
    const std::optional<std::filesystem::path>& File() const { return file; }

    // The user's data folder for this app: `explicitFolder` when given (the
    // --data-dir option), else $XDG_DATA_HOME/quiz-app, else
    // ~/.local/share/quiz-app. Absent when none can be found.
    static std::optional<std::filesystem::path> DataFolder(
        const std::optional<std::filesystem::path>& explicitFolder = std::nullopt);
    // Where an edition keeps its store inside a data folder.
    static std::filesystem::path FileFor(const std::filesystem::path& dataFolder,
                                         std::string_view edition);

    // The scene-wide store. Until one is set this is an in-memory store.
    static PreferenceStore& Current();
    // Installs `store` as the scene-wide one and hands back the previous one.
    static std::unique_ptr<PreferenceStore> SetCurrent(std::unique_ptr<PreferenceStore> store);

private:
    void Load();
    bool Save();

    std::optional<std::filesystem::path> file;
    Map values;
};

}  // namespace host
