/*
 * Checks how font files are chosen and how text is measured with them. File sets come from the
 * built-in default, an environment variable or a given path; a font library opens faces from such
 * a set, and the metrics object asks it for widths and heights in canvas units. The measuring
 * tests compare those units with raw pixel sizes from SDL_ttf, since layout and drawing must agree
 * on where a line ends.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/core/Log.h"
#include "host/gui/TextLayout.h"
#include "host/sdl/FontLibrary.h"
#include "host/sdl/SdlSession.h"
#include "host/sdl/TtfFontMetrics.h"

namespace {

struct FontTest : ::testing::Test {
    // Declared before the font library, so it is built first and destroyed last.
    host::sdl::SdlSession session{true};
    std::shared_ptr<host::sdl::FontLibrary> fonts =
        std::make_shared<host::sdl::FontLibrary>(host::sdl::FontFiles::DejaVuSans());
};

TEST_F(FontTest, DejaVuHasAFileForEveryStyle) {
    const auto files = host::sdl::FontFiles::DejaVuSans();
    EXPECT_EQ(files.regular.filename(), "DejaVuSans.ttf");
    // Stops the test here if a style is absent, because the optionals are dereferenced below.
    ASSERT_TRUE(files.bold && files.italic && files.boldItalic);
    EXPECT_EQ(files.bold->filename(), "DejaVuSans-Bold.ttf");
    EXPECT_EQ(files.boldItalic->filename(), "DejaVuSans-BoldOblique.ttf");
    EXPECT_NE(fonts->Get(14, {true, true}), nullptr);
}

TEST_F(FontTest, EnvironmentPointsAtAnotherFont) {
    ::setenv("SOME_APP_FONT", "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", 1);
    // The variable names only the regular file; the italic one is found from that name.
    const auto files = host::sdl::FontFiles::FromEnvironment("SOME_APP_FONT");
    // Without a variable the environment is not read.
    const auto unnamed = host::sdl::FontFiles::FromEnvironment("");
    ::unsetenv("SOME_APP_FONT");
    EXPECT_EQ(unnamed.regular.filename(), "DejaVuSans.ttf");
    EXPECT_EQ(files.regular.filename(), "DejaVuSerif.ttf");
    EXPECT_EQ(files.italic->filename(), "DejaVuSerif-Italic.ttf");
    // The variable has been removed by now, so the same call falls back to the default font.
    EXPECT_EQ(host::sdl::FontFiles::FromEnvironment("SOME_APP_FONT").regular.filename(),
              "DejaVuSans.ttf");
}

TEST_F(FontTest, AMissingFontIsOneErrorAndMeasuresNothing) {
    host::LogCapture capture;
    auto missing = std::make_shared<host::sdl::FontLibrary>(
        host::sdl::FontFiles::Beside("/nonexistent/Font.ttf"));
    host::sdl::TtfFontMetrics metrics(missing);
    // Two sizes and two styles are asked for, yet the log must hold a single error, so the failure
    // is not reported again for each measurement.
    EXPECT_EQ(metrics.MeasureWidth("tekst", 14, {}), 0);
    EXPECT_EQ(metrics.MeasureWidth("meer", 20, {true, false}), 0);
    // A line keeps some height without a font, so layout does not collapse to nothing.
    EXPECT_GT(metrics.LineHeight(14), 0);
    EXPECT_EQ(capture.Messages(host::LogLevel::Error).size(), 1u);
}

TEST_F(FontTest, WidthsFollowTheFace) {
    host::sdl::TtfFontMetrics metrics(fonts);
    EXPECT_EQ(metrics.MeasureWidth("", 14, {}), 0);
    EXPECT_GT(metrics.MeasureWidth("WWW", 14, {}), metrics.MeasureWidth("iii", 14, {}));
    EXPECT_GT(metrics.MeasureWidth("tekst", 14, {true, false}),
              metrics.MeasureWidth("tekst", 14, {}));
    // SDL_ttf alone would measure the line break as one long line.
    EXPECT_EQ(host::sdl::MeasurePixels(*fonts, "ab\nlonger line", 14, {}),
              host::sdl::MeasurePixels(*fonts, "longer line", 14, {}));
}

TEST_F(FontTest, MeasuresAtTheDrawnPixelSize) {
    // At a canvas scale of 1.5 a 14-unit label is drawn at 21 pixels: its
    // width in units must be the 21-pixel width / 1.5, or a label sized to
    // its preferred width would wrap (or overflow) once drawn.
    host::sdl::TtfFontMetrics scaled(fonts, 1.5f);
    const std::string text = "Aardrijkskunde en geschiedenis";
    // 14 units x 1.5 = 21 pixels, the size at which the face is really opened.
    const float drawn = float(host::sdl::MeasurePixels(*fonts, text, 21, {}));
    EXPECT_FLOAT_EQ(scaled.MeasureWidth(text, 14, {}) * 1.5f, drawn);
    TTF_Font* face = fonts->Get(21, {});
    EXPECT_FLOAT_EQ(scaled.LineHeight(14) * 1.5f, float(TTF_FontLineSkip(face)));
    EXPECT_FLOAT_EQ(scaled.Ascent(14) * 1.5f, float(TTF_FontAscent(face)));

    const std::vector<host::TextSpan> spans{{text, 14, {}, std::nullopt}};
    // Laid out with no limit, then again with exactly the width that came back. If that width were
    // even slightly too small, the last word would move to a second line.
    const float preferred = host::LayOutText(spans, scaled, std::nullopt).width;
    EXPECT_EQ(host::LayOutText(spans, scaled, preferred).lines.size(), 1u);
}

}  // namespace
