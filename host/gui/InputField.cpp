/*
 * Edits one string of UTF-8 text and draws its caret. The caret is a byte offset that must stay on
 * a character boundary within the text, while positions and the character limit are counted in
 * UTF-16 units. Typed text and the erasing keys pass through Edit, which refreshes the label
 * before listeners hear of the change. Text still being composed is kept apart and joined in only
 * for display, by Shown, which the label and the caret's placing both use.
 */
#include "host/gui/InputField.h"

#include <algorithm>
#include <cmath>

#include "host/core/Utf16.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/RichText.h"
#include "host/gui/TextLayout.h"
#include "host/scene/RefVisitor.h"

namespace host {

namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx: in é (C3 A9), A9 & C0 is 80.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// In "aé" (61 C3 A9), offset 3 steps back over A9 to 1, the start of é.
std::size_t PreviousBoundary(const std::string& s, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && IsContinuation(s[i])) --i;
    return i;
}

std::size_t NextBoundary(const std::string& s, std::size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && IsContinuation(s[i])) ++i;
    return i;
}

}  // namespace

void InputField::SetText(std::string value) {
    // An equal value raises no event, so a listener that writes the same text back does not start
    // a loop.
    if (value == text) {
        caret = text.size();
        return;
    }
    SetTextWithoutNotify(std::move(value));
    OnValueChanged.Raise(text);
}

void InputField::SetTextWithoutNotify(std::string value) {
    text = std::move(value);
    // The caret moves before the label is updated, because Shown cuts the text at the caret and an
    // offset beyond a shorter text would throw.
    caret = text.size();
    UpdateLabel();
    if (IsAttached()) GetScene().MarkChanged();
}

bool InputField::IsFocused() const {
    return IsAttached() && GuiSystem::Of(GetScene()).FocusedField() == this;
}

void InputField::Select() {
    // A field whose own flag is on may be selected while its object is still
    // being activated (from a parent's enable step, before the activation has
    // reached it); if it is not active by the next input step, the focus goes.
    if (!Enabled() || !GetObject().ActiveSelf() || !IsInteractable()) return;
    // Only a field gaining the focus puts its caret at the end; selecting it again leaves the
    // caret where it was.
    if (!IsFocused()) caret = text.size();
    GuiSystem::Of(GetScene()).SetFocus(this);
}

void InputField::Deselect() {
    // Gives up only its own focus, so disabling one field does not take the focus from another.
    if (IsFocused()) GuiSystem::Of(GetScene()).SetFocus(nullptr);
}

std::size_t InputField::CaretPosition() const {
    return Utf16Length(std::string_view(text).substr(0, caret));
}

void InputField::SetCaretPosition(std::size_t utf16Position) {
    std::size_t byte = 0, units = 0;
    while (byte < text.size()) {
        const std::size_t next = NextBoundary(text, byte);
        const std::size_t width = Utf16Length(std::string_view(text).substr(byte, next - byte));
        // A position inside a surrogate pair falls back to the character's start: in "😀a",
        // position 1 gives byte 0. One past the end gives the end of the text.
        if (units + width > utf16Position) break;
        units += width;
        byte = next;
    }
    caret = byte;
    if (IsAttached()) GetScene().MarkChanged();
}

// Drops control characters, line breaks and tabs included, then cuts what is left to the room
// under the limit; a limit of 0 means none. Filtering comes first so that dropped characters use
// no room.
std::string InputField::Clean(std::string_view utf8) const {
    std::string clean;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) continue;
        clean += c;
    }
    if (characterLimit == 0) return clean;
    const std::size_t used = Utf16Length(text);
    if (used >= characterLimit) return {};
    std::size_t room = characterLimit - used, end = 0;
    while (end < clean.size()) {
        const std::size_t next = NextBoundary(clean, end);
        const std::size_t width = Utf16Length(std::string_view(clean).substr(end, next - end));
        // Cuts between whole characters: with 1 unit of room, "é😀" keeps é (1 unit, 2 bytes) and
        // stops before the emoji, which needs 2.
        if (width > room) break;
        room -= width;
        end = next;
    }
    clean.resize(end);
    return clean;
}

void InputField::Edit(std::string value, std::size_t caretByte) {
    text = std::move(value);
    caret = std::min(caretByte, text.size());
    UpdateLabel();
    GetScene().MarkChanged();
    // Raised last, so a listener finds the text, caret and label already up to date.
    OnValueChanged.Raise(text);
}

void InputField::HandleTextInput(std::string_view utf8) {
    if (!IsInteractable()) return;
    const std::string insert = Clean(utf8);
    if (insert.empty()) return;
    std::string value = text.substr(0, caret) + insert + text.substr(caret);
    // The caret lands after the insertion, counted in bytes: é put into "ab" at 1 gives "aéb" with
    // the caret at 3.
    Edit(std::move(value), caret + insert.size());
}

void InputField::HandleKeyDown(Key key) {
    if (!IsInteractable()) return;
    switch (key) {
        case Key::Backspace:
            if (caret > 0) {
                // Removes one code point, not one byte; a combining accent therefore goes before
                // its letter does.
                const std::size_t start = PreviousBoundary(text, caret);
                Edit(text.substr(0, start) + text.substr(caret), start);
            }
            break;
        case Key::Delete:
            if (caret < text.size()) {
                const std::size_t end = NextBoundary(text, caret);
                Edit(text.substr(0, caret) + text.substr(end), caret);
            }
            break;
        case Key::Left:
            caret = PreviousBoundary(text, caret);
            GetScene().MarkChanged();
            break;
        case Key::Right:
            caret = NextBoundary(text, caret);
            GetScene().MarkChanged();
            break;
        case Key::Home:
            caret = 0;
            GetScene().MarkChanged();
            break;
        case Key::End:
            caret = text.size();
            GetScene().MarkChanged();
            break;
        case Key::Enter:
            // Listeners run while the field still has the focus. If one moves it to another field,
            // Deselect leaves it there; if one selects this field again, the focus is still
            // dropped.
            OnSubmit.Raise(text);
            Deselect();
            break;
        default:
            break;
    }
}

void InputField::HandlePointerDown(const PointerEvent&) {
    Select();
}

std::string InputField::Shown() const {
    if (composition.empty() || !IsFocused()) return text;
    return text.substr(0, caret) + composition + text.substr(caret);
}

void InputField::SetComposition(std::string_view utf8) {
    // The limit is measured against the text without the old composition, so each new composition
    // replaces the last within the same room. OnValueChanged is not raised, as the text itself is
    // unchanged.
    std::string cleaned = IsInteractable() ? Clean(utf8) : std::string();
    if (cleaned == composition) return;
    composition = std::move(cleaned);
    UpdateLabel();
    GetScene().MarkChanged();
}

void InputField::UpdateLabel() {
    const std::string shown = Shown();
    // A label that reads rich text gets the text escaped, so a typed tag appears as typed instead
    // of styling it.
    if (TextGraphic* label = textComponent.Get())
        label->SetText(label->RichText() ? EscapeRichText(shown) : shown);
    // Goes by the shown text, so the hint also hides while the first character is still being
    // composed.
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(shown.empty());
}

// Returns the caret's line, that line's width and the caret's distance from the line's start, all
// before alignment.
InputField::CaretPlace InputField::PlaceCaret(const FontMetrics& metrics) const {
    const TextGraphic* label = textComponent.Get();
    if (label == nullptr) return {};
    const TextLayout& layout = label->CurrentLayout();
    const float fontSize = label->ScaledFontSize();
    const std::string shown = Shown();
    // The caret stands after the composition, which Shown inserts at the same point under the same
    // focus condition.
    const std::size_t at = caret + (IsFocused() ? composition.size() : 0);
    if (layout.lines.size() <= 1) {
        const float lineWidth = layout.lines.empty() ? 0 : layout.lines.front().width;
        return {0, lineWidth, metrics.MeasureWidth(shown.substr(0, at), fontSize, label->Style())};
    }
    // A wrapped text: the lines up to the end of the caret's word are the
    // same as the whole text's, so the caret's line is their last one, and
    // the caret stands the rest of its word short of that line's end.
    const std::size_t wordEnd = std::min(shown.find(' ', at), shown.size());
    const Rect local = label->Transform().LocalRect();
    const TextLayout upTo =
        LayOutText({TextSpan{shown.substr(0, wordEnd), fontSize, label->Style(), std::nullopt}},
                   metrics, local.width, label->LineSpacing(), fontSize);
    if (upTo.lines.empty()) return {0, layout.lines.front().width, 0};
    // The smaller count keeps the index valid in both layouts.
    const std::size_t line = std::min(upTo.lines.size(), layout.lines.size()) - 1;
    const float rest =
        metrics.MeasureWidth(shown.substr(at, wordEnd - at), fontSize, label->Style());
    // For "the quick fox" with the caret at 6 and letters 10 wide, wrapped after "the", the last
    // line "quick" is 50 and the rest "ick" is 30, so the caret stands at 20.
    return {line, layout.lines[line].width, std::max(0.0f, upTo.lines[line].width - rest)};
}

// Places the caret by the label's own layout, alignment and colour, so it follows the text and
// fades with it. The focus is not checked here.
void InputField::AppendCaret(GraphicDrawContext& context) const {
    const TextGraphic* label = textComponent.Get();
    if (label == nullptr) return;
    const Color color = label->DrawColor(context.opacity, context.palette);
    if (color.a <= 0) return;
    const RectTransform& rect = label->Transform();
    const Affine2D& m = rect.LocalToWorld();
    // The lengths of the transformed axes give the scale even when the label is turned.
    const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    const Rect local = rect.LocalRect();
    const TextLayout& layout = label->CurrentLayout();
    const float fontSize = label->ScaledFontSize();
    const float lineHeight = context.metrics.LineHeight(fontSize);
    // An empty text counts as one line high, so the caret has a place before anything is typed.
    const float textHeight = layout.lines.empty() ? lineHeight : layout.height;
    const CaretPlace place = PlaceCaret(context.metrics);
    const float lineTop = place.line < layout.lines.size() ? layout.lines[place.line].top : 0;
    // The free width is shared out by alignment: a line of 40 in 100 at a fraction of 0.5 starts
    // at 30.
    const float offsetX = (local.width - place.lineWidth) * HorizontalFraction(label->Alignment());
    const float offsetY = (local.height - textHeight) * VerticalFraction(label->Alignment());
    const float x = local.x + offsetX + place.x;
    // The y axis points up while line tops are measured downwards, hence the subtraction from the
    // upper edge.
    const float top = local.y + local.height - offsetY - lineTop;
    const Vector2 topLeft = ToScreen(m.Apply({x, top}), context.screenHeight);
    ImageCommand command;
    // At least one pixel wide, so small text keeps a visible caret: size 10 at scale 1 gives 0.8,
    // raised to 1.
    command.destination = {topLeft.x, topLeft.y, std::max(1.0f, fontSize * 0.08f * sx),
                           lineHeight * sy};
    command.color = color;
    command.sourceId = reinterpret_cast<std::uintptr_t>(this);
    context.out.emplace_back(std::move(command));
}

void InputField::VisitRefs(RefVisitor& visit) {
    Selectable::VisitRefs(visit);
    visit(textComponent);
    visit(placeholder);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling gives up the focus and drops an unfinished composition; the text and caret stay
    // for the next time.
    Deselect();
    composition.clear();
}

}  // namespace host
