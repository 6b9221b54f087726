#include "host/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "host/core/Log.h"

namespace host::sdl {

TextCache::~TextCache() {
    for (auto& [key, entry] : entries)
        if (entry.run.texture != nullptr) SDL_DestroyTexture(entry.run.texture);
}

const TextCache::Run& TextCache::Get(std::string_view utf8, float pixelSize, FontStyle style) {
    const int size = FontLibrary::PixelSize(pixelSize);
    std::string key(utf8);
    key += '\0';
    key += std::to_string(size);
    key += style.bold ? 'b' : '-';
    key += style.italic ? 'i' : '-';
    auto it = entries.find(key);
    if (it == entries.end())
        it = entries.emplace(key, Entry{Rasterize(std::string(utf8), size, style), 0}).first;
    it->second.lastUsed = frame;
    return it->second.run;
}

TextCache::Run TextCache::Rasterize(const std::string& utf8, int pixelSize, FontStyle style) {
    Run run;
    TTF_Font* font = fonts->Get(float(pixelSize), style);
    if (font == nullptr) return run;
    run.ascent = TTF_FontAscent(font);
    // SDL_ttf renders an empty text to no surface at all.
    if (utf8.empty()) return run;
    ++rasterized;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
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

void TextCache::EndFrame() {
    ++frame;
    std::erase_if(entries, [this](auto& item) {
        if (frame - item.second.lastUsed <= KEEP_FRAMES) return false;
        if (item.second.run.texture != nullptr) SDL_DestroyTexture(item.second.run.texture);
        return true;
    });
}

}  // namespace host::sdl
