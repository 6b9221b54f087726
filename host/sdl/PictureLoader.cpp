#include "host/sdl/PictureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/core/Log.h"

namespace host::sdl {

namespace {

std::shared_ptr<const Texture> Empty() {
    return Texture::Create(0, 0, {});
}

std::shared_ptr<const Texture> FromSurface(SDL_Surface* decoded, std::string_view name) {
    if (decoded == nullptr) {
        Log::Warning("Could not load the picture " + std::string(name) + ": " + IMG_GetError());
        return Empty();
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (rgba == nullptr || rgba->w <= 0 || rgba->h <= 0) {
        Log::Warning("Could not convert the picture " + std::string(name) + ": " + SDL_GetError());
        if (rgba != nullptr) SDL_FreeSurface(rgba);
        return Empty();
    }
    const std::size_t rowBytes = std::size_t(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * std::size_t(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + rowBytes * std::size_t(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(rgba->pitch) * y,
                    rowBytes);
    SDL_UnlockSurface(rgba);
    const int width = rgba->w, height = rgba->h;
    SDL_FreeSurface(rgba);
    return Texture::Create(width, height, std::move(pixels));
}

}  // namespace

std::shared_ptr<const Texture> LoadPicture(const std::filesystem::path& file) {
    return FromSurface(IMG_Load(file.string().c_str()), file.string());
}

std::shared_ptr<const Texture> DecodePicture(std::string_view bytes, std::string_view name) {
    if (bytes.empty()) {
        Log::Warning("Could not load the picture " + std::string(name) + ": the file is empty");
        return Empty();
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (stream == nullptr) return FromSurface(nullptr, name);
    return FromSurface(IMG_Load_RW(stream, 1), name);
}

}  // namespace host::sdl
