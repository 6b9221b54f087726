#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/core/Event.h"
#include "host/gui/Selectable.h"
#include "host/gui/TextGraphic.h"
#include "host/scene/InputState.h"

namespace host {

// A single-line text field. It takes the focus when pressed (or by Select)
// while interactable; then typed text goes in at the caret and Backspace,
// Delete, Left, Right, Home and End edit and move it. Every edit raises
// OnValueChanged with the whole text; Enter raises OnSubmit with it and ends
// the focus. A field that stops being interactable, active or enabled loses
// the focus. Line breaks and other control characters are never taken in.
//
// textComponent shows the text (literally, whatever the label's rich-text
// setting), placeholder (any graphic) is shown only while the text is
// empty; the caret is drawn after the text while the field has focus.
// Text being composed by an input method shows at the caret, uncommitted.
// Positions count UTF-16 code units.
class InputField final : public Selectable {
    HOST_COMPONENT(InputField)

public:
    InputField() = default;

    Event<InputField, std::string> OnValueChanged;
    Event<InputField, std::string> OnSubmit;

    Ref<TextGraphic> textComponent;
    Ref<Graphic> placeholder;
    // The most UTF-16 code units the field takes; 0 for no limit.
    std::size_t characterLimit = 0;

    const std::string& GetText() const { return text; }
    // Replaces the text and puts the caret at its end; raises OnValueChanged
    // when the text changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    bool IsFocused() const;
    // Takes the focus (if interactable, active and enabled), as a press
    // would; also from the enable step of a panel being shown around it.
    void Select();
    void Deselect();

    std::size_t CaretPosition() const;
    void SetCaretPosition(std::size_t utf16Position);

    // Editing, as the input step delivers it to the focused field.
    void HandleTextInput(std::string_view utf8);
    void HandleKeyDown(Key key);

    // Text an input method is still composing: shown at the caret while the
    // field has the focus, but not part of the text until it is committed
    // (as typed text); an empty one ends it.
    void SetComposition(std::string_view utf8);
    const std::string& Composition() const { return composition; }

    void HandlePointerDown(const PointerEvent& event) override;

    // Shows the text and the placeholder (also run in every layout step).
    void UpdateLabel();
    // The caret's draw command, after the text label's own. In a label that
    // wraps, the caret stands on the line of its word (a long answer grows
    // to a second line and the caret goes along).
    void AppendCaret(GraphicDrawContext& context) const;
    struct CaretPlace {
        std::size_t line = 0;
        float lineWidth = 0;  // that line's
        float x = 0;          // from the line's start, in the label's units
    };
    CaretPlace PlaceCaret(const FontMetrics& metrics) const;

    void VisitRefs(RefVisitor& visit) override;

protected:
    void OnDisable() override;

private:
    void Edit(std::string value, std::size_t caretByte);
    std::string Clean(std::string_view utf8) const;

    // What the label shows: the text with the composition at the caret.
    std::string Shown() const;

    std::string text;
    std::size_t caret = 0;  // a byte offset at a code point boundary
    std::string composition;
};

}  // namespace host
