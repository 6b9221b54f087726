#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/gui/FontMetrics.h"
#include "host/sdl/MappedFile.h"

typedef struct _TTF_Font TTF_Font;

namespace host::sdl {

// The font files of one family, one per style. A style without its own file
// is drawn from the regular file with SDL_ttf's synthetic style.
struct FontFiles {
    std::filesystem::path regular;
    std::optional<std::filesystem::path> bold;
    std::optional<std::filesystem::path> italic;
    std::optional<std::filesystem::path> boldItalic;

    // DejaVu Sans from fonts-dejavu-core (or from another system's font
    // folder; on a phone its own sans-serif face).
    static FontFiles DejaVuSans();
    // A family for one regular file: "<stem>-Bold", "<stem>-Oblique" or
    // "<stem>-Italic", "<stem>-BoldOblique" or "<stem>-BoldItalic" beside it
    // are taken when they exist.
    static FontFiles Beside(const std::filesystem::path& regular);
    // The font named by the environment variable `variable` (a regular .ttf
    // file) when it is set, else DejaVu Sans.
    static FontFiles FromEnvironment(const std::string& variable);
};

// Opened fonts by pixel size and style, shared by measurement and drawing so
// that both use the very same faces. Sizes are whole pixels (SDL_ttf opens
// a face at 72 dpi, so its point size is its pixel size).
class FontLibrary {
public:
    static constexpr int MIN_SIZE = 1;
    static constexpr int MAX_SIZE = 512;

    explicit FontLibrary(FontFiles files);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face for a size (rounded and clamped to whole pixels) and style;
    // nullptr when the font cannot be opened (logged once).
    TTF_Font* Get(float pixelSize, FontStyle style);
    static int PixelSize(float size);

    const FontFiles& Files() const { return files; }

private:
    TTF_Font* Open(int size, FontStyle style);
    // The whole file, mapped once: every size of a face opens from memory
    // (FreeType reading through SDL's file calls seeks thousands of times).
    const MappedFile* FileBytes(const std::filesystem::path& path);

    FontFiles files;
    std::map<std::filesystem::path, std::unique_ptr<MappedFile>> fileBytes;
    std::map<std::pair<int, int>, TTF_Font*> opened;
    bool reportedFailure = false;
};

}  // namespace host::sdl
