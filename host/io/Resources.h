#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/io/FileSystem.h"

namespace host {

class WholeFile;

// The full text of a text resource, with the resource path it came from. The
// text is read once into one block that copies of the asset share and that
// never moves, so views into it (a table's records) hold for as long as
// anyone keeps Owner().
class TextAsset {
public:
    // Owns a copy of `text`.
    TextAsset(std::string path, std::string text);
    // Views the bytes that `owner` keeps.
    TextAsset(std::string path, std::shared_ptr<const void> owner, std::string_view bytes);

    std::string path;  // resource path, without extension ("Database/Themes")

    // UTF-8, byte-order mark dropped.
    std::string_view Text() const { return text; }
    const std::shared_ptr<const void>& Owner() const { return owner; }

private:
    std::shared_ptr<const void> owner;
    std::string_view text;
};

// One configuration asset: a JSON object with a "type" member.
struct ConfigAsset {
    std::string path;  // resource path, without ".json"
    nlohmann::json data;
};

// Read-only access to one resources root (one edition):
//   <path>.json   configuration assets, each with a "type" member
//   <path>.csv    text resources
//   <key>.png/.jpg pictures, keys written with "\" or "/" between parts
// Every resource path is relative to the root. A path with a ".." part, an
// absolute path, or one that ends up outside the root through a symbolic link
// is refused with a logged error, and no file is opened for it.
class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root; }

    // The asset at `path`; nothing if there is none. Invalid JSON, a missing
    // or different "type" (when `type` is given) are logged as errors.
    std::optional<ConfigAsset> LoadAsset(std::string_view path, std::string_view type = {}) const;

    // Every asset of `type` directly in `folder`, in file-name order. Files
    // of other types are passed over silently; invalid ones are logged.
    std::vector<ConfigAsset> LoadAll(std::string_view folder, std::string_view type) const;

    // The largest file read: a table (or asset, or picture) above it is
    // refused with an error naming the file and this limit.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t(1) << 30;

    // The text resource `<path>.csv`; nothing if there is none, or when it
    // cannot be read whole (logged).
    std::optional<TextAsset> LoadText(std::string_view path) const;
    // The same bytes read into a block of their own that the caller may
    // write over and keep (byte-order mark not dropped); null when
    // LoadText would give nothing.
    std::unique_ptr<WholeFile> LoadTextFile(std::string_view path) const;
    // Whether there is a text resource `<path>.csv`, without reading it.
    bool HasText(std::string_view path) const;

    // The bytes of the file at `relativePath` (with its extension), as they
    // are; nothing if it is missing or refused.
    std::optional<std::string> ReadFile(std::string_view relativePath) const;

    // The resource paths (without `extension`) of the regular files directly
    // in `folder` ending in `extension`, in file-name order.
    std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const;

    // The existing regular file for `relativePath` (separators "/" or "\"),
    // checked to lie inside the root; nothing if it is missing or refused.
    std::optional<std::filesystem::path> ResolveFile(std::string_view relativePath) const;

    // The bytes of a file ResolveFile or ResolvePicture gave, opened once,
    // below the root and without following a link on the way (what is
    // opened is what was checked), without waiting on a FIFO; anything but
    // a regular file, or above MAX_FILE_BYTES, is refused (logged).
    std::optional<std::string> ReadResolved(const std::filesystem::path& file) const;

    // The picture file for a key such as "Pictures\kaart": the key with ".png",
    // else with ".jpg".
    std::optional<std::filesystem::path> ResolvePicture(std::string_view key) const;

    // Whether `relativePath` is a path this loader would look up at all (no
    // "..", not absolute, not empty). Logs nothing.
    static bool IsSafeRelativePath(std::string_view relativePath);

    // The scene-wide resources, for code that has no scene reference (the
    // edition's settings). Empty until set.
    static std::shared_ptr<const Resources> Current();
    static void SetCurrent(std::shared_ptr<const Resources> resources);

private:
    bool Admit(std::string_view path) const;
    std::optional<std::filesystem::path> Resolve(std::string_view relativePath,
                                                 bool wantDirectory) const;
    IoResult<std::unique_ptr<WholeFile>> ReadChecked(const std::filesystem::path& file) const;
    std::optional<ConfigAsset> ParseAsset(const std::filesystem::path& file, std::string path,
                                          std::string_view type, bool reportOtherType) const;

    std::filesystem::path root;
};

}  // namespace host
