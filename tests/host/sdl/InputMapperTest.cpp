/*
 * Feeds hand-made SDL events to an InputMapper and checks the engine events and key state that
 * come out. The mapper writes into an InputState, and Feed closes each batch with BeginFrame, so
 * one call to Feed stands for one frame of input. Held keys, the mouse position, the composition
 * and the typing mode last from one batch to the next, and several tests rely on that. The helper
 * functions start from a zeroed event and fill in the fields a test needs.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/sdl/InputMapper.h"

namespace {

using host::InputEvent;
using host::Key;
using host::Vector2;
using Kind = host::InputEvent::Kind;

// A window of 100 x 200 points drawn at 200 x 400 pixels (a dense screen).
struct InputMapperTest : ::testing::Test {
    // Has to stay above the mapper, which is built from it: members are constructed in the order
    // they are declared.
    host::InputState input;
    host::sdl::InputMapper mapper{input};

    // Window points first, then pixels: positions are doubled on their way to the scene.
    InputMapperTest() { mapper.SetGeometry({100, 200}, {200, 400}); }

    // BeginFrame makes the collected input the current frame's, which WentDown, TypedText and
    // Events then describe. The events are returned as a copy, so a test can keep them across a
    // later Feed.
    std::vector<InputEvent> Feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events) mapper.Handle(e);
        input.BeginFrame();
        return input.Events();
    }
};

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the type decides which member is filled; motion and button events
    // keep their coordinates in different ones.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// SDL gives touch positions as fractions of the window from 0 to 1, not as points. The default ids
// just have to match between the events of one finger.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 7, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    e.tfinger.touchId = touch;
    return e;
}

// The modifiers stay zero, so a test that needs Shift sets them itself.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Wheel(float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // SDL carries the scroll amount both as a fraction and as whole steps; filling both keeps the
    // event consistent.
    e.wheel.preciseY = y;
    e.wheel.y = int(y);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}

SDL_Event Text(Uint32 type, const char* utf8) {
    SDL_Event e{};
    e.type = type;
    // Copying at most size - 1 bytes into the zeroed event keeps the text terminated even when it
    // is cut.
    if (type == SDL_TEXTINPUT)
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    else
        std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
    return e;
}

TEST_F(InputMapperTest, MouseBecomesThePointerInScenePixels) {
    // Six events go in and three come out: movement without a held button and the right button
    // yield nothing. Positions are doubled and y is turned round within 400 pixels, so (10, 20)
    // becomes (20, 400 - 40) = (20, 360).
    const auto events = Feed({Mouse(SDL_MOUSEMOTION, 5, 5),  // hover: nothing
                              Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEMOTION, 30, 50),
                              Mouse(SDL_MOUSEBUTTONUP, 40, 60),
                              Mouse(SDL_MOUSEMOTION, 45, 65),  // released: hover again
                              Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::PointerDown);
    EXPECT_EQ(events[0].position, Vector2(20, 360));  // y up from the bottom
    EXPECT_EQ(events[1].kind, Kind::PointerMove);
    EXPECT_EQ(events[1].position, Vector2(60, 300));
    EXPECT_EQ(events[2].kind, Kind::PointerUp);
    EXPECT_EQ(events[2].position, Vector2(80, 280));
}

TEST_F(InputMapperTest, FirstFingerIsThePointerAndMadeUpMiceAreIgnored) {
    // SDL can make mouse events from touches (SDL_TOUCH_MOUSEID) and touches from the mouse
    // (SDL_MOUSE_TOUCHID); counting either would press twice for one action. The first finger at
    // (0.25, 0.5) lands on (50, 200), and finger 8 is left out while finger 7 is down.
    const auto events =
        Feed({Finger(SDL_FINGERDOWN, 0.25f, 0.5f),
              Mouse(SDL_MOUSEBUTTONDOWN, 25, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
              Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 8),  // a second finger
              Finger(SDL_FINGERMOTION, 0.5f, 0.25f), Finger(SDL_FINGERMOTION, 0.1f, 0.1f, 8),
              Finger(SDL_FINGERUP, 0.5f, 0.25f),
              Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 9, SDL_MOUSE_TOUCHID)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::PointerDown);
    EXPECT_EQ(events[0].position, Vector2(50, 200));
    EXPECT_EQ(events[1].kind, Kind::PointerMove);
    EXPECT_EQ(events[1].position, Vector2(100, 300));
    EXPECT_EQ(events[2].kind, Kind::PointerUp);
    // The last event, a touch made from the mouse, must not count as a new press either.
    EXPECT_FALSE(mapper.PointerHeld());
}

TEST_F(InputMapperTest, WheelScrollsAtTheMouse) {
    // The hover makes no event of its own but sets the place for the wheel: (50, 100) becomes
    // (100, 400 - 200) = (100, 200).
    const auto events = Feed({Mouse(SDL_MOUSEMOTION, 50, 100), Wheel(2)});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::Wheel);
    EXPECT_EQ(events[0].delta, Vector2(0, 2));
    EXPECT_EQ(events[0].position, Vector2(100, 200));

    SDL_Event flipped = Wheel(1);
    // A flipped wheel reports its amount with the sign reversed, so the mapper turns 1 back into
    // -1.
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    const auto more = Feed({flipped});
    ASSERT_EQ(more.size(), 1u);
    EXPECT_EQ(more[0].delta, Vector2(0, -1));
}

TEST_F(InputMapperTest, KeysMapToTheEnginesKeys) {
    struct Case {
        SDL_Keycode sdl;
        // Empty for an SDL key that the engine has no key for; pressing it must produce no event.
        std::optional<Key> key;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_q, Key::Q},
        {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},       {SDLK_SPACE, Key::Space},    {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},     {SDLK_1, Key::Digit1},       {SDLK_9, Key::Digit9},
        {SDLK_KP_3, Key::Digit3},   {SDLK_0, std::nullopt},      {SDLK_a, std::nullopt},
        {SDLK_F1, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        EXPECT_EQ(host::sdl::InputMapper::MapKey(c.sdl), c.key);
        const auto events = Feed({KeyEvent(SDL_KEYDOWN, c.sdl)});
        if (!c.key) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        EXPECT_TRUE(input.WentDown(*c.key));
        EXPECT_TRUE(mapper.AnyKeyHeld());
        // Releasing the key lets the next case start with nothing held, which matters where two
        // SDL keys share one engine key, as Escape and the Android back key do.
        Feed({KeyEvent(SDL_KEYUP, c.sdl)});
        EXPECT_FALSE(input.IsKeyHeld(*c.key));
        EXPECT_FALSE(mapper.AnyKeyHeld());
    }
}

TEST_F(InputMapperTest, OnlyEditingKeysRepeat) {
    const auto events =
        Feed({KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE), KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, 1),
              KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1)});
    // Four presses give three events: Backspace, its repeat and Escape; the repeat of Escape is
    // dropped.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].key, Key::Backspace);
    EXPECT_EQ(events[2].key, Key::Escape);
}

// Q clears the app's store; typed into a field it must stay a letter.
TEST_F(InputMapperTest, WhileTypingQIsALetterNotAKey) {
    mapper.SetTyping(true);
    // SDL reports a typed letter twice, as a key press and as text, so the press is held back and
    // the text goes through.
    auto events = Feed({KeyEvent(SDL_KEYDOWN, SDLK_q), Text(SDL_TEXTINPUT, "q"),
                        KeyEvent(SDL_KEYUP, SDLK_q), KeyEvent(SDL_KEYDOWN, SDLK_RETURN)});
    EXPECT_EQ(input.TypedText(), "q");
    EXPECT_FALSE(input.WentDown(Key::Q));
    EXPECT_TRUE(input.WentDown(Key::Enter)) << "editing keys stay keys";
    // Ends the Enter press, so that the last check of AnyKeyHeld depends on Q alone.
    Feed({KeyEvent(SDL_KEYUP, SDLK_RETURN)});

    // Held down before the field took focus: its release still arrives.
    mapper.SetTyping(false);
    Feed({KeyEvent(SDL_KEYDOWN, SDLK_q)});
    EXPECT_TRUE(input.WentDown(Key::Q));
    mapper.SetTyping(true);
    // Dropping this release along with the presses would leave Q held for good.
    events = Feed({KeyEvent(SDL_KEYUP, SDLK_q)});
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(input.IsKeyHeld(Key::Q));
    EXPECT_FALSE(mapper.AnyKeyHeld());
}

TEST_F(InputMapperTest, CommittedTextIsTypedAndCompositionIsKeptAside) {
    Feed({Text(SDL_TEXTEDITING, "e")});
    EXPECT_EQ(mapper.Composition(), "e");
    EXPECT_EQ(input.TypedText(), "");
    // The two escaped bytes are one letter in UTF-8. Composing makes no event, so the two commits
    // account for both events, and the commit also clears the composition.
    const auto events = Feed({Text(SDL_TEXTEDITING, "\xC3\xA9"), Text(SDL_TEXTINPUT, "\xC3\xA9"),
                              Text(SDL_TEXTINPUT, "n")});
    // A hex escape in a literal runs on through following hex digits; n is not one, so it can
    // stand directly after it.
    EXPECT_EQ(input.TypedText(), "\xC3\xA9n");
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(mapper.Composition(), "");
}

}  // namespace

TEST_F(InputMapperTest, ShiftTabIsBackTabAndIsReleasedWhateverIsLetGoFirst) {
    SDL_Event down = KeyEvent(SDL_KEYDOWN, SDLK_TAB);
    down.key.keysym.mod = KMOD_LSHIFT;
    Feed({down});
    EXPECT_TRUE(input.WentDown(Key::BackTab));
    EXPECT_FALSE(input.IsKeyHeld(Key::Tab));
    // Shift let go first: the release carries no modifier.
    Feed({KeyEvent(SDL_KEYUP, SDLK_TAB)});
    EXPECT_FALSE(input.IsKeyHeld(Key::BackTab));
    EXPECT_FALSE(mapper.AnyKeyHeld());
}

TEST_F(InputMapperTest, SpaceAndDigitsTypeIntoAFieldInsteadOfPressing) {
    mapper.SetTyping(true);
    // The characters would come as separate text events, which are not fed here, so the frame
    // stays empty.
    EXPECT_TRUE(Feed({KeyEvent(SDL_KEYDOWN, SDLK_SPACE), KeyEvent(SDL_KEYDOWN, SDLK_2)}).empty());
    EXPECT_FALSE(mapper.AnyKeyHeld());
}
