#pragma once

#include "host/core/Vector2.h"

namespace host {

// A pointer event as handlers get it, in scene space (pixels, y up).
struct PointerEvent {
    Vector2 position;       // now
    Vector2 pressPosition;  // where the pointer went down
    Vector2 delta;          // since the previous event of this press
};

// Input callbacks of UI components. GuiSystem hit-tests the topmost raycast
// target under the pointer and gives each event to the nearest active,
// enabled component above it (the target's own object first) that
// implements the interface.

// Press and click: Button, InputField.
class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void HandlePointerDown(const PointerEvent&) {}
    // The press ends: released, or taken over by a drag.
    virtual void HandlePointerUp(const PointerEvent&) {}
    // Released over the same handler that was pressed, without a drag.
    virtual void HandlePointerClick(const PointerEvent&) {}
};

// Dragging: ScrollRect. A drag begins once the pointer has moved
// DRAG_THRESHOLD pixels from where it went down; the press handler then
// gets its HandlePointerUp and no click. HandleDrag gets the move in
// `delta` (the first one: all of it since the press) and returns the part it
// could not use (at the end of its range), which goes on to the next handler
// above it, begun when the first such move reaches it. Every handler begun
// gets HandleEndDrag when the pointer is released.
class PointerDragHandler {
public:
    static constexpr float DRAG_THRESHOLD = 10;

    virtual ~PointerDragHandler() = default;
    virtual void HandleBeginDrag(const PointerEvent&) {}
    virtual Vector2 HandleDrag(const PointerEvent& event) = 0;
    virtual void HandleEndDrag(const PointerEvent&) {}
};

// The mouse wheel over it: ScrollRect. `wheel` > 0 in y scrolls up. Returns
// the part of `wheel` it could not use (at the end of its range), which goes
// on to the next handler above it.
class PointerScrollHandler {
public:
    virtual ~PointerScrollHandler() = default;
    virtual Vector2 HandleScroll(const PointerEvent& event, Vector2 wheel) = 0;
};

}  // namespace host
