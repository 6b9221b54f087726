/*
 * Checks that ReadPictureSize finds a picture's dimensions in the leading bytes of a PNG or JPEG,
 * and which dimensions IsPictureSizeAllowed accepts. Png and Jpeg assemble minimal files with
 * Append and Append32; the tests pass these on whole, damaged or cut short, and expect a size or
 * nullopt. The patched offsets and header lengths in the tests follow from the order in which the
 * builders append, so a change to a builder must be carried into them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "host/io/PictureInfo.h"

using host::PictureSize;
using host::ReadPictureSize;
using Bytes = std::vector<std::uint8_t>;

namespace {

void Append(Bytes& bytes, std::initializer_list<int> more) {
    for (int b : more) bytes.push_back(static_cast<std::uint8_t>(b));
}

// Most significant byte first, as PNG stores its numbers: 320 becomes 00 00 01 40.
void Append32(Bytes& bytes, std::uint32_t v) {
    Append(bytes, {int(v >> 24), int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)});
}

// Signature and IHDR chunk (with a CRC that is not checked), followed by a fake IDAT chunk.
Bytes Png(std::uint32_t width, std::uint32_t height) {
    Bytes b;
    Append(b, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    // The length counts the chunk's data alone: 4 + 4 for the size and the 5 bytes after it. It
    // fills offsets 8 to 11, the type 12 to 15, width 16 to 19 and height 20 to 23.
    Append32(b, 13);
    Append(b, {'I', 'H', 'D', 'R'});
    Append32(b, width);
    Append32(b, height);
    Append(b, {8, 6, 0, 0, 0});
    Append32(b, 0);
    Append32(b, 0);
    Append(b, {'I', 'D', 'A', 'T'});
    Append32(b, 0);
    return b;
}

// SOI, an APP0 segment, a quantisation table segment, fill bytes, then the given frame marker
// with height and width, then a scan.
Bytes Jpeg(int frameMarker, int width, int height) {
    Bytes b;
    Append(b, {0xFF, 0xD8});
    // The length 0x0010 includes its own two bytes but not the marker, so the segment takes 18
    // bytes.
    Append(b, {0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    Append(b, {0xFF, 0xDB, 0x00, 0x04, 0x00, 0x01});
    // Two fill bytes precede the marker's own 0xFF. Height comes before width, each as two bytes:
    // a width of 640 becomes 02 80.
    Append(b, {0xFF, 0xFF, 0xFF, frameMarker, 0x00, 0x0B, 8, height >> 8, height & 0xFF, width >> 8,
               width & 0xFF, 1, 1, 0x11, 0});
    Append(b, {0xFF, 0xDA, 0x00, 0x08, 1, 1, 0, 0, 0x3F, 0, 0x12, 0x34, 0xFF, 0xD9});
    return b;
}

}  // namespace

// Sizes above the limit in AllowedSizes are still read here: reading and judging a size are
// separate steps.
TEST(PictureInfo, ReadsSizeFromHeader) {
    const struct {
        const char* name;
        Bytes bytes;
        PictureSize size;
    } cases[] = {
        {"png", Png(320, 200), {320, 200}},
        {"huge png", Png(27000, 27000), {27000, 27000}},
        {"baseline jpeg", Jpeg(0xC0, 640, 480), {640, 480}},
        {"progressive jpeg", Jpeg(0xC2, 4097, 12), {4097, 12}},
        {"jpeg at the 16-bit limit", Jpeg(0xC1, 65535, 65535), {65535, 65535}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadPictureSize(c.bytes), c.size) << c.name;
    }
}

TEST(PictureInfo, UnreadableHeadersGiveNothing) {
    Bytes notIhdrFirst = Png(10, 10);
    // Offset 12 is the first letter of the chunk type, after 8 signature and 4 length bytes.
    notIhdrFirst[12] = 'i';
    Bytes wrongIhdrLength = Png(10, 10);
    // The low byte of the length, turning 13 into 12.
    wrongIhdrLength[11] = 12;
    Bytes badSignature = Png(10, 10);
    badSignature[1] = 'Q';
    // A huffman table marker (C4) looks like a frame marker but carries no size.
    Bytes onlyHuffman = {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x07, 0, 0x10, 0x00, 0x10, 0};
    // The empty scan is followed by a complete 10 x 10 frame, which must no longer count.
    Bytes scanBeforeFrame = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0xFF, 0xC0, 0x00, 0x0B,
                             8,    0,    10,   0,    10,   1,    1,    0x11, 0};
    // Claims 256 bytes where 4 are left, the length field included.
    Bytes segmentPastEnd = {0xFF, 0xD8, 0xFF, 0xE0, 0x01, 0x00, 0, 0};
    // A length includes its own two bytes, so anything below 2 is impossible.
    Bytes zeroLength = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x00, 0xFF, 0xC0};
    // Length 5 covers the precision and the height, but leaves no room for a width.
    Bytes shortFrame = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x05, 8, 0, 10};
    Bytes garbageAfterSoi = {0xFF, 0xD8, 0x12, 0x34, 0xFF, 0xC0};
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'a', 'l', 'l', 'o'}},
        {"png too large for int", Png(0x80000000u, 1)},
        {"png without IHDR first", notIhdrFirst},
        {"png with wrong IHDR length", wrongIhdrLength},
        {"png with bad signature", badSignature},
        {"jpeg with only huffman tables", onlyHuffman},
        {"jpeg scan before frame", scanBeforeFrame},
        {"jpeg segment past the end", segmentPastEnd},
        {"jpeg segment of length 0", zeroLength},
        {"jpeg frame too short", shortFrame},
        {"jpeg without marker after SOI", garbageAfterSoi},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadPictureSize(c.bytes), std::nullopt) << c.name;
    }
}

TEST(PictureInfo, EveryTruncationIsRefusedNotOverread) {
    // The header ends with the IHDR size for PNG and with the frame segment for JPEG; every shorter
    // prefix must be refused (ASan catches a read past the span).
    const struct {
        const char* name;
        Bytes bytes;
        std::size_t headerEnd;
    } cases[] = {
        {"png", Png(100, 50), 24},
        {"jpeg", Jpeg(0xC0, 100, 50), 2 + 18 + 6 + 4 + 11},
    };
    for (const auto& c : cases) {
        for (std::size_t n = 0; n < c.headerEnd; ++n) {
            // A copy of its own, since in a view into the full bytes a read past n would land on
            // valid memory and go unnoticed.
            const Bytes prefix(c.bytes.begin(), c.bytes.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_EQ(ReadPictureSize(prefix), std::nullopt) << c.name << " cut at " << n;
        }
        const Bytes header(c.bytes.begin(),
                           c.bytes.begin() + static_cast<std::ptrdiff_t>(c.headerEnd));
        // Exactly headerEnd bytes must be enough, which shows that the loop above stops at the
        // right place.
        EXPECT_EQ(ReadPictureSize(header), (PictureSize{100, 50})) << c.name;
    }
}

// The limit holds for each side, not for the area: 4096 x 4096 passes while 4097 x 1 does not.
TEST(PictureInfo, AllowedSizes) {
    const struct {
        PictureSize size;
        bool allowed;
    } cases[] = {
        {{1, 1}, true},     {{4096, 4096}, true}, {{4096, 1}, true},
        {{4097, 1}, false}, {{1, 4097}, false},   {{27000, 27000}, false},
        {{0, 10}, false},   {{10, 0}, false},     {{-5, 10}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(host::IsPictureSizeAllowed(c.size), c.allowed)
            << c.size.width << " x " << c.size.height;
    }
}
