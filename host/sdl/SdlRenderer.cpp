#include "host/sdl/SdlRenderer.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <variant>

#include "host/core/Log.h"

namespace host::sdl {

namespace {

// Uploads of dropped textures are freed every so many frames; a sweep walks
// the whole cache, and nothing is lost by waiting.
constexpr std::size_t SWEEP_EVERY_FRAMES = 60;

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

SDL_Rect Snap(const Rect& r) {
    const int left = int(std::lround(r.x)), top = int(std::lround(r.y));
    const int right = int(std::lround(r.x + r.width)), bottom = int(std::lround(r.y + r.height));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Turning (1, 0) by 90 degrees about the origin gives (0, 1), the point below it on the screen.
Vector2 Rotate(Vector2 p, Vector2 center, float degrees) {
    const double radians = double(degrees) * M_PI / 180.0;
    const float c = float(std::cos(radians)), s = float(std::sin(radians));
    const Vector2 d = p - center;
    // y points down, so this turns clockwise on the screen, as SDL does.
    return {center.x + d.x * c - d.y * s, center.y + d.x * s + d.y * c};
}

class ListPainter {
public:
    // `frame`: the part of the target drawn again (none: all of it). With
    // no target, it draws nothing and only keeps the texts' runs in use.
    ListPainter(SDL_Renderer* target, TextureCache& textures, TextCache& texts,
                std::optional<SDL_Rect> frame = std::nullopt)
        : target(target), textures(textures), texts(texts), frame(frame) {}

    void operator()(const ImageCommand& image) {
        if (clippedAway || target == nullptr) return;
        const SDL_Color color = ToSdl(image.color);
        if (color.a == 0) return;
        if (!image.texture) {
            Fill(image, color);
            return;
        }
        SDL_Texture* texture = textures.Get(image.texture);
        if (texture == nullptr) return;
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        Rect source = image.source;
        if (source.width <= 0 || source.height <= 0)
            source = {0, 0, float(image.texture->Width()), float(image.texture->Height())};
        if (image.sliced)
            CopySliced(texture, image, source);
        else
            Copy(image, texture, Snap(source), image.destination, {0, 0});
    }

    void operator()(const TextCommand& text) {
        if (clippedAway) return;
        const SDL_Color color = ToSdl(text.color);
        if (color.a == 0) return;
        const TextCache::Run& run = texts.Get(text.text, text.fontSize, text.style, text.color);
        if (run.texture == nullptr || target == nullptr) return;
        SDL_SetTextureAlphaMod(run.texture, color.a);
        // Whole pixels keep the glyphs as sharp as they were rasterised.
        const SDL_Rect destination{int(std::lround(text.origin.x)),
                                   int(std::lround(text.origin.y)) - run.ascent, run.width,
                                   run.height};
        SDL_RenderCopy(target, run.texture, nullptr, &destination);
    }

    // The new rectangle replaces the current clip and is not intersected with it, so a nested clip
    // must arrive already cut to its parent.
    void operator()(const PushClipCommand& clip) { SetClip(clip.rect); }

    void operator()(const PopClipCommand& pop) {
        if (pop.restore) {
            SetClip(*pop.restore);
        } else {
            clippedAway = false;
            if (target != nullptr) SDL_RenderSetClipRect(target, frame ? &*frame : nullptr);
        }
    }

private:
    void SetClip(const Rect& rect) {
        SDL_Rect r = Snap(rect);
        if (frame && SDL_IntersectRect(&r, &*frame, &r) == SDL_FALSE) r.w = r.h = 0;
        // SDL takes an empty clip rectangle as no clipping at all.
        clippedAway = r.w <= 0 || r.h <= 0;
        if (!clippedAway && target != nullptr) SDL_RenderSetClipRect(target, &r);
    }

    // Draws an image that has no texture as a plain colour. The blend mode set first serves both
    // paths, since SDL_RenderGeometry without a texture uses the renderer's draw blend mode.
    void Fill(const ImageCommand& image, SDL_Color color) {
        SDL_SetRenderDrawBlendMode(target,
                                   color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const Rect& d = image.destination;
        if (image.angle == 0) {
            SDL_SetRenderDrawColor(target, color.r, color.g, color.b, color.a);
            const SDL_Rect r = Snap(d);
            SDL_RenderFillRect(target, &r);
            return;
        }
        // The centre is given relative to the destination's top-left corner, so it is moved into
        // target coordinates before the corners turn about it.
        const Vector2 pivot{d.x + image.center.x, d.y + image.center.y};
        const Vector2 corners[4] = {{d.x, d.y},
                                    {d.x + d.width, d.y},
                                    {d.x + d.width, d.y + d.height},
                                    {d.x, d.y + d.height}};
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            const Vector2 p = Rotate(corners[i], pivot, image.angle);
            vertices[i] = SDL_Vertex{{p.x, p.y}, color, {0, 0}};
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2 cover the rectangle.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(target, nullptr, vertices, 4, indices, 6);
    }

    // `offset`: where the piece lies from the destination's top-left corner,
    // so that every piece turns about the image's own centre point.
    void Copy(const ImageCommand& image, SDL_Texture* texture, const SDL_Rect& source,
              const Rect& destination, Vector2 offset) {
        // Slices with a zero border end here: a left border of 0 makes the whole left column zero
        // wide.
        if (source.w <= 0 || source.h <= 0 || destination.width <= 0 || destination.height <= 0)
            return;
        const SDL_Color color = ToSdl(image.color);
        if (image.angle == 0) {
            // A flat region is a fill: no scaling, no per-pixel blending.
            if (const auto flat =
                    textures.UniformColor(image.texture, source.x, source.y, source.w, source.h)) {
                const Color c = image.color;
                // Multiplies in floats and rounds once, matching what tinting would give: tint 0.5
                // over a flat 0.5 is 0.25, byte 64.
                FillRect(destination,
                         ToSdl({c.r * flat->r, c.g * flat->g, c.b * flat->b, c.a * flat->a}));
                return;
            }
        }
        // Blending can be skipped only if neither the tint nor the texture lets anything show
        // through.
        const bool opaque = color.a == 255 && textures.IsOpaque(image.texture);
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_FRect d{destination.x, destination.y, destination.width, destination.height};
        if (image.angle == 0) {
            SDL_RenderCopyF(target, texture, &source, &d);
            return;
        }
        // SDL wants the pivot relative to the piece. With the image's centre at (50, 50), a piece
        // at offset (80, 0) turns about (-30, 50), outside itself.
        const SDL_FPoint center{image.center.x - offset.x, image.center.y - offset.y};
        SDL_RenderCopyExF(target, texture, &source, &d, image.angle, &center, SDL_FLIP_NONE);
    }

    void FillRect(const Rect& destination, SDL_Color color) {
        if (color.a == 0) return;
        SDL_SetRenderDrawBlendMode(target,
                                   color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target, color.r, color.g, color.b, color.a);
        const SDL_Rect r = Snap(destination);
        SDL_RenderFillRect(target, &r);
    }

    // Nine pieces: corners kept, edges stretched one way, the middle both.
    // Edges are snapped to whole pixels so neighbouring pieces neither gap
    // nor overlap (an overlap would show twice where corners are see-through).
    void CopySliced(SDL_Texture* texture, const ImageCommand& image, const Rect& source) {
        const Borders& sb = image.sourceBorders;
        const Borders& db = image.destinationBorders;
        const Rect& d = image.destination;
        const float sx[4] = {source.x, source.x + sb.left, source.x + source.width - sb.right,
                             source.x + source.width};
        const float sy[4] = {source.y, source.y + sb.top, source.y + source.height - sb.bottom,
                             source.y + source.height};
        // Four edges bound three columns. With d.x 10.3, width 100 and borders of 8 they are 10.3,
        // 18.3, 102.3 and 110.3, rounded below to 10, 18, 102 and 110. Neighbouring pieces read
        // the same array entry, so they meet exactly.
        float dx[4] = {d.x, d.x + db.left, d.x + d.width - db.right, d.x + d.width};
        float dy[4] = {d.y, d.y + db.top, d.y + d.height - db.bottom, d.y + d.height};
        if (image.angle == 0)
            for (int i = 0; i < 4; ++i) {
                dx[i] = std::round(dx[i]);
                dy[i] = std::round(dy[i]);
            }
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                if (row == 1 && column == 1 && !image.fillCenter) continue;
                const SDL_Rect s = Snap(
                    Rect{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]});
                const Rect piece{dx[column], dy[row], dx[column + 1] - dx[column],
                                 dy[row + 1] - dy[row]};
                Copy(image, texture, s, piece, {piece.x - d.x, piece.y - d.y});
            }
    }

    SDL_Renderer* target;
    TextureCache& textures;
    TextCache& texts;
    std::optional<SDL_Rect> frame;
    bool clippedAway = false;
};

}  // namespace

// Names in the initialisers' parentheses mean the parameters, so the caches get valid arguments
// whatever the members' order.
SdlRenderer::SdlRenderer(SDL_Renderer* target, std::shared_ptr<FontLibrary> fonts)
    : target(target), fonts(fonts), textures(target), texts(target, fonts) {}

void SdlRenderer::Render(const DrawList& list) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target, &width, &height);
    const PixelBox screen{0, 0, width, height};
    // A target that keeps its pixels is drawn again only where the new list
    // draws other pixels than the last one.
    const bool whole = !targetKeepsPixels || wholeNext || screen != lastScreen;
    const PixelBox area = whole ? screen : ChangedArea(last, list, TextBoxes(), screen);
    last = list;
    lastScreen = screen;
    lastArea = area;
    wholeNext = false;
    if (whole) {
        Draw(last);
    } else if (!area.Empty()) {
        DrawPart(last, area);
    } else {
        // Nothing to draw; what is shown stays in use, as if drawn.
        ListPainter keeper(nullptr, textures, texts);
        for (const DrawCommand& command : last.commands) std::visit(keeper, command);
        EndFrame();
    }
}

TextBox SdlRenderer::TextBoxes() {
    return [this](const TextCommand& text) {
        const TextCache::Run& run = texts.Get(text.text, text.fontSize, text.style, text.color);
        return PixelBox{int(std::lround(text.origin.x)),
                        int(std::lround(text.origin.y)) - run.ascent, run.width, run.height};
    };
}

void SdlRenderer::Draw(const DrawList& list) {
    SDL_RenderSetClipRect(target, nullptr);
    const SDL_Color clear = ToSdl(clearColor);
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(target);
    ListPainter painter(target, textures, texts);
    for (const DrawCommand& command : list.commands) std::visit(painter, command);
    EndFrame();
}

void SdlRenderer::DrawPart(const DrawList& list, const PixelBox& area) {
    const SDL_Rect frame{area.x, area.y, area.width, area.height};
    SDL_RenderSetClipRect(target, &frame);
    const SDL_Color clear = ToSdl(clearColor);
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(target, &frame);
    ListPainter painter(target, textures, texts, frame);
    for (const DrawCommand& command : list.commands) std::visit(painter, command);
    EndFrame();
}

void SdlRenderer::EndFrame() {
    SDL_RenderSetClipRect(target, nullptr);
    ++frames;
    texts.EndFrame();
    if (frames % SWEEP_EVERY_FRAMES == 0) textures.Sweep();
}

std::shared_ptr<const Texture> SdlRenderer::Capture() {
    if (!targetKeepsPixels || frames == 0) {
        Draw(last);
        lastArea = lastScreen;
    }
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(target, &width, &height) != 0 || width <= 0 || height <= 0) {
        Log::Error(std::string("Could not read the frame's size: ") + SDL_GetError());
        return Texture::Create(0, 0, {});
    }
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
    // Read in the surface's own format (a plain copy; SDL's own conversion
    // to RGBA is several times slower than this loop).
    if (SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) !=
        0) {
        Log::Error(std::string("Could not read the frame's pixels: ") + SDL_GetError());
        return Texture::Create(0, 0, {});
    }
    // A screen has no see-through parts, whatever alpha blending left in the
    // surface.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        Uint32 argb;
        std::memcpy(&argb, &pixels[i], 4);
        pixels[i] = std::uint8_t(argb >> 16);
        pixels[i + 1] = std::uint8_t(argb >> 8);
        pixels[i + 2] = std::uint8_t(argb);
        pixels[i + 3] = 255;
    }
    return Texture::Create(width, height, std::move(pixels));
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    const std::shared_ptr<const Texture> frame = Capture();
    // Capture has already logged the reason, so returning here avoids a second message from
    // WritePng.
    if (frame->Empty()) return false;
    return WritePng(*frame, file);
}

namespace {

// libpng reports errors by longjmp; nothing with a destructor lives in the
// frame it jumps back to.
bool WritePngFile(std::FILE* out, const Texture& pixels, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        error = "libpng could not start";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Any later libpng error returns to this point with a nonzero value. Both pointers were set
    // before setjmp and do not change afterwards, so they are still valid to free here.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng failed to encode";
        return false;
    }
    png_init_io(png, out);
    // Screenshots are flat UI colours: the fastest deflate level without row
    // filters packs them best and quickest (measured on the demo screen), and
    // a picture without see-through pixels drops its alpha channel.
    bool opaque = true;
    const std::vector<std::uint8_t>& rgba = pixels.Pixels();
    // Looks at every fourth byte from offset 3, the alpha values, and stops at the first that is
    // not 255.
    for (std::size_t i = 3; i < rgba.size() && opaque; i += 4) opaque = rgba[i] == 255;
    png_set_compression_level(png, 1);
    png_set_compression_buffer_size(png, 1 << 20);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, png_uint_32(pixels.Width()), png_uint_32(pixels.Height()), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // Rows still hold four bytes a pixel; this makes libpng drop the fourth to match the RGB
    // header.
    if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
    const png_byte* data = pixels.Pixels().data();
    for (int y = 0; y < pixels.Height(); ++y)
        png_write_row(png, data + std::size_t(y) * std::size_t(pixels.Width()) * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const Texture& pixels, const std::filesystem::path& file) {
    if (pixels.Empty()) {
        Log::Error("Could not write " + file.string() + ": the picture is empty");
        return false;
    }
    // Written beside the target and renamed over it, so a reader never sees
    // half a picture.
    const std::filesystem::path partial = file.string() + ".partial";
    std::FILE* out = std::fopen(partial.string().c_str(), "wb");
    if (out == nullptr) {
        Log::Error("Could not write " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    std::string error;
    bool written = WritePngFile(out, pixels, error);
    // The file is closed whether or not encoding worked. Buffered data may only fail to reach the
    // disk now, so a close error counts as a failed write, but it does not replace an earlier
    // encoding error.
    if (std::fclose(out) != 0 && written) {
        written = false;
        error = std::strerror(errno);
    }
    std::error_code renameError;
    // Runs only after a successful close, so a failure up to here leaves an existing target
    // untouched.
    if (written) std::filesystem::rename(partial, file, renameError);
    if (written && renameError) {
        written = false;
        error = renameError.message();
    }
    if (!written) {
        // The error code is reused just to keep remove from throwing; the message to log was saved
        // beforehand.
        std::filesystem::remove(partial, renameError);
        Log::Error("Could not write " + file.string() + ": " + error);
    }
    return written;
}

}  // namespace host::sdl
