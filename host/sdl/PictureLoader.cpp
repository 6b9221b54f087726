/*
 * Decodes PNG files or bytes into 8-bit RGBA textures. LoadPicture maps the file and hands its
 * bytes to DecodePicture, which checks signature and size before DecodePng runs libpng over them.
 * Every refusal goes through Refuse, so callers get an empty texture rather than null. PngInput is
 * shared by libpng's callbacks: it carries the read position in and the error text out.
 */
#include "host/sdl/PictureLoader.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "host/core/Log.h"
#include "host/io/PictureInfo.h"
#include "host/sdl/MappedFile.h"

namespace host::sdl {

namespace {

std::shared_ptr<const Texture> Empty() {
    return Texture::Create(0, 0, {});
}

std::shared_ptr<const Texture> Refuse(std::string_view name, const std::string& reason) {
    Log::Warning("Could not load the picture " + std::string(name) + ": " + reason);
    return Empty();
}

struct PngInput {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
    char error[160];
};

// libpng calls this whenever it wants more bytes, and it must deliver exactly count of them or not
// return.
void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    // Compares with what is left rather than adding to the position, which could overflow. With
    // 100 bytes and 90 read, a request for 20 fails because only 10 remain.
    if (count > input->size - input->at) png_error(png, "the file ends early");
    std::memcpy(out, input->data + input->at, count);
    input->at += count;
}

void OnError(png_structp png, png_const_charp message) {
    auto* input = static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(input->error, sizeof input->error, "%s", message);
    // libpng requires that an error handler never returns; this jumps to the setjmp in DecodePng.
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// libpng leaves by longjmp: this frame holds nothing with a destructor, and
// the pixels belong to the caller. Expands every PNG colour type to 8-bit
// RGBA, the way it is stored, without gamma correction.
bool DecodePng(PngInput& input, int& width, int& height, std::vector<std::uint8_t>& pixels) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, &OnError, &OnWarning);
    if (png == nullptr) {
        std::snprintf(input.error, sizeof input.error, "libpng could not start");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp first returns 0 and decoding goes on. Any later png_error comes back here with 1, and
    // both structures are freed on this one path.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &input, &ReadBytes);
    // A second guard behind the size check made before decoding.
    png_set_user_limits(png, MAX_PICTURE_SIDE, MAX_PICTURE_SIDE);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int colourType = png_get_color_type(png, info);
    // These conversions must be requested after the header is read and before
    // png_read_update_info, which works out the final row layout from them.
    png_set_expand(png);  // palettes, low-bit grey and tRNS
    png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Adds opaque alpha only where the picture has none; alpha that is stored or expanded from
    // tRNS is kept.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Seven passes for an interlaced picture, one otherwise. Each pass fills in more of the same
    // rows, so the buffer must be kept between passes.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The rows are written w * 4 bytes apart, so any other layout would overrun them. A picture
    // 100 pixels wide needs 400 bytes a row.
    if (png_get_rowbytes(png, info) != std::size_t(w) * 4) png_error(png, "unexpected row layout");
    const std::size_t rowBytes = std::size_t(w) * 4;
    pixels.assign(rowBytes * h, 0);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < h; ++y)
            png_read_row(png, pixels.data() + rowBytes * y, nullptr);
    // The chunks after the pixels are not read: a file cut short after
    // its last row still shows.
    png_destroy_read_struct(&png, &info, nullptr);
    width = int(w);
    height = int(h);
    return true;
}

}  // namespace

// The mapping need only last until DecodePicture returns, since the pixels are decoded into a
// vector of their own.
std::shared_ptr<const Texture> LoadPicture(const std::filesystem::path& file) {
    const auto mapped = MappedFile::Open(file);
    if (!mapped) return Refuse(file.string(), "the file is missing, unreadable or empty");
    return DecodePicture(std::string_view(mapped->Data(), mapped->Size()), file.string());
}

std::shared_ptr<const Texture> DecodePicture(std::string_view bytes, std::string_view name) {
    if (bytes.empty()) return Refuse(name, "the file is empty");
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // The length is tested first because png_sig_cmp reads eight bytes.
    if (bytes.size() < 8 || png_sig_cmp(data, 0, 8) != 0) return Refuse(name, "not a PNG picture");
    // Refused from the header alone: decoding a huge one would claim
    // gigabytes first.
    if (const auto size = ReadPictureSize({data, bytes.size()});
        size && !IsPictureSizeAllowed(*size))
        return Refuse(name, std::to_string(size->width) + " x " + std::to_string(size->height) +
                                " pixels is larger than the largest picture allowed, " +
                                std::to_string(MAX_PICTURE_SIDE) + " x " +
                                std::to_string(MAX_PICTURE_SIDE));
    PngInput input{data, bytes.size(), 0, {}};
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    if (!DecodePng(input, width, height, pixels)) return Refuse(name, input.error);
    if (width <= 0 || height <= 0) return Refuse(name, "the picture has no pixels");
    return Texture::Create(width, height, std::move(pixels));
}

}  // namespace host::sdl
