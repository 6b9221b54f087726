/*
 * Queues input events as they arrive and turns them into one frame's state. The feeding methods
 * only append to `pending`; BeginFrame takes the queue and replays it in order. `held` and
 * `pointerHeld` carry over between frames, while the down, up, text and wheel results are rebuilt
 * each time.
 */
#include "host/scene/InputState.h"

namespace host {

void InputState::PressKey(Key key) {
    pending.push_back({.kind = InputEvent::Kind::KeyDown, .key = key});
}

void InputState::ReleaseKey(Key key) {
    pending.push_back({.kind = InputEvent::Kind::KeyUp, .key = key});
}

void InputState::TypeText(std::string_view utf8) {
    if (utf8.empty()) return;
    pending.push_back({.kind = InputEvent::Kind::Text, .text = std::string(utf8)});
}

void InputState::PointerDown(Vector2 position) {
    pending.push_back({.kind = InputEvent::Kind::PointerDown, .position = position});
}

void InputState::PointerMove(Vector2 position) {
    pending.push_back({.kind = InputEvent::Kind::PointerMove, .position = position});
}

void InputState::PointerUp(Vector2 position) {
    pending.push_back({.kind = InputEvent::Kind::PointerUp, .position = position});
}

void InputState::Wheel(Vector2 delta) {
    // Uses the position as of the last BeginFrame; moves still queued do not count.
    Wheel(delta, pointerPosition);
}

void InputState::Wheel(Vector2 delta, Vector2 position) {
    pending.push_back({.kind = InputEvent::Kind::Wheel, .position = position, .delta = delta});
}

void InputState::BeginFrame() {
    current = std::move(pending);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before new events
    // arrive.
    pending.clear();
    downThisFrame.fill(false);
    upThisFrame.fill(false);
    typed.clear();
    pointerDown = pointerUp = false;
    wheel = {};
    bool pointerPressedNow = false;
    for (const InputEvent& e : current) {
        switch (e.kind) {
            case InputEvent::Kind::KeyDown:
                // Only a change from released to held counts, so key repeats do not report another
                // press.
                if (!held[Index(e.key)]) downThisFrame[Index(e.key)] = true;
                held[Index(e.key)] = true;
                break;
            case InputEvent::Kind::KeyUp:
                if (held[Index(e.key)]) upThisFrame[Index(e.key)] = true;
                held[Index(e.key)] = false;
                break;
            case InputEvent::Kind::Text:
                typed += e.text;
                break;
            case InputEvent::Kind::PointerDown:
                // Once set in a frame this stays set: a second press while held keeps the earlier
                // true.
                pointerDown = !pointerHeld || pointerDown;
                pointerPressedNow = true;
                pointerHeld = true;
                pointerPosition = e.position;
                break;
            case InputEvent::Kind::PointerMove:
                pointerPosition = e.position;
                break;
            case InputEvent::Kind::PointerUp:
                if (pointerHeld) pointerUp = true;
                pointerHeld = false;
                pointerPosition = e.position;
                break;
            case InputEvent::Kind::Wheel:
                wheel += e.delta;
                break;
        }
    }
    // For a tap within one frame, `held` ends false but `downThisFrame` is true, so the key reads
    // as held now and as released in the next frame.
    for (std::size_t i = 0; i < KEY_COUNT; ++i) heldThisFrame[i] = held[i] || downThisFrame[i];
    // The pointer follows the same rule, through a local flag that any press in this frame sets.
    pointerHeldThisFrame = pointerHeld || pointerPressedNow;
}

}  // namespace host
