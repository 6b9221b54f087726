/*
 * Turns resource paths into files below one root and reads them as raw bytes, JSON assets or CSV
 * text. A lookup judges the path as a string first, then follows symbolic links and compares the
 * canonical result with the canonical root. The reading step takes that canonical path, makes it
 * relative to the root again and opens it from there, so the lookup has to come before the read.
 * Failures reach callers as an empty optional, a null pointer or a shorter list. Lookups change
 * nothing in the object; the one piece of shared state is the slot behind Current and SetCurrent.
 */
#include "host/io/Resources.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <new>
#include <system_error>

#include "host/core/Log.h"
#include "host/core/Utf16.h"
#include "host/io/Json.h"
#include "host/io/WholeFile.h"

namespace fs = std::filesystem;

namespace host {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// Why a resource path is refused before the file system is asked; nothing
// when it may be looked up.
std::optional<std::string_view> UnsafeReason(std::string_view path) {
    // Tested first because front() below is undefined on an empty view.
    if (path.empty()) return "it is empty";
    // System calls end a name at the first NUL, so the file opened would not be the path that was
    // judged.
    if (path.find('\0') != std::string_view::npos) return "it holds a NUL character";
    if (IsSeparator(path.front())) return "it is absolute";
    // Refuses drive forms, "C:x" as well as "C:\x", on every platform; a one-character first name
    // followed by a colon is refused with them.
    if (path.size() >= 2 && path[1] == ':') return "it is absolute";
    std::size_t start = 0;
    // Compares whole parts, so "a/.." is refused while "a..b" and "..." pass. With <= the empty
    // part after a trailing separator is visited too; substr still accepts a start equal to the
    // size.
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        if (path.substr(start, end - start) == "..") return "it has a \"..\" part";
        start = end + 1;
    }
    return std::nullopt;
}

// True when `path` is `base` or lies below it; both canonical.
bool IsWithin(const fs::path& path, const fs::path& base) {
    // Goes part by part rather than by string prefix: "/data/res2" starts with the text
    // "/data/res" but its second part differs, so it is not inside. A path that runs out of parts
    // before the base does is outside as well.
    auto p = path.begin();
    for (auto b = base.begin(); b != base.end(); ++b, ++p) {
        if (b->empty() && std::next(b) == base.end()) break;  // trailing separator
        if (p == path.end() || *p != *b) return false;
    }
    return true;
}

// Created on first use, so code running during static initialisation can already call it. The
// reference lets the getter and the setter work on the same pointer.
std::shared_ptr<const Resources>& CurrentSlot() {
    static std::shared_ptr<const Resources> current;
    return current;
}

}  // namespace

// The root is kept as given and not checked here; each lookup and read makes it canonical anew.
Resources::Resources(fs::path root) : root(std::move(root)) {}

// Judges the text alone: true does not mean that the file exists or that no link on the way leads
// out of the root.
bool Resources::IsSafeRelativePath(std::string_view relativePath) {
    return !UnsafeReason(relativePath).has_value();
}

std::optional<fs::path> Resources::Resolve(std::string_view relativePath,
                                           bool wantDirectory) const {
    if (const auto reason = UnsafeReason(relativePath)) {
        Log::Error("Resources: refused path \"" + std::string(relativePath) +
                   "\": " + std::string(*reason) + ".");
        return std::nullopt;
    }
    // Rebuilt part by part so that both separators work and empty or "." parts vanish:
    // "Pictures\.\kaart.png" becomes Pictures/kaart.png below the root, and "." alone gives the
    // root itself.
    fs::path candidate = root;
    std::size_t start = 0;
    while (start <= relativePath.size()) {
        std::size_t end = start;
        while (end < relativePath.size() && !IsSeparator(relativePath[end])) ++end;
        const std::string_view part = relativePath.substr(start, end - start);
        if (!part.empty() && part != ".") candidate /= fs::path(std::string(part));
        start = end + 1;
    }

    std::error_code ec;
    const fs::path realRoot = fs::canonical(root, ec);
    // A root that does not exist ends the lookup here without a log line.
    if (ec) return std::nullopt;
    // This status follows links, so a link whose target is gone counts as missing and enters the
    // branch below.
    const fs::file_status status = fs::status(candidate, ec);
    if (ec || !fs::exists(status)) {
        // A missing file is the caller's to report; a link that points out
        // of the root is refused even when its target does not exist.
        fs::path aimed = candidate;
        // The hop limit ends a cycle such as a link to b and b back to a.
        for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(aimed, ec)); ++hop) {
            const fs::path target = fs::read_symlink(aimed, ec);
            if (ec) break;
            // A relative target counts from the folder that holds the link, not from the working
            // directory.
            aimed = target.is_absolute() ? target : aimed.parent_path() / target;
        }
        // The target may not exist, and canonical would fail on it; the weak form resolves the
        // part that exists and only normalises the rest.
        aimed = fs::weakly_canonical(aimed, ec);
        if (!ec && !IsWithin(aimed, realRoot))
            Log::Error("Resources: refused path \"" + std::string(relativePath) +
                       "\": it leads outside the resources root.");
        return std::nullopt;
    }

    // Symbolic links are followed first and judged by where they end up.
    const fs::path real = fs::canonical(candidate, ec);
    if (ec) return std::nullopt;
    if (!IsWithin(real, realRoot)) {
        Log::Error("Resources: refused path \"" + std::string(relativePath) +
                   "\": it leads outside the resources root.");
        return std::nullopt;
    }
    if (wantDirectory) return fs::is_directory(status) ? std::optional(real) : std::nullopt;
    if (!fs::is_regular_file(status)) {
        // A folder of that name is simply not the file; a FIFO, socket or
        // device is never opened.
        if (!fs::is_directory(status))
            Log::Warning("Resources: refused path \"" + std::string(relativePath) +
                         "\": it is not a regular file.");
        return std::nullopt;
    }
    // Canonical, as ReadChecked needs: it compares this path with the canonical root by text
    // alone.
    return real;
}

std::optional<fs::path> Resources::ResolveFile(std::string_view relativePath) const {
    return Resolve(relativePath, false);
}

// The resource path is judged before an extension is added, so that "" is
// not taken for a file named ".csv".
bool Resources::Admit(std::string_view path) const {
    if (const auto reason = UnsafeReason(path)) {
        Log::Error("Resources: refused path \"" + std::string(path) +
                   "\": " + std::string(*reason) + ".");
        return false;
    }
    return true;
}

std::optional<fs::path> Resources::ResolvePicture(std::string_view key) const {
    if (!Admit(key)) return std::nullopt;
    // The extension is appended, not substituted, so the key "a.b" looks for "a.b.png". When both
    // files exist the PNG wins.
    for (const char* extension : {".png", ".jpg"}) {
        if (auto file = Resolve(std::string(key) + extension, false)) return file;
    }
    return std::nullopt;
}

IoResult<std::unique_ptr<WholeFile>> Resources::ReadChecked(const fs::path& file) const {
    std::error_code ec;
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec) return IoStatus::Fail("Cannot find the resources root " + root.string(), ENOENT);
    // Purely textual: with root /srv/res, /srv/res/a/b.csv gives a/b.csv, while /srv/other/x gives
    // ../other/x and is refused. The result is empty when one path is absolute and the other is
    // not.
    const fs::path relative = file.lexically_relative(realRoot);
    if (relative.empty() || *relative.begin() == "..")
        return IoStatus::Fail(file.string() + " is outside the resources root", EINVAL);
    auto read = WholeFile::ReadBelow(realRoot, relative, MAX_FILE_BYTES);
    if (read) return read;
    // A swap after the check, or a FIFO or device put there: a warning, since
    // the resources themselves are not broken by a table that is not there.
    if (read.Code() == EINVAL || read.Code() == ELOOP)
        Log::Warning("Resources: refused " + file.string() + ": " + read.Message() + ".");
    else if (read.Code() == EFBIG)
        Log::Error("Resources: refused " + file.string() + ": it is larger than the " +
                   std::to_string(MAX_FILE_BYTES) + " bytes a file may have.");
    else
        Log::Error("Resources: cannot read " + file.string() + ": " + read.Message() + ".");
    return read;
}

std::optional<std::string> Resources::ReadResolved(const fs::path& file) const {
    auto read = ReadChecked(file);
    if (!read) return std::nullopt;
    // The file is already in memory at this point; the copy needs a second block of the same size,
    // which can fail for a large file.
    try {
        return std::string((*read)->View());
    } catch (const std::bad_alloc&) {
        Log::Error("Resources: no memory to read " + file.string() + ".");
        return std::nullopt;
    }
}

std::optional<ConfigAsset> Resources::ParseAsset(const fs::path& file, std::string path,
                                                 std::string_view type,
                                                 bool reportOtherType) const {
    const auto text = ReadResolved(file);
    if (!text) return std::nullopt;
    JsonError error;
    auto data = ParseJson(*text, &error);
    // Built before `path` is moved into the result, and used for the log lines only.
    const std::string name = path + ".json";
    if (!data) {
        Log::Error("Resources: " + name + ":" + std::to_string(error.line) + ":" +
                   std::to_string(error.column) + ": invalid JSON: " + error.message);
        return std::nullopt;
    }
    if (!data->is_object()) {
        Log::Error("Resources: " + name + " is not a JSON object.");
        return std::nullopt;
    }
    const auto assetType = JsonString(*data, "type");
    if (!assetType) {
        Log::Error("Resources: " + name + " has no \"type\" text member.");
        return std::nullopt;
    }
    // An empty type accepts any asset. LoadAll passes false for reportOtherType, since a folder
    // may hold several types, while LoadAsset asked for this one file and reports the mismatch.
    if (!type.empty() && *assetType != type) {
        if (reportOtherType)
            Log::Error("Resources: " + name + " is a " + *assetType + ", not a " +
                       std::string(type) + ".");
        return std::nullopt;
    }
    return ConfigAsset{std::move(path), std::move(*data)};
}

std::optional<ConfigAsset> Resources::LoadAsset(std::string_view path,
                                                std::string_view type) const {
    // Once the extension is on, "a/.." would read "a/...json", which has no ".." part any more, so
    // the bare path has to be judged first.
    if (!Admit(path)) return std::nullopt;
    const auto file = ResolveFile(std::string(path) + ".json");
    if (!file) return std::nullopt;
    return ParseAsset(*file, std::string(path), type, true);
}

std::optional<std::string> Resources::ReadFile(std::string_view relativePath) const {
    const auto file = ResolveFile(relativePath);
    if (!file) return std::nullopt;
    return ReadResolved(*file);
}

std::vector<std::string> Resources::ListFiles(std::string_view folder,
                                              std::string_view extension) const {
    std::vector<std::string> paths;
    // An empty path would be refused, so the root folder is asked for as ".".
    const std::optional<fs::path> directory =
        folder.empty() ? Resolve(".", true) : Resolve(folder, true);
    if (!directory) return paths;
    std::vector<std::string> names;
    std::error_code ec;
    // An error while listing ends the loop, and the names found so far are still used.
    for (fs::directory_iterator it(*directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Strictly longer, so a file named just ".json" is left out: its resource path would have
        // an empty name.
        if (name.size() > extension.size() && name.ends_with(extension)) names.push_back(name);
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    for (const std::string& name : names) {
        // "Themes.json" has 11 characters, less 5 for ".json" leaves "Themes"; in folder
        // "Database" the path becomes "Database/Themes".
        std::string path = prefix + name.substr(0, name.size() - extension.size());
        // Only files that resolve safely (a link out of the root is refused).
        if (ResolveFile(path + std::string(extension))) paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<ConfigAsset> Resources::LoadAll(std::string_view folder, std::string_view type) const {
    std::vector<ConfigAsset> assets;
    for (std::string& path : ListFiles(folder, ".json")) {
        // Resolved again because the file may have gone since the listing. This must precede the
        // move of `path` below.
        const auto file = ResolveFile(path + ".json");
        if (!file) continue;
        if (auto asset = ParseAsset(*file, std::move(path), type, false))
            assets.push_back(std::move(*asset));
    }
    return assets;
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) const {
    std::shared_ptr<const WholeFile> bytes = LoadTextFile(path);
    if (!bytes) return std::nullopt;
    // Taken before `bytes` is moved from. The move hands over the pointer and not the block, so
    // the view stays valid.
    const std::string_view text = bytes->View();
    return TextAsset{std::string(path), std::move(bytes), text};
}

std::unique_ptr<WholeFile> Resources::LoadTextFile(std::string_view path) const {
    if (!Admit(path)) return nullptr;
    const auto file = ResolveFile(std::string(path) + ".csv");
    if (!file) return nullptr;
    auto read = ReadChecked(*file);
    if (!read) return nullptr;
    // Dereferencing the result gives an lvalue, so the unique pointer has to be moved out
    // explicitly.
    return std::move(*read);
}

// A refused path is logged here too. True only says that the file was found; reading it can still
// fail, for instance on its size.
bool Resources::HasText(std::string_view path) const {
    return Admit(path) && ResolveFile(std::string(path) + ".csv").has_value();
}

// The text goes into its shared block before the view is made: a short string keeps its characters
// inside the object, so a view of the parameter would dangle.
TextAsset::TextAsset(std::string path, std::string text) : path(std::move(path)) {
    auto copy = std::make_shared<const std::string>(std::move(text));
    this->text = StripBom(*copy);
    owner = std::move(copy);
}

// `owner` must keep `bytes` alive and in place, since only a view of them is stored.
TextAsset::TextAsset(std::string path, std::shared_ptr<const void> owner, std::string_view bytes)
    // Skipped, not erased: erasing would move the whole text.
    : path(std::move(path)), owner(std::move(owner)), text(StripBom(bytes)) {}

// Returns a shared pointer of its own, so a caller's resources outlive a later SetCurrent.
std::shared_ptr<const Resources> Resources::Current() {
    return CurrentSlot();
}

void Resources::SetCurrent(std::shared_ptr<const Resources> resources) {
    CurrentSlot() = std::move(resources);
}

}  // namespace host
