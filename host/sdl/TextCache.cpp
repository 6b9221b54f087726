/*
 * Turns styled, coloured text into SDL textures and hands the same texture out again while its key
 * matches. Get builds the key and goes to Rasterize on a miss; EndFrame moves on the frame counter
 * that dates the entries and drops the stale ones. Runs hold raw texture pointers, so whatever
 * removes an entry has to destroy its texture first.
 */
#include "host/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "host/core/Log.h"

namespace host::sdl {

TextCache::~TextCache() {
    for (auto& [key, entry] : entries)
        if (entry.run.texture != nullptr) SDL_DestroyTexture(entry.run.texture);
}

namespace {

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// The reference points into the map: later insertions leave it valid, but it dies when EndFrame or
// Clear drops the entry. A run that failed to rasterise is cached too, so it is not tried again on
// the next frame.
const TextCache::Run& TextCache::Get(std::string_view utf8, float pixelSize, FontStyle style,
                                     Color color) {
    const int size = FontLibrary::PixelSize(pixelSize);
    const std::uint8_t rgb[3] = {Byte(color.r), Byte(color.g), Byte(color.b)};
    std::string key(utf8);
    key += '\0';
    key += std::to_string(size);
    key += style.bold ? 'b' : '-';
    key += style.italic ? 'i' : '-';
    key.append(reinterpret_cast<const char*>(rgb), 3);
    auto it = entries.find(key);
    if (it == entries.end())
        it = entries.emplace(key, Entry{Rasterize(std::string(utf8), size, style, rgb), 0}).first;
    it->second.lastUsed = frame;
    return it->second.run;
}

TextCache::Run TextCache::Rasterize(const std::string& utf8, int pixelSize, FontStyle style,
                                    const std::uint8_t rgb[3]) {
    Run run;
    TTF_Font* font = fonts->Get(float(pixelSize), style);
    if (font == nullptr) return run;
    // Set before the early return, so an empty text still reports where its baseline lies.
    run.ascent = TTF_FontAscent(font);
    // SDL_ttf renders an empty text to no surface at all.
    if (utf8.empty()) return run;
    ++rasterized;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{rgb[0], rgb[1], rgb[2], 255});
    if (surface == nullptr) {
        Log::Warning("Could not draw the text \"" + utf8 + "\": " + TTF_GetError());
        return run;
    }
    run.texture = SDL_CreateTextureFromSurface(renderer, surface);
    run.width = surface->w;
    run.height = surface->h;
    SDL_FreeSurface(surface);
    if (run.texture == nullptr) {
        Log::Error(std::string("Could not upload a text: ") + SDL_GetError());
        return run;
    }
    SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    return run;
}

void TextCache::Clear() {
    for (auto& [key, entry] : entries)
        if (entry.run.texture != nullptr) SDL_DestroyTexture(entry.run.texture);
    entries.clear();
}

void TextCache::EndFrame() {
    ++frame;
    // A run last used in frame 10 survives at frame 310 (300 is not over the limit) and goes at
    // 311.
    std::erase_if(entries, [this](auto& item) {
        if (frame - item.second.lastUsed <= KEEP_FRAMES) return false;
        if (item.second.run.texture != nullptr) SDL_DestroyTexture(item.second.run.texture);
        return true;
    });
}

}  // namespace host::sdl
