#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "host/gui/Texture.h"

namespace host::sdl {

// Pictures (PNG, JPEG) decoded by SDL_image into engine textures. A missing
// or undecodable picture is a logged warning and an empty texture, which an
// Image draws as nothing; never a crash.
std::shared_ptr<const Texture> LoadPicture(const std::filesystem::path& file);
// The same from bytes already read (Resources::ReadFile); `name` is for the
// warning.
std::shared_ptr<const Texture> DecodePicture(std::string_view bytes, std::string_view name);

}  // namespace host::sdl
