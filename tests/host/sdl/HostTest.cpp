/*
 * Drives a headless host the way an application loop does and checks what reaches the scene, the
 * screen and SDL's text input. RunFrame forces one frame of a fixed step, while Step takes the
 * longest time it may wait, draws when there is a reason to and returns false once the loop should
 * end. Events go in either straight through HandleEvent or through SDL's own queue, which Step
 * reads. The continuation tests measure real time, so they accept a range and give up after two
 * seconds.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "SdlFixture.h"
#include "host/gui/Button.h"
#include "host/gui/InputField.h"
#include "host/gui/Text.h"
#include "host/sdl/ScreenMetrics.h"

namespace {

struct HostTest : SdlFixture {};

TEST(ScreenMetricsTest, DensityFallsBackWhenTheDisplayHasNone) {
    using host::sdl::SaneDpi;
    const float fallback = host::sdl::ScreenMetrics::DEFAULT_DPI;
    // The flag decides first: 96 is a plausible density but is dropped when the flag is false.
    // With the flag true the value itself must still be plausible, so 0 and 5000 fall back and 326
    // passes unchanged.
    EXPECT_EQ(SaneDpi(96, false), fallback);
    EXPECT_EQ(SaneDpi(0, true), fallback);
    EXPECT_EQ(SaneDpi(5000, true), fallback);
    EXPECT_EQ(SaneDpi(326, true), 326);
}

TEST_F(HostTest, SceneGetsTheScreenAndDefaultDensity) {
    EXPECT_EQ(scene.ScreenSize(), host::Vector2(200, 200));
    EXPECT_EQ(scene.ScreenDpi(), host::sdl::ScreenMetrics::DEFAULT_DPI);
}

struct DenseHostTest : SdlFixture {
    // Both sides are twice the reference size (1080 / 540 and 1920 / 960), so the scale is 2
    // whichever side it is taken from.
    DenseHostTest() : SdlFixture(1080, 1920, 540, 960) {}
};

TEST_F(DenseHostTest, CanvasScalesToTheScreenAndTextIsMeasuredAtDrawnSize) {
    host->RunFrame(host::Scene::FIXED_STEP);
    EXPECT_EQ(canvasObject->GetComponent<host::Canvas>()->ScaleFactor(), 2);
    EXPECT_EQ(host->Metrics()->PixelsPerUnit(), 2);
    // A canvas made later is scaled in its first frame.
    host::Object& other = scene.CreateObject("Overlay");
    auto& overlay = other.AddComponent<host::Canvas>();
    host->RunFrame(host::Scene::FIXED_STEP);
    EXPECT_EQ(overlay.ScaleFactor(), 2);
    // 100 x 50 units are 200 x 100 pixels.
    ColorBox("Box", nullptr, {0, 0}, {100, 50}, host::Color::Red());
    const auto frame = Frame();
    // The box fills columns 0..199 and rows 1820..1919, since window rows count down from the top.
    // The three points are its last column, the first column beyond it and the row just above it.
    EXPECT_EQ(PixelAt(*frame, 199, 1919), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(*frame, 200, 1919), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(*frame, 100, 1819), (Rgb{255, 255, 255}));
}

TEST_F(HostTest, FocusedFieldStartsTextInputAndLosingItStops) {
    host::Object& fieldObject = Box("Field", nullptr, {10, 10}, {180, 40});
    fieldObject.AddComponent<host::Image>();
    auto& field = fieldObject.AddComponent<host::InputField>();
    host::Object& textObject = Box("Text", &fieldObject, {0, 0}, {180, 40});
    field.textComponent = &textObject.AddComponent<host::Text>();
    host->RunFrame(host::Scene::FIXED_STEP);
    EXPECT_FALSE(host->TextInputActive());
    EXPECT_FALSE(SDL_IsTextInputActive());

    // A tap on the field, through the real event path.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 50;
    // Row 170 from the top is 30 up from the bottom, inside the field's 10..50; column 50 lies
    // inside its 10..190.
    press.button.y = 170;
    host->HandleEvent(press);
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    host->HandleEvent(release);
    // HandleEvent only hands the input over; focus and the text input that follows from it are
    // checked after a frame has processed the tap.
    host->RunFrame(host::Scene::FIXED_STEP);
    ASSERT_TRUE(field.IsFocused());
    EXPECT_TRUE(host->TextInputActive());
    EXPECT_TRUE(SDL_IsTextInputActive());

    // A phone keyboard composes a word before it commits it.
    SDL_Event composing{};
    composing.type = SDL_TEXTEDITING;
    std::strcpy(composing.edit.text, "Ann");
    host->HandleEvent(composing);
    host->RunFrame(host::Scene::FIXED_STEP);
    // The composed word is shown in the text component but is not yet part of the field's value.
    EXPECT_EQ(field.textComponent->GetText(), "Ann");
    EXPECT_EQ(field.GetText(), "");

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "Anna");
    host->HandleEvent(typed);
    host->RunFrame(host::Scene::FIXED_STEP);
    // The committed text replaces the composition: "Ann" followed by "Anna" gives "Anna", not
    // "AnnAnna".
    EXPECT_EQ(field.GetText(), "Anna");
    EXPECT_EQ(field.textComponent->GetText(), "Anna");

    // Deactivating the object takes the focus away without a tap elsewhere, and SDL's text input
    // must stop with it, or a phone's keyboard would stay up.
    fieldObject.SetActive(false);
    host->RunFrame(host::Scene::FIXED_STEP);
    EXPECT_FALSE(host->TextInputActive());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(HostTest, IdleSceneDrawsNoFramesUntilSomethingChanges) {
    ColorBox("Box", nullptr, {10, 10}, {50, 50}, host::Color::Red());
    ASSERT_TRUE(host->Step(0.0));  // the first frame
    // Counted after the first frame, so whatever is added later was drawn for a new reason.
    const std::size_t drawn = host->FramesDrawn();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(host->Step(0.01));
    EXPECT_EQ(host->FramesDrawn(), drawn);

    // An event wakes it: a key press, then frames while the key is held.
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_ESCAPE;
    // SDL copies the event into its queue, so the local may be reused or go out of scope
    // afterwards.
    SDL_PushEvent(&down);
    host->Step(0.01);
    EXPECT_EQ(host->FramesDrawn(), drawn + 1);
    host->Step(0.01);
    EXPECT_EQ(host->FramesDrawn(), drawn + 2) << "a held key keeps frames coming";
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    SDL_PushEvent(&up);
    host->Step(0.01);
    // The count is taken after the step that handles the release, so that step may draw or not;
    // what is pinned is that the steps after it add nothing.
    const std::size_t released = host->FramesDrawn();
    host->Step(0.01);
    host->Step(0.01);
    EXPECT_EQ(host->FramesDrawn(), released);
}

TEST_F(HostTest, TimedContinuationComesDueWhileIdle) {
    host::Image& box = ColorBox("Box", nullptr, {10, 10}, {50, 50}, host::Color::Red());
    host->Step(0.0);
    bool ran = false;
    box.RunAfter(0.2, [&] { ran = true; });
    const auto start = std::chrono::steady_clock::now();
    // The two-second limit turns a continuation that never runs into a failure instead of a hang.
    // Step may wait up to a full second here, so finishing below 0.6 s shows that the wait was cut
    // short for the due time.
    while (!ran && std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
        host->Step(1.0);
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(ran);
    // The clock starts just after RunAfter, so the measured time can fall slightly short of 0.2 s;
    // hence the 10 ms of slack.
    EXPECT_GE(waited, 0.19);
    EXPECT_LT(waited, 0.6) << "app time must catch up with an idle wait";
}

// The browser's loop never waits inside Step: it calls Step(0) when the
// page's timer wakes it, or when input came. A continuation must still come
// due on time then, with no frames drawn while the screen waits for it.
TEST_F(HostTest, TimedContinuationComesDueWithZeroWaitSteps) {
    host::Image& box = ColorBox("Box", nullptr, {10, 10}, {50, 50}, host::Color::Red());
    host->Step(0.0);
    bool ran = false;
    box.RunAfter(0.2, [&] { ran = true; });
    // Lets any frame still owed be drawn before the count is taken.
    host->Step(0.0);  // the frame that scheduled nothing new
    const std::size_t drawn = host->FramesDrawn();
    const auto start = std::chrono::steady_clock::now();
    while (!ran && std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
        host->Step(0.0);
        // Checked after Step because the step that runs the continuation also draws a frame, which
        // would break the equality.
        if (!ran) {
            EXPECT_EQ(host->FramesDrawn(), drawn) << "a waiting screen draws nothing";
        }
        // Plays the part of the time between two wakes of the page; the host itself does not wait
        // in a zero-wait step.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(ran) << "a zero-wait step never ran the due continuation";
    EXPECT_GE(waited, 0.19);
    EXPECT_LT(waited, 0.6);
    // The whole wait costs exactly one frame, the one that ran the continuation.
    EXPECT_EQ(host->FramesDrawn(), drawn + 1);
}

// A loop that wakes more often than the scene's timer (a short maxWait)
// reaches it on time too: the wait counts from the last frame, not anew at
// every step.
TEST_F(HostTest, ShortWaitsAddUpToTheContinuationsDueTime) {
    host::Image& box = ColorBox("Box", nullptr, {10, 10}, {50, 50}, host::Color::Red());
    host->Step(0.0);
    bool ran = false;
    box.RunAfter(0.2, [&] { ran = true; });
    const auto start = std::chrono::steady_clock::now();
    // No single step waits long enough: at 0.05 s each it takes about four to make up 0.2 s.
    while (!ran && std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
        host->Step(0.05);
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(ran);
    EXPECT_GE(waited, 0.19);
    EXPECT_LT(waited, 0.6);
}

TEST_F(HostTest, CloseRequestEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The false return is what stops a caller's loop, and QuitRequested still tells the reason
    // afterwards.
    EXPECT_FALSE(host->Step(0.01));
    EXPECT_TRUE(host->QuitRequested());
}

}  // namespace
