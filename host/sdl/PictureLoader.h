#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "host/gui/Texture.h"

namespace host::sdl {

// PNG pictures decoded by libpng into engine textures. A missing or
// undecodable picture, any other format, and one larger than the picture
// size limit (refused from its header, before decoding) are a logged warning
// naming the file and an empty texture, which an Image draws as nothing;
// never a crash.
std::shared_ptr<const Texture> LoadPicture(const std::filesystem::path& file);
// The same from bytes already read (Resources::ReadFile); `name` is for the
// warning.
std::shared_ptr<const Texture> DecodePicture(std::string_view bytes, std::string_view name);

}  // namespace host::sdl
