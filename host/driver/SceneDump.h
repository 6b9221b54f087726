#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/gui/Button.h"
#include "host/gui/InputField.h"
#include "host/io/PreferenceStore.h"
#include "host/scene/Scene.h"

namespace host {

// What a script sees of a scene, in draw order (see GuiSystem): the labels,
// buttons and input fields that are active and enabled under a canvas.
struct SceneDump {
    struct ButtonInfo {
        std::string text;  // the first label text inside the button ("" if none)
        // Interactable and taking the pointer (not in a panel still fading in).
        bool interactable = false;
    };
    struct FieldInfo {
        std::string text;
        bool focused = false;
    };

    std::vector<std::string> panels;
    std::vector<std::string> texts;  // every non-empty label, as shown (markup removed)
    std::vector<ButtonInfo> buttons;
    std::vector<FieldInfo> fields;
    // The text of the item with the keyboard focus; none: null.
    std::optional<std::string> focus;

    static SceneDump Of(Scene& scene, std::vector<std::string> panelNames);

    // One line: {"panels": [...], "texts": [...], "buttons": [{"text": ...,
    // "interactable": ...}], "fields": [{"text": ..., "focused": ...}],
    // "focus": ... or null}
    std::string ToJsonLine() const;
};

// The preference store as one JSON object line, keys in order.
std::string PreferencesJsonLine(const PreferenceStore& store);

// The first active, non-empty label text inside `object` (depth first), as shown.
std::string FirstLabelText(const Object& object);

// The topmost button (last in draw order) that is active, enabled, under no
// fully transparent group, reached by a tap somewhere on the screen
// (GuiSystem::TapPointOf), and whose subtree holds an active label showing
// exactly `text`.
Button* FindVisibleButton(Scene& scene, std::string_view text);

// The first such input field that is interactable.
InputField* FindVisibleField(Scene& scene);

// The centre of a rectangle in scene space (pixels).
Vector2 CentreOf(const RectTransform& rect);

}  // namespace host
