#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/Vector2.h"
#include "host/scene/Scene.h"

namespace host {

// Where the active labels and buttons of a scene lie on the screen, and
// whether a reader can see each label whole and a finger reach each button.
// Rectangles are screen pixels from the top-left.
//
// A label is clipped when its laid-out lines do not fit its own rectangle,
// or when part of its lines is hidden: by a mask, the screen edge, or a
// graphic drawn over it. Lying outside a scroll view's viewport along the
// axis it scrolls does not count, since scrolling brings it into view: the
// label is judged as if scrolled there.
//
// A button is reachable when a tap acts on it: `tap` is the point where it
// does (GuiSystem::TapPointOf, the hit-test every tap and click goes
// through), none when no point does.
struct LayoutReport {
    struct LabelInfo {
        std::string text;
        Rect rect;
        bool clipped = false;
        bool heading = false;    // marked so (Semantics)
        bool ofControl = false;  // a button's or a field's own label
        std::size_t order = 0;   // of its object among everything drawn
    };
    struct ButtonInfo {
        std::string text;
        Rect rect;
        bool interactable = false;
        bool reachable = false;
        std::optional<Vector2> tap;  // screen pixels from the top-left
        std::size_t order = 0;
        bool keyboardFocus = false;  // the keyboard's ring is on it
    };

    struct FieldInfo {
        std::string label;  // what its placeholder says
        std::string text;
        Rect rect;
        bool focused = false;
        std::size_t order = 0;
    };
    struct PictureInfo {
        std::string description;
        Rect rect;
        std::size_t order = 0;
    };

    Vector2 size;
    std::vector<LabelInfo> labels;  // in draw order, non-empty texts only
    std::vector<ButtonInfo> buttons;
    // Not in the JSON line: for the browser's copy of the screen.
    std::vector<FieldInfo> fields;
    std::vector<PictureInfo> pictures;

    static LayoutReport Of(Scene& scene);

    // {"size": [w, h], "labels": [{"text": ..., "rect": [x, y, w, h],
    // "clipped": bool}], "buttons": [{"text": ..., "rect": [x, y, w, h],
    // "interactable": bool, "reachable": bool, "tap": [x, y] or null}]}
    std::string ToJsonLine() const;
};

}  // namespace host
