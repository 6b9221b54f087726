/*
 * Translates one SDL event at a time into calls on the InputState it was given. Handle is the way
 * in: positions go through FromWindow or FromTouch, keys through MapKey. Mouse and finger shut
 * each other out while one is held, so the engine sees a single pointer. The held-key bits and the
 * typing flag decide which presses and releases get through. Positions are right only while
 * SetGeometry has been told the current sizes.
 */
#include "host/sdl/InputMapper.h"

#include <SDL.h>

namespace host::sdl {

namespace {

// Keys whose auto-repeat means something (erasing, moving the caret); the
// others count once per press.
bool Repeats(Key key) {
    return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
}

// Keys that also type a character into a focused field.
bool TypesCharacter(Key key) {
    return key == Key::Q || key == Key::Space || IsDigitKey(key);
}

}  // namespace

// A size that is not positive in both directions is ignored and the last good one kept, so
// FromWindow never divides by zero.
void InputMapper::SetGeometry(Vector2 windowPoints, Vector2 drawablePixels) {
    if (windowPoints.x > 0 && windowPoints.y > 0) windowSize = windowPoints;
    if (drawablePixels.x > 0 && drawablePixels.y > 0) pixelSize = drawablePixels;
}

// Scales to pixels first and flips y after, since the flip needs the height in pixels. With a 540
// by 960 window and 1080 by 1920 pixels, a click at 100,200 becomes 200,1520.
Vector2 InputMapper::FromWindow(float x, float y) const {
    const float px = x * pixelSize.x / windowSize.x;
    const float py = y * pixelSize.y / windowSize.y;
    return {px, pixelSize.y - py};
}

Vector2 InputMapper::FromTouch(float x, float y) const {
    // Finger positions are fractions of the window.
    return {x * pixelSize.x, pixelSize.y - y * pixelSize.y};
}

std::optional<Key> InputMapper::MapKey(std::int32_t sdlKey) {
    switch (sdlKey) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_q:
            return Key::Q;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            break;
    }
    // Relies on the nine digit keys following one another in both enums: SDLK_3 is Digit1 plus 2.
    // Zero has no engine key.
    if (sdlKey >= SDLK_1 && sdlKey <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (sdlKey - SDLK_1));
    // The keypad has its own run of codes, mapped to the same digit keys.
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (sdlKey - SDLK_KP_1));
    return std::nullopt;
}

std::optional<Key> InputMapper::MapKey(std::int32_t sdlKey, std::uint16_t modifiers) {
    const std::optional<Key> key = MapKey(sdlKey);
    if (key == Key::Tab && (modifiers & KMOD_SHIFT) != 0) return Key::BackTab;
    return key;
}

// One bit per key, so the value of each Key has to stay below 32. Setting a bit twice changes
// nothing, so an auto-repeated press needs only one release.
void InputMapper::SetKeyHeld(Key key, bool held) {
    const std::uint32_t bit = 1u << static_cast<unsigned>(key);
    heldKeys = held ? heldKeys | bit : heldKeys & ~bit;
}

// The result is true only when the engine was given something. Some events return false and still
// change state here, such as the last pointer position or the composition.
bool InputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports a touch as a made-up mouse event; taking both would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            if (finger) return false;
            mouseHeld = true;
            lastPointer = FromWindow(float(event.button.x), float(event.button.y));
            input.PointerDown(lastPointer);
            return true;
        case SDL_MOUSEMOTION:
            // Hovering changes nothing on screen; only a held pointer moves
            // (drags), so a mouse passing over an idle window wakes no frame.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            // Stored before the held check, because the wheel needs the hover position too.
            lastPointer = FromWindow(float(event.motion.x), float(event.motion.y));
            if (!mouseHeld) return false;
            input.PointerMove(lastPointer);
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press that was taken: one refused because a finger was
            // down gets no release either.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseHeld)
                return false;
            mouseHeld = false;
            lastPointer = FromWindow(float(event.button.x), float(event.button.y));
            input.PointerUp(lastPointer);
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            float x = event.wheel.preciseX, y = event.wheel.preciseY;
            // SDL marks a reversed scroll direction instead of undoing it, so the sign is turned
            // back here.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                x = -x;
                y = -y;
            }
            if (x == 0 && y == 0) return false;
            // The wheel scrolls what is under the mouse; hovering does not
            // move the engine's pointer, so the position goes with it.
            input.Wheel({x, y}, lastPointer);
            return true;
        }
        case SDL_FINGERDOWN:
            // Also drops touches SDL makes up from the mouse, and a second finger while the first
            // is down.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || finger || mouseHeld) return false;
            finger = event.tfinger.fingerId;
            lastPointer = FromTouch(event.tfinger.x, event.tfinger.y);
            input.PointerDown(lastPointer);
            return true;
        case SDL_FINGERMOTION:
            if (!finger || event.tfinger.fingerId != *finger) return false;
            lastPointer = FromTouch(event.tfinger.x, event.tfinger.y);
            input.PointerMove(lastPointer);
            return true;
        case SDL_FINGERUP:
            if (!finger || event.tfinger.fingerId != *finger) return false;
            // A finger that stays down does not take over: the pointer goes on only with a new
            // touch.
            finger.reset();
            lastPointer = FromTouch(event.tfinger.x, event.tfinger.y);
            input.PointerUp(lastPointer);
            return true;
        case SDL_KEYDOWN: {
            const std::optional<Key> key = MapKey(event.key.keysym.sym, event.key.keysym.mod);
            if (!key || (event.key.repeat != 0 && !Repeats(*key))) return false;
            // The character arrives as a text event instead. The key is not marked as held, which
            // is how its release is recognised below.
            if (typing && TypesCharacter(*key)) return false;
            SetKeyHeld(*key, true);
            input.PressKey(*key);
            return true;
        }
        case SDL_KEYUP: {
            // Looked up without modifiers, since Shift may have changed since the press. If Shift
            // was pressed after Tab, BackTab is not held and plain Tab is released.
            std::optional<Key> key = MapKey(event.key.keysym.sym);
            if (!key) return false;
            // Shift may be let go before Tab: the Tab that went down is released.
            if (key == Key::Tab && (heldKeys & (1u << static_cast<unsigned>(Key::BackTab))) != 0)
                key = Key::BackTab;
            // A press that went to a field as text has no release either; one
            // from before the field took focus is released as usual.
            const bool held = (heldKeys & (1u << static_cast<unsigned>(*key))) != 0;
            if (typing && TypesCharacter(*key) && !held) return false;
            SetKeyHeld(*key, false);
            input.ReleaseKey(*key);
            return true;
        }
        case SDL_TEXTINPUT:
            // Committed text replaces what was being composed, so the old composition must not
            // stay on show.
            composition.clear();
            input.TypeText(event.text.text);
            return true;
        case SDL_TEXTEDITING:
            // Only kept for whoever reads Composition; the engine's input is untouched until the
            // text is committed.
            composition = event.edit.text;
            return false;
        default:
            return false;
    }
}

}  // namespace host::sdl
