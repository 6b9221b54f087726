/*
 * Drives an InputField through the scene's simulated pointer and keyboard and checks its text,
 * caret, focus, events and drawing. FieldFixture puts one field on the base fixture's canvas and
 * records the values its change and submit events carry. The Type and Key helpers queue input and
 * then run frames, because queued input reaches the field when a frame runs; calls made on the
 * field itself show their effect at once in most checks. Positions given to the helpers are canvas
 * units, while draw commands are in pixels, twice as large.
 */
#include "GuiFixture.h"
#include "host/gui/InputField.h"
#include "host/gui/RichText.h"

using namespace host;

namespace {

// Selects a field each time it is enabled, as a login screen does.
class SelectOnEnable : public Component {
    HOST_COMPONENT(SelectOnEnable)
public:
    Ref<InputField> field;

protected:
    void OnEnable() override {
        Component::OnEnable();
        field->Select();
    }
};

}  // namespace

struct FieldFixture : GuiFixture {
    // Declaration order matters: MakeField needs the canvas the base fixture has already built,
    // and label is read out of the field made here.
    InputField& field = MakeField("Field", {10, 10});
    Label& label = *field.textComponent.As<Label>().Get();
    std::vector<std::string> changes;
    std::vector<std::string> submits;

    FieldFixture() {
        field.OnValueChanged.Add([this](const std::string& t) { changes.push_back(t); });
        field.OnSubmit.Add([this](const std::string& t) { submits.push_back(t); });
    }

    InputField& MakeField(const std::string& name, Vector2 at) {
        Object& o = Box(name, nullptr, at, {100, 20});
        o.AddComponent<Image>();
        InputField& f = o.AddComponent<InputField>();
        // The text box fills the field from its lower-left corner, so the caret's horizontal
        // position can be worked out from the field's own.
        f.textComponent = &Box("Text", &o, {0, 0}, {100, 20}).AddComponent<Label>();
        Label& hint = Box("Placeholder", &o, {0, 0}, {100, 20}).AddComponent<Label>();
        hint.SetText("Naam");
        f.placeholder = &hint;
        return f;
    }

    void Type(const std::string& text) {
        scene.Input().TypeText(text);
        scene.RunFrame();
    }
    void Key(host::Key key) {
        scene.Input().PressKey(key);
        scene.RunFrame();
        // The release gets a frame of its own, so a second call with the same key begins with that
        // key up.
        scene.Input().ReleaseKey(key);
        scene.RunFrame();
    }
};

TEST_F(FieldFixture, TakesFocusOnTapAndRaisesValueChangedAtEveryEdit) {
    Type("x");
    EXPECT_TRUE(changes.empty()) << "no focus, no edit";
    Tap({50, 20});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(Gui().HasTextFocus());
    // One call per letter, as a change is raised per typed piece and not per character: "ét" typed
    // in one call further down gives a single change.
    for (const char* c : {"A", "n", "n", "a"}) Type(c);
    Key(Key::Backspace);
    Key(Key::Backspace);
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "An", "Ann", "Anna", "Ann", "An"}));
    EXPECT_EQ(field.GetText(), "An");
    EXPECT_EQ(label.GetText(), "An");

    // Typed text and keys of one frame apply in the order they came.
    scene.Input().TypeText("b");
    // From "An": "b" makes "Anb", Backspace takes it back and "c" makes "Anc". Text applied before
    // keys would give "Anb", keys before text "Abc".
    scene.Input().PressKey(Key::Backspace);
    scene.Input().TypeText("c");
    scene.RunFrame();
    EXPECT_EQ(field.GetText(), "Anc");
}

TEST_F(FieldFixture, SubmitsOnEnterAndEndsTheFocus) {
    field.Select();
    Type("Parijs");
    Key(Key::Enter);
    EXPECT_EQ(submits, (std::vector<std::string>{"Parijs"}));
    EXPECT_FALSE(field.IsFocused());
    Key(Key::Enter);
    EXPECT_EQ(submits.size(), 1u) << "an unfocused field submits nothing";
}

TEST_F(FieldFixture, EditsAtTheCaretCountingUtf16Units) {
    field.Select();
    Type("aé😀b");
    EXPECT_EQ(field.CaretPosition(), 5u);  // the emoji is two UTF-16 units
    // Left steps over whole characters: from 5 past "b" to 4, then past both units of the emoji to
    // 2.
    Key(Key::Left);
    Key(Key::Left);
    EXPECT_EQ(field.CaretPosition(), 2u);
    Key(Key::Backspace);
    EXPECT_EQ(field.GetText(), "a😀b");
    // The caret is now at 1, in front of the emoji, and one Delete removes both of its units.
    Key(Key::Delete);
    EXPECT_EQ(field.GetText(), "ab");
    Key(Key::Home);
    Type("<\n\t>");
    EXPECT_EQ(field.GetText(), "<>ab") << "control characters are not taken in";
    EXPECT_EQ(label.DisplayedText(), "<>ab") << "shown literally in a rich-text label";

    // "<>ab" already counts 4, so of "xyz" only "x" is taken, and "q" finds no room.
    field.characterLimit = 5;
    Key(Key::End);
    Type("xyz");
    EXPECT_EQ(field.GetText(), "<>abx");
    Type("q");
    EXPECT_EQ(field.GetText(), "<>abx");
    EXPECT_EQ(changes.back(), "<>abx");
}

TEST_F(FieldFixture, LosesFocusAndIgnoresInputOnceNotInteractable) {
    field.Select();
    Type("a");
    field.SetInteractable(false);
    Type("b");
    EXPECT_EQ(field.GetText(), "a");
    EXPECT_FALSE(field.IsFocused());
    field.Select();
    EXPECT_FALSE(field.IsFocused()) << "a non-interactable field cannot take the focus";

    field.SetInteractable(true);
    field.Select();
    field.GetObject().SetActive(false);
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(FieldFixture, FocusMovesWithPresses) {
    InputField& other = MakeField("Other", {10, 100});
    Tap({50, 20});
    EXPECT_TRUE(field.IsFocused());
    Tap({50, 110});
    EXPECT_TRUE(other.IsFocused());
    Tap({150, 300});  // nothing there
    EXPECT_FALSE(Gui().HasTextFocus());
}

TEST_F(FieldFixture, ShowsThePlaceholderOnlyWhileEmptyAndDrawsTheCaretWhenFocused) {
    Graphic& hint = *field.placeholder;
    scene.RunFrame();
    EXPECT_TRUE(hint.Enabled());
    // Both setters switch the placeholder at once, without a frame; only SetText raises the change
    // event.
    field.SetText("Jo");
    EXPECT_FALSE(hint.Enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"Jo"}));
    field.SetTextWithoutNotify("");
    EXPECT_TRUE(hint.Enabled());
    EXPECT_EQ(changes.size(), 1u);

    // The caret is an image command whose source is the field component itself. The background
    // Image is a separate component with its own id, so it is not counted.
    auto caretCount = [&] {
        int n = 0;
        for (const DrawCommand& c : Gui().BuildDrawList().commands)
            if (const auto* image = std::get_if<ImageCommand>(&c))
                n += image->sourceId == reinterpret_cast<std::uintptr_t>(&field);
        return n;
    };
    EXPECT_EQ(caretCount(), 0);
    field.Select();
    Type("ab");
    ASSERT_EQ(caretCount(), 1);
    // Font size 14 at scale 2: after two 7-unit characters, 28 pixels in.
    for (const DrawCommand& c : Gui().BuildDrawList().commands)
        if (const auto* image = std::get_if<ImageCommand>(&c))
            if (image->sourceId == reinterpret_cast<std::uintptr_t>(&field)) {
                EXPECT_FLOAT_EQ(image->destination.x, 20 + 28);
            }
}

// A long answer wraps in its label: the caret goes to the line of its word,
// also right after the space where the line breaks.
TEST_F(FieldFixture, InAWrappingLabelTheCaretStandsOnTheLineOfItsWord) {
    // 70 units: ten characters of 7 a line; lines 17.5 units apart.
    Object& o = Box("Long", nullptr, {10, 10}, {70, 40});
    InputField& wide = o.AddComponent<InputField>();
    Label& text = Box("Text", &o, {0, 0}, {70, 40}).AddComponent<Label>();
    text.SetAlignment(TextAnchor::UpperLeft);
    text.SetWordWrap(true);
    wide.textComponent = &text;
    wide.Select();
    Type("abcd efgh ijkl");  // "abcd efgh" / "ijkl"
    struct Case {
        std::size_t caret;
        int line;
        int column;  // characters from the line's start
    };
    // "abcd efgh" is nine characters. Caret 9 stays at its end, before the space that the wrap
    // drops; caret 10, past that space, opens the second line. Caret 12 is two characters into it:
    // x = 2 * (10 + 14) = 48, y = 700 + 35 = 735.
    const Case cases[] = {{14, 1, 4}, {12, 1, 2}, {10, 1, 0}, {9, 0, 9}, {3, 0, 3}, {0, 0, 0}};
    for (const Case& c : cases) {
        wide.SetCaretPosition(c.caret);
        const ImageCommand* caret = nullptr;
        // The list is held in a local because caret points into it until the checks below are
        // done.
        const DrawList list = Gui().BuildDrawList();
        for (const DrawCommand& command : list.commands)
            if (const auto* image = std::get_if<ImageCommand>(&command))
                if (image->sourceId == reinterpret_cast<std::uintptr_t>(&wide)) caret = image;
        ASSERT_NE(caret, nullptr) << c.caret;
        // Pixels at scale 2; the label's top is 50 units up an 800-pixel screen.
        EXPECT_FLOAT_EQ(caret->destination.x, 2 * (10 + 7.0f * float(c.column))) << c.caret;
        EXPECT_FLOAT_EQ(caret->destination.y, 800 - 2 * 50 + 2 * 17.5f * float(c.line)) << c.caret;
    }
}

// An input method's unfinished word shows at the caret but is no edit; the
// committed text is, and a composition ends with the focus.
TEST_F(FieldFixture, ShowsTheCompositionAtTheCaretWithoutEditing) {
    Graphic& hint = *field.placeholder;
    field.Select();
    scene.RunFrame();
    // An "e" followed by a combining accent: the placeholder gives way to it although the field's
    // text is still empty.
    field.SetComposition("e\xCC\x81");
    EXPECT_EQ(label.GetText(), "e\xCC\x81");
    EXPECT_FALSE(hint.Enabled());
    EXPECT_EQ(field.GetText(), "");
    EXPECT_TRUE(changes.empty());

    field.SetComposition("");
    Type("\xC3\xA9t");
    // The committed "é" is a single UTF-16 unit, so position 1 lies between it and the "t".
    field.SetCaretPosition(1);
    field.SetComposition("<b>");
    EXPECT_EQ(label.GetText(), host::EscapeRichText("\xC3\xA9<b>t")) << "at the caret, literally";
    EXPECT_EQ(changes, (std::vector<std::string>{"\xC3\xA9t"}));

    // Losing the focus drops the composition: the label returns to the committed text and "<b>"
    // never enters it.
    field.Deselect();
    EXPECT_EQ(label.GetText(), "\xC3\xA9t");
    EXPECT_EQ(field.Composition(), "");
}

TEST_F(FieldFixture, APanelCanSelectItsFieldWhenItIsShown) {
    Object& panel = Box("Panel", nullptr, {0, 200}, {200, 100});
    field.GetObject().SetParent(&panel, false);
    panel.SetActive(false);
    // Added while the panel is inactive, the component is not enabled yet, so its field is set
    // before OnEnable reads it.
    panel.AddComponent<SelectOnEnable>().field = &field;
    EXPECT_FALSE(field.IsFocused()) << "the panel is hidden: nothing selected yet";
    panel.SetActive(true);
    EXPECT_TRUE(field.IsFocused());
    Type("a");
    EXPECT_EQ(field.GetText(), "a");

    // A field that ends up hidden does not keep the focus.
    field.Deselect();
    panel.SetActive(false);
    field.Select();
    // The focus is checked after a frame has run with the field still hidden under its inactive
    // panel.
    scene.RunFrame();
    EXPECT_FALSE(Gui().HasTextFocus());
}
