#include "host/sdl/TextureCache.h"

#include <SDL.h>

#include <string>

#include "host/core/Log.h"

namespace host::sdl {

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries)
        if (entry.uploaded != nullptr) SDL_DestroyTexture(entry.uploaded);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->Empty()) return nullptr;
    auto it = entries.find(texture.get());
    // A texture freed and another made at the same address is a new one.
    if (it != entries.end() && it->second.source.lock() == texture) return it->second.uploaded;
    if (it != entries.end()) {
        if (it->second.uploaded != nullptr) SDL_DestroyTexture(it->second.uploaded);
        entries.erase(it);
    }
    SDL_Texture* uploaded =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          texture->Width(), texture->Height());
    if (uploaded == nullptr) {
        Log::Error(std::string("Could not upload a texture: ") + SDL_GetError());
    } else {
        SDL_UpdateTexture(uploaded, nullptr, texture->Pixels().data(), texture->Width() * 4);
        SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
        ++uploads;
    }
    entries.emplace(texture.get(), Entry{texture, uploaded});
    return uploaded;
}

void TextureCache::Sweep() {
    std::erase_if(entries, [](auto& item) {
        if (!item.second.source.expired()) return false;
        if (item.second.uploaded != nullptr) SDL_DestroyTexture(item.second.uploaded);
        return true;
    });
}

}  // namespace host::sdl
