#pragma once

#include <array>
#include <vector>

#include "host/core/Color.h"
#include "host/core/Ref.h"
#include "host/gui/DrawList.h"
#include "host/gui/Palette.h"
#include "host/scene/Component.h"
#include "host/scene/InputState.h"

namespace host {

class GuiSystem;
class Selectable;

// Playing with the keyboard alone: one selectable (a button or a field) holds
// the keyboard focus and shows a ring. Tab and Shift+Tab walk the focusable
// items in reading order (draw order: a panel's content before the footer,
// a dialog after what it covers); the arrows go to the nearest item that
// way; Enter and Space activate the focused button as a tap would. A field
// that takes the focus takes the typing too.
//
// Focusable: active, interactable, and reached by a tap at its visible
// centre, so that what a dialog or an opening panel covers is skipped; an
// item scrolled out of its list counts while the list itself is reached,
// and is scrolled into view when it takes the focus.
//
// Focus is never lost while the keyboard is in use: an item that stops
// taking input where it stands keeps it; one covered by a dialog gets it
// back when the dialog goes; otherwise, once the screen has settled (no
// animation running), the first item takes it. A pointer press
// ends keyboard use and hides the ring until the next Tab or arrow.
class KeyboardFocus {
public:
    explicit KeyboardFocus(GuiSystem& gui) : gui(gui) {}
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    // What has the focus: the ring's item, else the field that takes text;
    // nullptr while a changed screen settles, or with neither.
    Selectable* Current() const;
    // Whether the ring is drawn (the keyboard is in use and an item has it).
    bool RingShown() const;
    // Puts the ring on `item` (a field takes the typing as well).
    void Focus(Selectable& item);
    // The focusable items in reading order (with `keep` where it stands,
    // focusable or not).
    std::vector<Selectable*> Order(const Selectable* keep = nullptr) const;
    bool IsFocusable(const Selectable& item) const;
    // Shown and reached by a tap, whether it takes input now or not.
    bool IsReached(const Selectable& item) const;
    // New content in place of the old on the same screen (the next
    // question): the first item takes the focus once it has settled.
    void StartOver();
    // While the keyboard is in use, `item` takes the focus at the next
    // settling, once it can (what a pupil does next: "Verder").
    void Offer(Selectable& item);

    // Whether this frame's focus handling used the key (screens then leave
    // it alone: an Enter that pressed a button is not a second action).
    bool Took(Key key) const { return took[static_cast<std::size_t>(key)]; }

    // From the input step.
    void BeginFrame();
    void HandleKey(Key key);
    void HandlePointerDown();
    // After the layout step: keeps the focus on a focusable item.
    void Settle();
    // The ring, over everything else.
    void AppendRing(DrawList& list) const;

    PaletteColor ringColor{Color{0.0f, 0.29f, 0.73f, 1}};  // under the GuiSystem's palette
    float ringWidth = 3;                                   // pixels

private:
    void Move(int step);
    void MoveTowards(Key arrow);
    void Activate(Selectable& item);
    void ScrollIntoView(const Selectable& item) const;
    Selectable* Focused() const;

    // Frames a changed screen may take to settle before the first item is
    // given the focus anyway (an endless animation must not keep it away).
    static constexpr int MAX_SETTLE_FRAMES = 60;

    GuiSystem& gui;
    Ref<Component> focused;
    Ref<Component> returnTo;  // covered by a dialog: gets the focus back
    Ref<Component> offered;
    bool keyboardInUse = false;
    bool waiting = false;  // focus lost: the first item takes it once settled
    int waitedFrames = 0;
    std::array<bool, KEY_COUNT> took{};
};

}  // namespace host
