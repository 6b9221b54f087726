/*
 * Checks that a picture asked for without its extension is read from disk, decoded once while
 * someone holds it, and reported as a warning when it cannot be loaded.
 */
#include <filesystem>
#include <fstream>

#include "GuiFixture.h"
#include "host/io/Resources.h"

using namespace host;

TEST_F(GuiFixture, PicturesAreDecodedOnceWhileHeldAndMissingOnesAreWarnings) {
    const auto root = std::filesystem::temp_directory_path() / "gui-picture-test";
    std::filesystem::create_directories(root / "Pictures");
    std::ofstream(root / "Pictures" / "kaart.png", std::ios::binary) << "not really a png";
    Resources resources(root);

    LogCapture log;
    EXPECT_EQ(Gui().LoadPicture(resources, "Pictures\\kaart"), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u) << "no decoder";

    int decodes = 0;
    std::string seenBytes;
    // The decoder hands back a fixed 4 x 2 texture whatever it is given, so the file needs no real
    // image data; the counter and the saved bytes show when it ran and on what.
    Gui().SetPictureDecoder([&](std::string_view bytes, std::string_view) {
        ++decodes;
        seenBytes = std::string(bytes);
        return Texture::Solid(4, 2, Color::White());
    });
    auto first = Gui().LoadPicture(resources, "Pictures\\kaart");
    auto again = Gui().LoadPicture(resources, "Pictures\\kaart");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(decodes, 1);
    EXPECT_EQ(seenBytes, "not really a png");
    EXPECT_EQ(first->Width(), 4);

    // Both handles have to go, since either one alone would keep the picture held and the next
    // load would not decode again.
    first.reset();
    again.reset();
    Gui().LoadPicture(resources, "Pictures\\kaart");
    EXPECT_EQ(decodes, 2) << "released pictures are not kept";

    log.Clear();
    EXPECT_EQ(Gui().LoadPicture(resources, "Pictures\\nothing"), nullptr);
    EXPECT_EQ(Gui().LoadPicture(resources, "..\\outside"), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
    std::filesystem::remove_all(root);
}
