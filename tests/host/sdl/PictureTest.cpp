/*
 * Writes small pictures to the test temp directory, reads them back through LoadPicture or
 * DecodePicture and compares the RGBA bytes with known ones. Valid PNGs come from WritePng or, for
 * colour types beyond plain RGBA, straight from libpng. Bad input must give an empty picture and a
 * warning, so a LogCapture is opened before the call under test and its messages are counted. The
 * last test goes through GuiSystem instead, where the decoder is there only while the host is
 * attached.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "SdlFixture.h"
#include "host/core/Log.h"
#include "host/io/Resources.h"
#include "host/sdl/PictureLoader.h"
#include "host/sdl/SdlRenderer.h"
#include "host/sdl/SdlSession.h"

namespace {

namespace fs = std::filesystem;

// A 3 x 2 picture: red, green, blue over white, black, half-transparent grey.
std::shared_ptr<const host::Texture> Sample() {
    // Six pixels of four bytes, top row first. The grey pixel has colour and alpha both at 128, so
    // a loader or writer that multiplied colour by alpha would turn it into about 64 and fail the
    // comparisons.
    return host::Texture::Create(3, 2, {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,  //
                                        255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128});
}

// The directory outlives a single test, so each test uses file names of its own; writing a name
// again replaces the earlier file.
fs::path Temp(const std::string& name) {
    return fs::path(testing::TempDir()) / name;
}

struct PictureTest : ::testing::Test {
    host::sdl::SdlSession session{true};
};

TEST_F(PictureTest, PngKeepsEveryPixelAndItsAlpha) {
    const fs::path file = Temp("sdl-picture.png");
    ASSERT_TRUE(host::sdl::WritePng(*Sample(), file));
    const auto loaded = host::sdl::LoadPicture(file);
    ASSERT_EQ(loaded->Width(), 3);
    ASSERT_EQ(loaded->Height(), 2);
    EXPECT_EQ(loaded->Pixels(), Sample()->Pixels());
}

// A PNG of any colour type written by libpng from rows already packed for
// it; nothing with a destructor lives in this frame (libpng longjmps).
struct PngVariant {
    const char* what;
    int width, height, colourType, bitDepth, interlace;
    // The row length is derived as rows.size() / height, so the byte count must divide evenly by
    // the height.
    std::vector<std::uint8_t> rows;      // packed, height rows of equal size
    std::vector<png_color> palette;      // PLTE
    // May be shorter than the palette: entries without an alpha here are opaque.
    std::vector<std::uint8_t> alphas;    // tRNS of a palette
    std::vector<std::uint8_t> expected;  // RGBA
};

bool WriteVariant(const PngVariant& v, const fs::path& file) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Errors inside libpng jump back to this point, so the write struct and the file are released
    // here. Neither pointer is assigned between here and the jump, which keeps both values valid
    // after it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return false;
    }
    png_init_io(png, out);
    // The header goes in before the palette, because libpng checks the palette's length against
    // the colour type and bit depth.
    png_set_IHDR(png, info, png_uint_32(v.width), png_uint_32(v.height), v.bitDepth, v.colourType,
                 v.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!v.palette.empty()) png_set_PLTE(png, info, v.palette.data(), int(v.palette.size()));
    if (!v.alphas.empty()) png_set_tRNS(png, info, v.alphas.data(), int(v.alphas.size()), nullptr);
    png_write_info(png, info);
    // Bytes per row, whatever the packing: the interlaced variant has 24 bytes over 2 rows, so 12,
    // and the 2-bit grey one fits four pixels in a single byte.
    const std::size_t stride = v.rows.size() / std::size_t(v.height);
    // Gives 7 passes for Adam7 and 1 without interlacing. The full set of rows is handed over in
    // every pass; libpng picks the pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < v.height; ++y)
            png_write_row(png, v.rows.data() + stride * std::size_t(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what stdio still buffers, so a failed write can show up only here.
    return std::fclose(out) == 0;
}

TEST_F(PictureTest, EveryPngColourTypeBecomesStraightRgba) {
    // Samples are widened or narrowed to 8 bits. The 2-bit byte 0b00011011 holds 0, 1, 2, 3 from
    // the high bits down, and each is multiplied by 85, giving 0, 85, 170, 255. A 16-bit 0x1234
    // becomes 0x12. In the palette row the top bits 0 and 1 pick red and then blue; only entry 0
    // has an alpha, so red turns transparent but keeps its colour, and blue stays at 255.
    const std::vector<PngVariant> variants = {
        {"grey 8",
         2,
         1,
         PNG_COLOR_TYPE_GRAY,
         8,
         PNG_INTERLACE_NONE,
         {0, 200},
         {},
         {},
         {0, 0, 0, 255, 200, 200, 200, 255}},
        {"grey 2",
         4,
         1,
         PNG_COLOR_TYPE_GRAY,
         2,
         PNG_INTERLACE_NONE,
         {0b00011011},
         {},
         {},
         {0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255, 255}},
        {"grey and alpha",
         1,
         1,
         PNG_COLOR_TYPE_GRAY_ALPHA,
         8,
         PNG_INTERLACE_NONE,
         {10, 20},
         {},
         {},
         {10, 10, 10, 20}},
        {"rgb 16",
         1,
         1,
         PNG_COLOR_TYPE_RGB,
         16,
         PNG_INTERLACE_NONE,
         {0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc},
         {},
         {},
         {0x12, 0x56, 0x9a, 255}},
        {"palette 1 with a transparent entry",
         2,
         1,
         PNG_COLOR_TYPE_PALETTE,
         1,
         PNG_INTERLACE_NONE,
         {0b01000000},
         {{255, 0, 0}, {0, 0, 255}},
         {0},
         {255, 0, 0, 0, 0, 0, 255, 255}},
        {"rgba interlaced",
         3,
         2,
         PNG_COLOR_TYPE_RGB_ALPHA,
         8,
         PNG_INTERLACE_ADAM7,
         Sample()->Pixels(),
         {},
         {},
         Sample()->Pixels()},
    };
    for (const PngVariant& v : variants) {
        SCOPED_TRACE(v.what);
        // All variants share one file, so the write is asserted: otherwise a failed one could
        // leave the previous variant to be loaded.
        const fs::path file = Temp("sdl-variant.png");
        ASSERT_TRUE(WriteVariant(v, file));
        host::LogCapture capture;
        const auto loaded = host::sdl::LoadPicture(file);
        EXPECT_TRUE(capture.Messages(host::LogLevel::Warning).empty());
        ASSERT_EQ(loaded->Width(), v.width);
        ASSERT_EQ(loaded->Height(), v.height);
        EXPECT_EQ(loaded->Pixels(), v.expected);
    }
}

TEST_F(PictureTest, MissingOrBrokenPicturesAreAWarningAndAnEmptyPicture) {
    const fs::path broken = Temp("sdl-broken.png");
    // The eight signature bytes are correct, so checking the signature alone would not turn this
    // file down.
    std::ofstream(broken, std::ios::binary) << "\x89PNG\r\n\x1a\n not really a picture";
    const fs::path empty = Temp("sdl-empty.png");
    std::ofstream(empty, std::ios::binary).flush();
    // JPEG is not decoded: no edition ships one.
    const fs::path jpeg = Temp("sdl-photo.jpg");
    std::ofstream(jpeg, std::ios::binary) << "\xff\xd8\xff\xe0\x00\x10JFIF";
    // The pixels stop half-way through the first row.
    const fs::path cut = Temp("sdl-cut.png");
    {
        ASSERT_TRUE(host::sdl::WritePng(*Sample(), cut));
        const auto size = fs::file_size(cut);
        fs::resize_file(cut, size / 2);
    }
    // Each file gets a fresh capture, which makes the count of one warning hold per file and not
    // for the whole list.
    for (const fs::path& file : {Temp("sdl-no-such-picture.png"), broken, empty, jpeg, cut}) {
        SCOPED_TRACE(file.string());
        host::LogCapture capture;
        const auto loaded = host::sdl::LoadPicture(file);
        // Failure is reported by an empty picture, not by a null pointer; callers may dereference
        // the result.
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(loaded->Empty());
        ASSERT_EQ(capture.Messages(host::LogLevel::Warning).size(), 1u);
        EXPECT_NE(capture.Messages(host::LogLevel::Warning)[0].find(file.string()),
                  std::string::npos);
    }
    host::LogCapture capture;
    EXPECT_TRUE(host::sdl::DecodePicture("garbage", "Vragen\\kaart")->Empty());
    EXPECT_TRUE(host::sdl::DecodePicture("", "Vragen\\leeg")->Empty());
    EXPECT_EQ(capture.Messages(host::LogLevel::Warning).size(), 2u);
}

// A PNG signature and a well-formed IHDR of the given size, nothing more:
// the few bytes a picture claiming gigabytes of pixels starts with.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // The checksum of a PNG chunk covers its type and data but not its length, so the chunk is
    // built from the type on and the length is put in front afterwards.
    std::string chunk = "IHDR";
    // PNG integers are big-endian: 27000 is 0x6978 and becomes 00 00 69 78.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) chunk += char((v >> shift) & 0xFF);
    // The length is given explicitly because the literal contains zero bytes, at which a plain
    // conversion from a C string would stop.
    chunk += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    const auto crc =
        std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), uInt(chunk.size())));
    std::string png = "\x89PNG\r\n\x1a\n";
    // 0x0d is the 13 data bytes: two sizes of 4 and the 5 above. The type is not counted.
    png += std::string("\x00\x00\x00\x0d", 4) + chunk;
    for (int shift = 24; shift >= 0; shift -= 8) png += char((crc >> shift) & 0xFF);
    return png;
}

TEST_F(PictureTest, HugePicturesAreRefusedFromTheirHeader) {
    const fs::path file = Temp("sdl-huge.png");
    // 27000 x 27000 pixels at 4 bytes each would take about 2.9 GB, while the file itself is 33
    // bytes long.
    std::ofstream(file, std::ios::binary) << PngHeader(27000, 27000);
    host::LogCapture capture;
    EXPECT_TRUE(host::sdl::LoadPicture(file)->Empty());
    // This one would need only 16 KB, so the limit must apply to a single side and not just to the
    // total size.
    EXPECT_TRUE(host::sdl::DecodePicture(PngHeader(1, 4097), "Vragen\\smal")->Empty());
    const auto warnings = capture.Messages(host::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("27000 x 27000 pixels is larger"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("1 x 4097 pixels is larger"), std::string::npos) << warnings[1];
}

TEST_F(PictureTest, DecodesPicturesFromBytes) {
    const fs::path file = Temp("sdl-bytes.png");
    ASSERT_TRUE(host::sdl::WritePng(*Sample(), file));
    std::ifstream in(file, std::ios::binary);
    // The empty braces make a default iterator, which marks the end of the stream.
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(host::sdl::DecodePicture(bytes, "sample")->Pixels(), Sample()->Pixels());
}

}  // namespace

namespace {

// The base fixture attaches its host to the scene in its constructor, before the test body runs.
struct AttachedPictureTest : SdlFixture {};

TEST_F(AttachedPictureTest, SceneDecodesPicturesByKeyThroughTheHost) {
    const fs::path root = Temp("sdl-resources");
    fs::create_directories(root / "Vragen");
    ASSERT_TRUE(host::sdl::WritePng(*Sample(), root / "Vragen" / "kaart.png"));
    std::ofstream(root / "Vragen" / "kapot.png", std::ios::binary) << "not a picture";
    const host::Resources resources(root);
    host::GuiSystem& gui = host::GuiSystem::Of(scene);

    // The key has a backslash between its parts and no extension; it resolves to Vragen/kaart.png
    // under the root.
    const auto picture = gui.LoadPicture(resources, "Vragen\\kaart");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Pixels(), Sample()->Pixels());

    host::LogCapture capture;
    // Unlike LoadPicture in host::sdl, which returns an empty picture, this call reports failure
    // as null.
    EXPECT_EQ(gui.LoadPicture(resources, "Vragen\\kapot"), nullptr);
    EXPECT_FALSE(capture.Messages(host::LogLevel::Warning).empty());

    // Without the host, no decoder is left behind.
    host->Detach();
    // Drops the decoding warning above, so that the single message counted below comes from the
    // call after the detach.
    capture.Clear();
    EXPECT_EQ(gui.LoadPicture(resources, "Vragen\\kapot"), nullptr);
    ASSERT_EQ(capture.Messages(host::LogLevel::Warning).size(), 1u);
    EXPECT_NE(capture.Messages(host::LogLevel::Warning)[0].find("no picture decoder"),
              std::string::npos);
}

}  // namespace
