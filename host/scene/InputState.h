#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Vector2.h"

namespace host {

// Escape doubles as the back key (Android's back button arrives as Escape).
// BackTab is Tab with Shift held.
enum class Key {
    Escape,
    Q,
    Enter,
    Backspace,
    Left,
    Right,
    Home,
    End,
    Delete,
    Tab,
    BackTab,
    Space,
    Up,
    Down,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9
};
inline constexpr std::size_t KEY_COUNT = 23;

// Digit1 to Digit9 by their number; n outside 1..9: none.
inline bool IsDigitKey(Key key) {
    return key >= Key::Digit1 && key <= Key::Digit9;
}
inline int DigitOf(Key key) {
    return static_cast<int>(key) - static_cast<int>(Key::Digit1) + 1;
}

struct InputEvent {
    enum class Kind { KeyDown, KeyUp, Text, PointerDown, PointerMove, PointerUp, Wheel };
    Kind kind = Kind::KeyDown;
    Key key = Key::Escape;  // KeyDown, KeyUp
    std::string text{};     // Text: UTF-8
    Vector2 position{};     // pointer events: scene space (pixels, y-up)
    Vector2 delta{};        // Wheel: scroll amount, positive y scrolls up
};

// The input of one frame. The SDL layer or the scripted driver feeds events
// at any time; they take effect together at the next frame's input step and
// stay readable for the whole of that frame.
class InputState {
public:
    // Feeding.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(std::string_view utf8);
    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position);
    void Wheel(Vector2 delta);
    // A wheel turned with the pointer at `position` (a mouse that moved
    // since the last frame without a button held).
    void Wheel(Vector2 delta, Vector2 position);
    bool HasPendingEvents() const { return !pending.empty(); }

    // Reading, during a frame. A key pressed and released between two frames
    // counts as held (and went down) in the next frame, so no tap is lost.
    bool IsKeyHeld(Key key) const { return heldThisFrame[Index(key)]; }
    bool WentDown(Key key) const { return downThisFrame[Index(key)]; }
    bool WentUp(Key key) const { return upThisFrame[Index(key)]; }
    // Text typed in this frame, in order.
    const std::string& TypedText() const { return typed; }
    bool IsPointerHeld() const { return pointerHeldThisFrame; }
    bool PointerWentDown() const { return pointerDown; }
    bool PointerWentUp() const { return pointerUp; }
    Vector2 PointerPosition() const { return pointerPosition; }
    Vector2 WheelDelta() const { return wheel; }
    // Every event of this frame in the order it came, for handlers that care
    // about order (a field typing and erasing in one frame).
    const std::vector<InputEvent>& Events() const { return current; }

    // Called by the scene at the start of each frame.
    void BeginFrame();

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    std::vector<InputEvent> pending;
    std::vector<InputEvent> current;
    std::array<bool, KEY_COUNT> held{};
    std::array<bool, KEY_COUNT> heldThisFrame{};
    std::array<bool, KEY_COUNT> downThisFrame{};
    std::array<bool, KEY_COUNT> upThisFrame{};
    std::string typed;
    bool pointerHeld = false;
    bool pointerHeldThisFrame = false;
    bool pointerDown = false;
    bool pointerUp = false;
    Vector2 pointerPosition;
    Vector2 wheel;
};

}  // namespace host
