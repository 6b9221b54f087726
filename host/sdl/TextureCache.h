#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "host/core/Color.h"
#include "host/gui/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace host::sdl {

// Engine textures uploaded to the renderer. A texture never changes once
// made, so its identity keys the upload: each is uploaded the first time it
// is drawn and freed once the engine has let go of it (Sweep).
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // nullptr for an empty texture or a failed upload (logged).
    SDL_Texture* Get(const std::shared_ptr<const Texture>& texture);
    // Whether every pixel of the texture is opaque (drawn without blending).
    bool IsOpaque(const std::shared_ptr<const Texture>& texture);
    // The one colour of a region (texture pixels, rows from the top) when
    // all its pixels are alike, as the flat middle and edges of a rounded
    // tile are: such a region is filled rather than stretched, which the
    // software renderer does many times faster.
    std::optional<Color> UniformColor(const std::shared_ptr<const Texture>& texture, int x, int y,
                                      int width, int height);
    // Frees the uploads of textures that no longer exist.
    void Sweep();
    // Frees every upload (the renderer lost its textures); they are made
    // again as they are drawn.
    void Clear();

    std::size_t UploadCount() const { return uploads; }
    std::size_t Size() const { return entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        SDL_Texture* uploaded = nullptr;
        bool opaque = false;
        std::map<std::tuple<int, int, int, int>, std::optional<Color>> uniform;
    };

    Entry* Find(const std::shared_ptr<const Texture>& texture);

    SDL_Renderer* renderer;
    std::unordered_map<const Texture*, Entry> entries;
    std::size_t uploads = 0;
};

}  // namespace host::sdl
