/*
 * Moves a keyboard focus among selectables and draws a ring around its holder. Key presses enter
 * through HandleKey; Move and MoveTowards choose a target from Order, and every gain of focus goes
 * through Focus, which keeps the ring, the typing field and the scroll position in step. Settle
 * runs after layout because its checks read world rectangles and ray hits, and it moves the focus
 * when the holder can no longer be reached. The flag keyboardInUse gates nearly everything: Focus
 * turns it on and a pointer press turns it off.
 */
#include "host/gui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/gui/Button.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/InputField.h"
#include "host/gui/RectMask.h"
#include "host/gui/ScrollRect.h"
#include "host/gui/Selectable.h"
#include "host/scene/Guarded.h"
#include "host/tween/TweenManager.h"

namespace host {

namespace {

// The part of `object`'s rectangle left by the masks above it and the screen
// (scene space); empty when none is.
Rect VisiblePart(const Object& object, Vector2 screen) {
    // The walk starts at the parent, so a mask on the object itself does not clip it.
    Rect visible = Rect::Intersection(object.Transform().WorldRect(), {0, 0, screen.x, screen.y});
    for (const Object* o = object.Parent(); o != nullptr; o = o->Parent()) {
        const RectMask* mask = o->GetComponent<RectMask>();
        if (mask != nullptr && mask->Enabled())
            visible = Rect::Intersection(visible, o->Transform().WorldRect());
    }
    return visible;
}

// Written as a negation so that a NaN size counts as empty too.
bool IsEmpty(const Rect& r) {
    return !(r.width > 0 && r.height > 0);
}

// The nearest enabled one wins; disabled ones are passed over.
ScrollRect* ScrollAbove(const Object& object) {
    for (Object* o = object.Parent(); o != nullptr; o = o->Parent())
        if (auto* scroll = o->GetComponent<ScrollRect>(); scroll != nullptr && scroll->Enabled())
            return scroll;
    return nullptr;
}

// The ancestor counts as inside itself; a null component is inside nothing.
bool IsInside(const Component* component, const Object& ancestor) {
    for (const Object* o = component != nullptr ? &component->GetObject() : nullptr; o != nullptr;
         o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

// The cast holds because Focus and Offer store nothing but Selectables in these references, and
// returnTo is only ever copied from focused.
Selectable* KeyboardFocus::Focused() const {
    return static_cast<Selectable*>(focused.Get());
}

// Without the ring, a field that is being typed in is the starting point, so Tab goes on from
// there.
Selectable* KeyboardFocus::Current() const {
    if (keyboardInUse && Focused() != nullptr) return Focused();
    return gui.FocusedField();
}

bool KeyboardFocus::RingShown() const {
    return keyboardInUse && Focused() != nullptr;
}

bool KeyboardFocus::IsFocusable(const Selectable& item) const {
    return item.IsInteractable() && IsReached(item);
}

// Leaves out IsInteractable on purpose of its callers: Settle uses this to keep the ring on an
// item that was disabled in place.
bool KeyboardFocus::IsReached(const Selectable& item) const {
    if (!item.IsActiveAndEnabled()) return false;
    const Object& object = item.GetObject();
    const CanvasGroup::Effect effect = CanvasGroup::EffectOn(object);
    if (effect.alpha <= 0 || !effect.blocksRaycasts) return false;
    if (IsEmpty(object.Transform().WorldRect())) return false;  // folded away
    const Rect visible = VisiblePart(object, gui.GetScene().ScreenSize());
    // Probes the middle of what is visible, not of the whole item: one reaching from x = -60 to 40
    // has its centre off screen at -10, but is tested at 20.
    if (!IsEmpty(visible)) return gui.PressTargetAt(visible.Center()) == &item;
    // Scrolled out of its list: reached while the list itself is.
    const ScrollRect* scroll = ScrollAbove(object);
    if (scroll == nullptr || scroll->Viewport() == nullptr) return false;
    const Rect view = VisiblePart(scroll->Viewport()->GetObject(), gui.GetScene().ScreenSize());
    if (IsEmpty(view)) return false;
    // The item itself cannot be hit here, so the middle of the viewport stands in for it: a hit on
    // anything within the scroll object shows that nothing covers the list there.
    const Graphic* hit = gui.Raycast(view.Center());
    return hit != nullptr && IsInside(hit, scroll->GetObject());
}

std::vector<Selectable*> KeyboardFocus::Order(const Selectable* keep) const {
    std::vector<Selectable*> order;
    gui.VisitInDrawOrder([&](Object& object) {
        for (Selectable* item : object.GetComponents<Selectable>())
            if (item == keep || IsFocusable(*item)) order.push_back(item);
    });
    return order;
}

// Clearing returnTo as well keeps an item of the old content from taking the focus back; a pending
// offer survives.
void KeyboardFocus::StartOver() {
    if (!keyboardInUse || Focused() == nullptr) return;
    focused.Reset();
    returnTo.Reset();
    waiting = true;
    waitedFrames = 0;
    gui.GetScene().MarkChanged();
}

void KeyboardFocus::Focus(Selectable& item) {
    focused = Ref<Component>(&item);
    // Other items leave returnTo alone, so walking through a dialog's buttons does not forget what
    // the dialog covered.
    if (returnTo.Get() == &item) returnTo.Reset();
    waiting = false;
    keyboardInUse = true;
    auto* field = dynamic_cast<InputField*>(&item);
    if (field != nullptr)
        field->Select();
    else if (gui.FocusedField() != nullptr)
        gui.SetFocus(nullptr);
    ScrollIntoView(item);
    gui.GetScene().MarkChanged();
}

void KeyboardFocus::Offer(Selectable& item) {
    if (!keyboardInUse) return;
    offered = Ref<Component>(&item);
    gui.GetScene().MarkChanged();
}

void KeyboardFocus::BeginFrame() {
    took.fill(false);
}

void KeyboardFocus::HandlePointerDown() {
    if (!keyboardInUse) return;
    keyboardInUse = false;
    waiting = false;
    focused.Reset();
    returnTo.Reset();
    offered.Reset();
    gui.GetScene().MarkChanged();
}

void KeyboardFocus::HandleKey(Key key) {
    switch (key) {
        case Key::Tab:
        case Key::BackTab:
            Move(key == Key::Tab ? 1 : -1);
            took[Index(key)] = true;
            break;
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
            MoveTowards(key);
            took[Index(key)] = true;
            break;
        case Key::Enter:
        case Key::Space:
            // Unless an item is activated the key is not marked as taken, so Enter on a disabled
            // item is left to the screen. Tab and the arrows are marked even when nothing moves.
            if (Selectable* item = Focused();
                item != nullptr && RingShown() && IsFocusable(*item)) {
                Activate(*item);
                took[Index(key)] = true;
            }
            break;
        default:
            break;
    }
}

void KeyboardFocus::Move(int step) {
    const Selectable* current = Current();
    // Passing the current item as the one to keep lets Tab continue from its place even after it
    // stopped being focusable.
    std::vector<Selectable*> order = Order(current);
    if (order.empty()) return;
    auto at = std::find(order.begin(), order.end(), current);
    std::size_t next;
    // A negative step wraps as an unsigned number and the added size brings it back: from index 0
    // of 4, step -1 gives (0 + 4 - 1) % 4 = 3.
    if (at == order.end())
        next = step > 0 ? 0 : order.size() - 1;
    else
        next = (std::size_t(at - order.begin()) + order.size() + std::size_t(step)) % order.size();
    // The step came round to an item that is listed only because it was kept, so nothing else can
    // take the focus.
    if (order[next] == current && !IsFocusable(*order[next])) return;
    Focus(*order[next]);
}

void KeyboardFocus::MoveTowards(Key arrow) {
    const std::vector<Selectable*> order = Order();
    if (order.empty()) return;
    const Selectable* current = Current();
    // Unlike Move, this order has no kept item, so an arrow from a disabled item goes to the first
    // one.
    if (current == nullptr || std::find(order.begin(), order.end(), current) == order.end()) {
        Focus(*order.front());
        return;
    }
    // Scene space is y-up.
    const Vector2 direction = arrow == Key::Up     ? Vector2{0, 1}
                              : arrow == Key::Down ? Vector2{0, -1}
                              : arrow == Key::Left ? Vector2{-1, 0}
                                                   : Vector2{1, 0};
    const Rect from = current->Transform().WorldRect();
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* item : order) {
        if (item == current) continue;
        const Rect to = item->Transform().WorldRect();
        // How far the other item lies beyond this one's edge that way, and
        // how far off to the side: a tile straight below beats a nearer one
        // diagonally.
        float ahead, aside;
        // A negative ahead means the two overlap along the arrow; aside is 0 when they overlap
        // across it.
        if (direction.y != 0) {
            ahead = direction.y > 0 ? to.y - (from.y + from.height) : from.y - (to.y + to.height);
            aside = std::max({0.0f, to.x - (from.x + from.width), from.x - (to.x + to.width)});
        } else {
            ahead = direction.x > 0 ? to.x - (from.x + from.width) : from.x - (to.x + to.width);
            aside = std::max({0.0f, to.y - (from.y + from.height), from.y - (to.y + to.height)});
        }
        // Overlapping rows or columns still count when the centre lies that way.
        const Vector2 d = to.Center() - from.Center();
        if (d.x * direction.x + d.y * direction.y <= 0) continue;
        // An item 100 straight below scores 100; one 40 below and 50 to the side scores 40 + 2 *
        // 50 = 140 and loses. On a tie the earlier in draw order stays.
        const float score = std::max(ahead, 0.0f) + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = item;
        }
    }
    if (best != nullptr) Focus(*best);
}

void KeyboardFocus::Activate(Selectable& item) {
    if (auto* button = dynamic_cast<Button*>(&item)) {
        CallGuarded(*button, "a key press", [&] { button->Click(); });
    } else if (auto* field = dynamic_cast<InputField*>(&item)) {
        field->Select();
    }
}

void KeyboardFocus::ScrollIntoView(const Selectable& item) const {
    if (ScrollRect* scroll = ScrollAbove(item.GetObject())) scroll->BringIntoView(item.Transform());
}

// The order is the priority: a ready offer, the present holder, the covered item, then a typing
// field or the first item.
void KeyboardFocus::Settle() {
    if (!keyboardInUse) return;
    if (auto* next = static_cast<Selectable*>(offered.Get())) {
        if (IsFocusable(*next)) {
            offered.Reset();
            Focus(*next);
            return;
        }
        // An offer that is merely not focusable yet stays pending for later frames.
        if (!next->GetObject().ActiveInHierarchy()) offered.Reset();
    }
    Selectable* item = Focused();
    if (Component* back = returnTo.Get(); back != nullptr && !back->GetObject().ActiveInHierarchy())
        returnTo.Reset();
    // An item that stops taking input in place (an answered option) keeps
    // the focus: nothing moves under the pupil's eyes.
    if (item != nullptr && IsReached(*item)) {
        // A field that took the typing by itself (the next open question)
        // takes the ring along.
        InputField* typing = gui.FocusedField();
        if (typing != nullptr && typing != item && IsFocusable(*typing)) Focus(*typing);
        return;
    }
    if (auto* back = static_cast<Selectable*>(returnTo.Get());
        back != nullptr && IsFocusable(*back)) {
        Focus(*back);
        return;
    }
    // The reference is copied before it is reset. A dialog button that vanishes with its dialog
    // fails this test, so returnTo still names the item beneath.
    if (item != nullptr) {
        // Covered (a dialog over it), not gone: it gets the focus back.
        if (item->IsActiveAndEnabled() && item->IsInteractable()) returnTo = focused;
        focused.Reset();
        waiting = true;
        waitedFrames = 0;
        gui.GetScene().MarkChanged();
    }
    if (!waiting) return;
    const bool settled = TweenManager::Of(gui.GetScene()).RunningCount() == 0;
    // Only frames with a running animation are counted: 59 of them wait, the 60th goes on.
    if (!settled && ++waitedFrames < MAX_SETTLE_FRAMES) {
        gui.GetScene().RequestFrame();
        return;
    }
    InputField* typing = gui.FocusedField();
    if (typing != nullptr && IsFocusable(*typing)) {
        Focus(*typing);
        return;
    }
    // With nothing focusable, waiting stays set and the next Settle tries again.
    const std::vector<Selectable*> order = Order();
    if (!order.empty()) Focus(*order.front());
}

void KeyboardFocus::AppendRing(DrawList& list) const {
    const Selectable* item = RingShown() ? Focused() : nullptr;
    if (item == nullptr) return;
    const Rect r = item->Transform().WorldRect();
    const float w = ringWidth;
    // Just outside the item, in window pixels (y down).
    const float left = r.x - w, top = list.screenSize.y - (r.y + r.height) - w;
    const float width = r.width + 2 * w, height = r.height + 2 * w;
    const Rect sides[4] = {{left, top, width, w},
                           {left, top + height - w, width, w},
                           {left, top, w, height},
                           {left + width - w, top, w, height}};
    const Palette& palette = gui.GetPalette();
    const Color color = ringColor.In(palette.empty() ? nullptr : &palette);
    for (const Rect& side : sides) {
        ImageCommand fill;
        fill.destination = side;
        fill.color = color;
        fill.sourceId = reinterpret_cast<std::uintptr_t>(this);
        list.commands.emplace_back(std::move(fill));
    }
}

}  // namespace host
