/*
 * Takes a textual snapshot of a scene and finds the button or field that a command means. Both
 * jobs rest on ActiveInDrawOrder(), which lists enabled components from the bottom layer to the
 * top, so position in the list tells which one lies above. The snapshot reports what is enabled
 * even if it is covered, while the two Find functions also demand a point where a tap gets
 * through. SceneDump::Of() fills the snapshot, and ToJsonLine() writes it without touching the
 * scene again.
 */
#include "host/driver/SceneDump.h"

#include <nlohmann/json.hpp>

#include "host/gui/CanvasGroup.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/TextGraphic.h"

namespace host {

namespace {

std::string Quote(std::string_view text) {
    // Invalid UTF-8 must not stop a dump: it is replaced, not thrown over.
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

// GetComponents<T>() picks the type, while components that are switched off are dropped here, so
// callers need no Enabled() test of their own.
template <class T>
std::vector<T*> ActiveInDrawOrder(Scene& scene) {
    std::vector<T*> found;
    GuiSystem::Of(scene).VisitInDrawOrder([&](Object& o) {
        for (T* c : o.GetComponents<T>())
            if (c->Enabled()) found.push_back(c);
    });
    return found;
}

bool HoldsLabel(const Object& object, std::string_view text) {
    for (const TextGraphic* label : object.GetComponentsInChildren<TextGraphic>(false)) {
        if (!label->Enabled()) continue;
        // Either form matches, so a caller may name a button by the text on screen or by the text
        // that was set, where the two differ.
        if (label->DisplayedText() == text || label->GetText() == text) return true;
    }
    return false;
}

// Drawn, and where a tap reaches it.
bool LooksVisible(Scene& scene, const Component& component) {
    const RectTransform& rect = component.Transform();
    const Affine2D& m = rect.LocalToWorld();
    // A zero determinant means the transform flattens the rectangle to a line or a point, as a
    // scale of 0 on one axis does. Nothing is drawn then.
    if (m.a * m.d - m.b * m.c == 0) return false;
    if (CanvasGroup::EffectOn(component.GetObject()).alpha <= 0) return false;
    return GuiSystem::Of(scene).TapPointOf(component).has_value();
}

// Interactable, and not under a group that lets the pointer pass (a panel
// fading in): a tap now would act.
bool TakesTaps(const Selectable& selectable) {
    return selectable.IsInteractable() &&
           CanvasGroup::EffectOn(selectable.GetObject()).blocksRaycasts;
}

}  // namespace

Vector2 CentreOf(const RectTransform& rect) {
    // The centre is taken in local space and then transformed, so it stays the centre under
    // rotation and scaling. The result is in y-up scene space.
    return rect.TransformPoint(rect.LocalRect().Center());
}

std::string FirstLabelText(const Object& object) {
    for (const TextGraphic* label : object.GetComponentsInChildren<TextGraphic>(false)) {
        if (!label->Enabled()) continue;
        // A blank label is passed over, so a later one can still give the name. The result is
        // empty when no enabled label shows anything.
        std::string shown = label->DisplayedText();
        if (!shown.empty()) return shown;
    }
    return {};
}

SceneDump SceneDump::Of(Scene& scene, std::vector<std::string> panelNames) {
    SceneDump dump;
    dump.panels = std::move(panelNames);
    for (const TextGraphic* label : ActiveInDrawOrder<TextGraphic>(scene)) {
        std::string shown = label->DisplayedText();
        if (!shown.empty()) dump.texts.push_back(std::move(shown));
    }
    for (const Button* button : ActiveInDrawOrder<Button>(scene))
        dump.buttons.push_back({FirstLabelText(button->GetObject()), TakesTaps(*button)});
    for (const InputField* field : ActiveInDrawOrder<InputField>(scene))
        dump.fields.push_back({field->GetText(), field->IsFocused()});
    // Without a current selection `focus` stays unset and prints as null. A focused control
    // without a label prints as "" instead, so the two cases can be told apart.
    if (const Selectable* focused = GuiSystem::Of(scene).Keyboard().Current())
        dump.focus = FirstLabelText(focused->GetObject());
    return dump;
}

std::string SceneDump::ToJsonLine() const {
    std::string line = "{\"panels\": [";
    for (std::size_t i = 0; i < panels.size(); ++i) line += (i ? ", " : "") + Quote(panels[i]);
    line += "], \"texts\": [";
    for (std::size_t i = 0; i < texts.size(); ++i) line += (i ? ", " : "") + Quote(texts[i]);
    line += "], \"buttons\": [";
    for (std::size_t i = 0; i < buttons.size(); ++i)
        line += std::string(i ? ", " : "") + "{\"text\": " + Quote(buttons[i].text) +
                ", \"interactable\": " + Bool(buttons[i].interactable) + "}";
    line += "], \"fields\": [";
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += std::string(i ? ", " : "") + "{\"text\": " + Quote(fields[i].text) +
                ", \"focused\": " + Bool(fields[i].focused) + "}";
    line += "], \"focus\": " + (focus ? Quote(*focus) : std::string("null")) + "}";
    return line;
}

std::string PreferencesJsonLine(const PreferenceStore& store) {
    std::string line = "{";
    bool first = true;
    // Values are written as JSON strings, whatever they hold, in the order the store lists them.
    // An empty store gives {}.
    for (const auto& [key, value] : store.Values()) {
        line += (first ? "" : ", ") + Quote(key) + ": " + Quote(value);
        first = false;
    }
    return line + "}";
}

Button* FindVisibleButton(Scene& scene, std::string_view text) {
    Button* topmost = nullptr;
    // Later matches overwrite earlier ones, so of two buttons with the same text the one drawn on
    // top wins.
    for (Button* button : ActiveInDrawOrder<Button>(scene))
        if (HoldsLabel(button->GetObject(), text) && LooksVisible(scene, *button)) topmost = button;
    return topmost;
}

InputField* FindVisibleField(Scene& scene) {
    // Unlike the button search, this stops at the first match, the lowest in draw order.
    for (InputField* field : ActiveInDrawOrder<InputField>(scene))
        if (field->IsInteractable() && LooksVisible(scene, *field)) return field;
    return nullptr;
}

}  // namespace host
