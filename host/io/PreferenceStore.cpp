#include "host/io/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/core/Log.h"

namespace host {

namespace {

std::unique_ptr<PreferenceStore>& CurrentSlot() {
    static std::unique_ptr<PreferenceStore> current;
    return current;
}

bool WriteAndSync(const std::filesystem::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool ok = true;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path file) : file(std::move(file)) {
    Load();
}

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
    std::ifstream in(*file, std::ios::binary);
    if (!in) return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const auto parsed = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (!parsed.is_object()) {
        Log::Warning("Preference store " + file->string() + " is damaged; starting empty");
        return;
    }
    for (const auto& [key, value] : parsed.items())
        if (value.is_string()) values.emplace(key, value.get<std::string>());
}

bool PreferenceStore::Save() {
    if (!file) return true;
    std::error_code error;
    std::filesystem::create_directories(file->parent_path(), error);
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) object[key] = value;
    const std::string text = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::filesystem::path staging = file->string() + ".new";
    if (!WriteAndSync(staging, text) || ::rename(staging.c_str(), file->c_str()) != 0) {
        Log::Error("Could not save preference store " + file->string() + ": " +
                   std::strerror(errno));
        return false;
    }
    SyncFolder(file->parent_path());
    return true;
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
