/*
 * Finds a font's regular file and its styled siblings on disk, then opens faces from them on
 * demand for a pixel size and style. A FontFiles value picks the paths once, and FontLibrary keeps
 * two caches on top of it: file bytes by path, and opened faces by rounded size and style. A
 * request goes through Get to Open and from there to FileBytes, so several sizes of one face share
 * a single mapping. Failures are cached as null in the same way, so a missing file is not tried
 * again for the same key.
 */
#include "host/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "host/core/Log.h"

namespace host::sdl {

namespace {

// Where the regular face may live: Debian's fonts-dejavu-core first, then
// other systems' folders, then a phone's own sans-serif face.
const char* const REGULAR_CANDIDATES[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
    "/system/fonts/Roboto-Regular.ttf",
    "/system/fonts/DroidSans.ttf",
};

// The error_code overload keeps an unreadable or missing path from throwing; it simply counts as
// absent.
std::optional<std::filesystem::path> Existing(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path;
    return std::nullopt;
}

// Suffixes are tried in the order given, so the first match wins when a folder holds both an
// Oblique and an Italic file.
std::optional<std::filesystem::path> FirstExisting(const std::filesystem::path& folder,
                                                   const std::string& stem,
                                                   std::initializer_list<const char*> suffixes,
                                                   const std::string& extension) {
    for (const char* suffix : suffixes)
        if (auto found = Existing(folder / (stem + suffix + extension))) return found;
    return std::nullopt;
}

// Packs the style into two bits for the cache key: regular 0, bold 1, italic 2, bold italic 3.
int StyleIndex(FontStyle style) {
    return (style.bold ? 1 : 0) | (style.italic ? 2 : 0);
}

}  // namespace

FontFiles FontFiles::DejaVuSans() {
    for (const char* candidate : REGULAR_CANDIDATES)
        if (Existing(candidate)) return Beside(candidate);
    // Opening it fails with a logged error naming the expected file.
    return Beside(REGULAR_CANDIDATES[0]);
}

// For "DejaVuSans.ttf" the bold face is looked up as "DejaVuSans-Bold.ttf" in the same folder. The
// regular path is stored unchecked, while a missing style stays empty and is synthesized in Open.
FontFiles FontFiles::Beside(const std::filesystem::path& regular) {
    FontFiles files;
    files.regular = regular;
    const std::filesystem::path folder = regular.parent_path();
    const std::string stem = regular.stem().string();
    const std::string extension = regular.extension().string();
    files.bold = FirstExisting(folder, stem, {"-Bold"}, extension);
    files.italic = FirstExisting(folder, stem, {"-Oblique", "-Italic"}, extension);
    files.boldItalic = FirstExisting(folder, stem, {"-BoldOblique", "-BoldItalic"}, extension);
    return files;
}

// An empty variable name, an unset variable and an empty value all fall back to the system search.
FontFiles FontFiles::FromEnvironment(const std::string& variable) {
    const char* chosen = variable.empty() ? nullptr : std::getenv(variable.c_str());
    if (chosen != nullptr && *chosen != '\0') return Beside(chosen);
    return DejaVuSans();
}

FontLibrary::FontLibrary(FontFiles files) : files(std::move(files)) {}

FontLibrary::~FontLibrary() {
    // Faces must close while SDL_ttf still runs: the owner keeps its session
    // alive longer than this library.
    if (TTF_WasInit() == 0) return;
    for (auto& [key, font] : opened)
        if (font != nullptr) TTF_CloseFont(font);
}

// Rounding comes before the clamp and the cache lookup, so 17.6 and 18.2 both ask for size 18 and
// share one face.
int FontLibrary::PixelSize(float size) {
    if (!(size == size)) return MIN_SIZE;  // NaN
    return std::clamp(static_cast<int>(std::lround(size)), MIN_SIZE, MAX_SIZE);
}

TTF_Font* FontLibrary::Get(float pixelSize, FontStyle style) {
    const int size = PixelSize(pixelSize);
    const auto key = std::make_pair(size, StyleIndex(style));
    auto it = opened.find(key);
    if (it != opened.end()) return it->second;
    TTF_Font* font = Open(size, style);
    opened.emplace(key, font);
    return font;
}

const MappedFile* FontLibrary::FileBytes(const std::filesystem::path& path) {
    auto it = fileBytes.find(path);
    if (it == fileBytes.end()) it = fileBytes.emplace(path, MappedFile::Open(path)).first;
    return it->second.get();
}

TTF_Font* FontLibrary::Open(int size, FontStyle style) {
    std::optional<std::filesystem::path> own;
    if (style.bold && style.italic)
        own = files.boldItalic;
    else if (style.bold)
        own = files.bold;
    else if (style.italic)
        own = files.italic;
    const bool styleHasFile = own.has_value() || (!style.bold && !style.italic);
    const std::filesystem::path path = own.value_or(files.regular);
    const MappedFile* bytes = FileBytes(path);
    TTF_Font* font = nullptr;
    // SDL reads this memory in place without copying, so the mapping in fileBytes must outlive the
    // font. The 1 hands the stream to SDL_ttf, which closes it with the font, or at once if
    // opening fails.
    if (bytes != nullptr)
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->Data(), int(bytes->Size())), 1, size);
    if (font == nullptr) {
        // Only the first failure is logged per library; later ones return null silently.
        if (!reportedFailure)
            Log::Error("Could not open the font " + path.string() + ": " +
                       (bytes == nullptr ? std::string("cannot read the file") : TTF_GetError()));
        reportedFailure = true;
        return nullptr;
    }
    // Light hinting: crisp enough on phone densities, and it skips the
    // font's bytecode interpreter, which dominated the first frame.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Bold or italic is synthesized from the regular face only when the style has no file of its
    // own, otherwise it would be applied twice.
    if (!styleHasFile)
        TTF_SetFontStyle(font,
                         (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    return font;
}

}  // namespace host::sdl
