#pragma once

#include <filesystem>
#include <memory>

#include "host/core/Color.h"
#include "host/gui/Renderer.h"
#include "host/gui/Texture.h"
#include "host/sdl/ChangedArea.h"
#include "host/sdl/FontLibrary.h"
#include "host/sdl/TextCache.h"
#include "host/sdl/TextureCache.h"

struct SDL_Renderer;

namespace host::sdl {

// Draws the engine's draw lists with an SDL renderer (a window's, or the
// software renderer of an off-screen surface): colour fills, textures
// stretched or sliced, turned about their centre point, runs of text from
// the text cache, and clip rectangles. Presenting is the owner's business;
// pixels are read back before presenting (after it the back buffer is not
// defined), so a screenshot draws the last list again and reads that.
class SdlRenderer final : public Renderer {
public:
    SdlRenderer(SDL_Renderer* target, std::shared_ptr<FontLibrary> fonts);

    // Draws the list (on a target that keeps its pixels, only where it
    // changed them: ChangedArea) and keeps it for screenshots.
    void Render(const DrawList& list) override;
    // Draws the whole list.
    void Draw(const DrawList& list);

    // What the screen shows where nothing is drawn.
    void SetClearColor(Color value) {
        wholeNext = wholeNext || !(value == clearColor);
        clearColor = value;
    }
    // Whether the target keeps its pixels after a frame (an off-screen
    // surface does; a window's back buffer is not defined once presented),
    // so that Capture can read them without drawing again, and a frame is
    // drawn again only where it changed.
    void SetTargetKeepsPixels(bool value) {
        wholeNext = wholeNext || value != targetKeepsPixels;
        targetKeepsPixels = value;
    }
    // The next frame is drawn whole (the target lost its pixels).
    void DrawWholeNext() { wholeNext = true; }
    // What the last frame drew again (window pixels; empty: nothing).
    PixelBox LastArea() const { return lastArea; }
    const DrawList& LastList() const { return last; }

    // The last frame's pixels (RGBA, rows from the top), drawn again first
    // unless the target keeps them; an empty texture when reading fails
    // (logged).
    std::shared_ptr<const Texture> Capture();
    // Capture() written as a PNG file; false (logged) when it cannot be.
    bool SaveScreenshot(const std::filesystem::path& file);

    TextureCache& Textures() { return textures; }
    TextCache& Texts() { return texts; }
    std::size_t FrameCount() const { return frames; }

private:
    void DrawPart(const DrawList& list, const PixelBox& area);
    void EndFrame();
    TextBox TextBoxes();

    SDL_Renderer* target;
    std::shared_ptr<FontLibrary> fonts;
    TextureCache textures;
    TextCache texts;
    DrawList last;
    Color clearColor = Color::Black();
    std::size_t frames = 0;
    bool targetKeepsPixels = false;
    bool wholeNext = true;  // true: the next frame is drawn whole
    PixelBox lastScreen;
    PixelBox lastArea;
};

// Writes RGBA pixels (rows from the top) as a PNG file; false (logged) on
// failure.
bool WritePng(const Texture& pixels, const std::filesystem::path& file);

}  // namespace host::sdl
