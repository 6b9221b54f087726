#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/core/Color.h"
#include "host/gui/FontMetrics.h"
#include "host/sdl/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace host::sdl {

// A run of text rasterised once in its colour and kept as a texture; alpha
// is applied when drawing, so a fade costs no new rasterisation. A run is
// rasterised again only when its text, pixel size, style or colour changes
// (a new wrap width gives new runs). Rasterising in the colour, rather than
// tinting a white run, keeps the software renderer on its fast blending
// path. Runs not drawn for a while are freed.
class TextCache {
public:
    // Frames a run may go undrawn before its texture is freed.
    static constexpr std::uint64_t KEEP_FRAMES = 300;

    struct Run {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (empty text)
        int width = 0;
        int height = 0;
        int ascent = 0;  // from the texture's top to the baseline
    };

    TextCache(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
        : renderer(renderer), fonts(std::move(fonts)) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The colour's alpha does not matter: it is applied when drawing.
    const Run& Get(std::string_view utf8, float pixelSize, FontStyle style, Color color);
    // Call once per drawn frame: frees runs unused for KEEP_FRAMES frames.
    void EndFrame();
    // Frees every run (the renderer lost its textures).
    void Clear();

    std::size_t RasterizeCount() const { return rasterized; }
    std::size_t Size() const { return entries.size(); }

private:
    struct Entry {
        Run run;
        std::uint64_t lastUsed = 0;
    };

    Run Rasterize(const std::string& utf8, int pixelSize, FontStyle style,
                  const std::uint8_t rgb[3]);

    SDL_Renderer* renderer;
    std::shared_ptr<FontLibrary> fonts;
    std::unordered_map<std::string, Entry> entries;
    std::uint64_t frame = 0;
    std::size_t rasterized = 0;
};

}  // namespace host::sdl
