/*
 * Keeps one SDL upload per engine texture, together with facts worked out from its pixels. Get,
 * IsOpaque and UniformColor go through Find, which uploads on first sight, so any of them can be
 * the call that creates the entry. The map is keyed by address without owning the texture; a weak
 * pointer in the entry tells whether that address still means the same texture. Uploads are raw
 * pointers and are destroyed wherever their entry goes.
 */
#include "host/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/core/Log.h"

namespace host::sdl {

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries)
        if (entry.uploaded != nullptr) SDL_DestroyTexture(entry.uploaded);
}

// Returns null just for a missing or empty texture. A failed upload still gets an entry, with
// `uploaded` null, so opacity and colours stay available and the upload is not retried on each
// draw.
TextureCache::Entry* TextureCache::Find(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->Empty()) return nullptr;
    auto it = entries.find(texture.get());
    // A texture freed and another made at the same address is a new one.
    if (it != entries.end() && it->second.source.lock() == texture) return &it->second;
    if (it != entries.end()) {
        if (it->second.uploaded != nullptr) SDL_DestroyTexture(it->second.uploaded);
        entries.erase(it);
    }
    const int width = texture->Width(), height = texture->Height();
    const std::vector<std::uint8_t>& rgba = texture->Pixels();
    Entry entry{texture, nullptr, true, {}};
    // Alpha is the fourth byte of each pixel, at 3, 7, 11 and so on; the scan stops at the first
    // one below 255.
    for (std::size_t i = 3; i < rgba.size() && entry.opaque; i += 4) entry.opaque = rgba[i] == 255;
    // ARGB8888 is what SDL's fastest software blitters take (and what
    // windows and the off-screen surface use).
    std::vector<std::uint8_t> argb(rgba.size());
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4);
    entry.uploaded = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       width, height);
    if (entry.uploaded == nullptr) {
        Log::Error(std::string("Could not upload a texture: ") + SDL_GetError());
    } else {
        SDL_UpdateTexture(entry.uploaded, nullptr, argb.data(), width * 4);
        SDL_SetTextureBlendMode(entry.uploaded, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.uploaded, SDL_ScaleModeLinear);
        ++uploads;
    }
    return &entries.emplace(texture.get(), std::move(entry)).first->second;
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    Entry* entry = Find(texture);
    return entry != nullptr ? entry->uploaded : nullptr;
}

bool TextureCache::IsOpaque(const std::shared_ptr<const Texture>& texture) {
    Entry* entry = Find(texture);
    return entry != nullptr && entry->opaque;
}

std::optional<Color> TextureCache::UniformColor(const std::shared_ptr<const Texture>& texture,
                                                int x, int y, int width, int height) {
    Entry* entry = Find(texture);
    // The region must lie wholly inside the texture, since the scan below reads the pixels without
    // further checks.
    if (entry == nullptr || width <= 0 || height <= 0 || x < 0 || y < 0 ||
        x + width > texture->Width() || y + height > texture->Height())
        return std::nullopt;
    const auto key = std::make_tuple(x, y, width, height);
    auto it = entry->uniform.find(key);
    if (it != entry->uniform.end()) return it->second;
    const std::uint8_t* pixels = texture->Pixels().data();
    const std::size_t stride = std::size_t(texture->Width()) * 4;
    // In a texture 10 pixels wide a row takes 40 bytes, so x = 2, y = 3 starts at byte 3 * 40 + 2
    // * 4 = 128.
    const std::uint8_t* first = pixels + std::size_t(y) * stride + std::size_t(x) * 4;
    bool same = true;
    for (int row = 0; row < height && same; ++row) {
        const std::uint8_t* p = pixels + std::size_t(y + row) * stride + std::size_t(x) * 4;
        for (int column = 0; column < width && same; ++column, p += 4)
            same = std::equal(p, p + 4, first);
    }
    std::optional<Color> result;
    if (same)
        result = Color{first[0] / 255.0f, first[1] / 255.0f, first[2] / 255.0f, first[3] / 255.0f};
    // A mixed region is stored as well, as nullopt, so its pixels are not scanned again either.
    entry->uniform.emplace(key, result);
    return result;
}

void TextureCache::Clear() {
    for (auto& [key, entry] : entries)
        if (entry.uploaded != nullptr) SDL_DestroyTexture(entry.uploaded);
    entries.clear();
}

void TextureCache::Sweep() {
    std::erase_if(entries, [](auto& item) {
        if (!item.second.source.expired()) return false;
        if (item.second.uploaded != nullptr) SDL_DestroyTexture(item.second.uploaded);
        return true;
    });
}

}  // namespace host::sdl
