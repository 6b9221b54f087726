#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/core/Vector2.h"
#include "host/scene/InputState.h"

union SDL_Event;

namespace host::sdl {

// Turns SDL events into the engine's input:
// - the left mouse button and the first finger on the screen become the
//   pointer (press, move while held, release); a finger wins over the mouse
//   SDL makes up from it;
// - the wheel scrolls at the pointer (positive y scrolls up);
// - Escape and Android's back key (AC_BACK) are the back key; Q, Enter (and
//   the keypad's), Backspace and the caret keys map to their own;
// - committed text input is typed text; text still being composed by an
//   input method is kept as the composition (the host shows it in the
//   focused field);
// - while a field takes text, a key that types a character (Q) is that
//   character only: typing "aquarium" into an answer presses no Q key.
// Window coordinates (points, y down) become scene space (pixels, y up)
// through the window and drawable sizes, so high-density screens hit right.
class InputMapper {
public:
    explicit InputMapper(InputState& input) : input(input) {}

    // The window's size in points (mouse coordinates) and its drawable size
    // in pixels (the scene's screen).
    void SetGeometry(Vector2 windowPoints, Vector2 drawablePixels);

    // True when the event was input for the engine.
    bool Handle(const SDL_Event& event);

    // Whether a field takes text now (the host starts SDL's text input then).
    void SetTyping(bool typing) { this->typing = typing; }

    // Whether a mapped key is down now (the loop keeps running frames, since
    // the engine answers "held" per frame).
    bool AnyKeyHeld() const { return heldKeys != 0; }
    bool PointerHeld() const { return mouseHeld || finger.has_value(); }
    const std::string& Composition() const { return composition; }

    // The engine key for an SDL key code, if it has one.
    static std::optional<Key> MapKey(std::int32_t sdlKey);
    // With the modifiers held (Shift turns Tab into BackTab).
    static std::optional<Key> MapKey(std::int32_t sdlKey, std::uint16_t modifiers);

private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromTouch(float x, float y) const;
    void SetKeyHeld(Key key, bool held);

    InputState& input;
    Vector2 windowSize{540, 960};
    Vector2 pixelSize{540, 960};
    bool mouseHeld = false;
    std::optional<std::int64_t> finger;
    Vector2 lastPointer;
    std::uint32_t heldKeys = 0;
    bool typing = false;
    std::string composition;
};

}  // namespace host::sdl
