/*
 * Judges how a scene would look to a reader and answer to a finger, and writes the result as one
 * line of JSON. A Walker lives for a single call of Of(): its constructor walks the scene in draw
 * order and records the enabled graphics and the scroll views, then Report() tests each label
 * against what was recorded after it. Buttons, fields and pictures come from a second walk that
 * reuses the order numbers of the first. The geometry stays in y-up scene space until ToScreen()
 * flips it for the report. The records hold plain pointers into the scene, so nothing may be
 * destroyed between the two steps.
 */
#include "host/driver/LayoutReport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "host/driver/SceneDump.h"
#include "host/gui/Button.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/Graphic.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/InputField.h"
#include "host/gui/RectMask.h"
#include "host/gui/ScrollRect.h"
#include "host/gui/Semantics.h"
#include "host/gui/TextGraphic.h"

namespace host {

namespace {

// Less than half a pixel hidden is rounding, not clipping.
constexpr float TOLERANCE = 0.5f;
// Graphics fainter than this hide nothing below them.
constexpr float MIN_COVER_ALPHA = 0.05f;

// Too thin on either axis counts as empty: 200 by 0.5 is, 200 by 0.6 is not. The negated
// comparisons make a NaN size empty as well.
bool Empty(const Rect& r) {
    return !(r.width > TOLERANCE) || !(r.height > TOLERANCE);
}

// Compares sizes, not positions, so it suits a rectangle and its own intersection. A width going
// from 100 to 99.6 is rounding; 99.4 is a cut.
bool Shrunk(const Rect& before, const Rect& after) {
    return after.width < before.width - TOLERANCE || after.height < before.height - TOLERANCE;
}

Rect Moved(Rect r, Vector2 by) {
    r.x += by.x;
    r.y += by.y;
    return r;
}

// The bounds of what a label draws: its lines where its alignment puts them.
Rect InkRect(const TextGraphic& label) {
    const TextLayout& layout = label.CurrentLayout();
    const RectTransform& rect = label.Transform();
    const Rect local = rect.LocalRect();
    // Lines are stacked downwards from here, so the text offset is subtracted from the upper edge
    // of the y-up rectangle.
    const float top = local.y + local.height - label.TextOffsetY();
    float left = 0, right = 0;
    // The first line sets both bounds instead of widening them from 0. Lines spanning 10..50 and
    // 20..80 give 10..80; started from 0, the left bound would wrongly stay at 0.
    bool first = true;
    for (const TextLine& line : layout.lines) {
        const float x = local.x + label.LineOffsetX(line);
        left = first ? x : std::min(left, x);
        right = first ? x + line.width : std::max(right, x + line.width);
        first = false;
    }
    const Vector2 a = rect.TransformPoint({left, top - layout.height});
    const Vector2 b = rect.TransformPoint({right, top});
    // The transform may mirror an axis and swap the two corners, so they are sorted again to keep
    // width and height from going negative.
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// A word cut between two letters where it may not break does not fit
// either: it is wider than the rectangle, even at its smallest.
bool LinesFit(const TextGraphic& label) {
    // The layout is measured in the label's local units, as is Size(), so scale plays no part in
    // this test.
    const TextLayout& layout = label.CurrentLayout();
    const Vector2 size = label.Transform().Size();
    return layout.height <= size.y + TOLERANCE && layout.width <= size.x + TOLERANCE &&
           !layout.brokeInsideWord;
}

// One enabled graphic. Its index in the walker's list is its depth: a higher index is drawn later,
// over the lower ones.
struct Drawn {
    const Graphic* graphic = nullptr;
    const Object* object = nullptr;
    Rect rect;  // scene space, what it covers
};

class Walker {
public:
    explicit Walker(Scene& scene) : scene(scene), gui(GuiSystem::Of(scene)) {
        gui.VisitInDrawOrder([&](Object& o) {
            // The right side of an assignment is evaluated first, so size() is read before the new
            // entry exists: the first object gets 0, the next 1.
            orderOf[&o] = orderOf.size();
            // Keyed by the viewport's object, because VisiblePart() climbs from a label through
            // its parents and must tell there whether a mask belongs to a scroll view.
            for (ScrollRect* scroll : o.GetComponents<ScrollRect>())
                if (scroll->Enabled() && scroll->content && scroll->Viewport() != nullptr)
                    scrolls[&scroll->Viewport()->GetObject()] = scroll;
            for (std::size_t i = 1; i < o.ComponentCount(); ++i) {
                const auto* graphic = dynamic_cast<const Graphic*>(&o.ComponentAt(i));
                if (graphic == nullptr || !graphic->Enabled()) continue;
                drawn.push_back({graphic, &o, CoverOf(*graphic)});
            }
        });
    }

    LayoutReport Report() {
        LayoutReport report;
        report.size = scene.ScreenSize();
        // The index is handed to Clipped(), which treats the entries after it as lying over the
        // label.
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const auto* label = dynamic_cast<const TextGraphic*>(drawn[i].graphic);
            if (label == nullptr) continue;
            std::string text = label->DisplayedText();
            if (text.empty()) continue;
            report.labels.push_back({std::move(text), ToScreen(label->Transform().WorldRect()),
                                     Clipped(i, *label), IsHeading(*drawn[i].object),
                                     IsOfControl(*drawn[i].object), orderOf[drawn[i].object]});
        }
        // Visits the same objects as the constructor did, so the order lookups below find existing
        // entries and labels, buttons, fields and pictures share one numbering.
        gui.VisitInDrawOrder([&](Object& o) {
            for (const Button* button : o.GetComponents<Button>()) {
                if (!button->Enabled()) continue;
                const std::optional<Vector2> tap = gui.TapPointOf(*button);
                // Here `interactable` is the button's own state. The SceneDump value of the same
                // name also asks that its canvas groups block raycasts, so the two can differ
                // during a fade.
                LayoutReport::ButtonInfo info{FirstLabelText(o),
                                              ToScreen(button->Transform().WorldRect()),
                                              button->IsInteractable(),
                                              tap.has_value(),
                                              {},
                                              orderOf[&o]};
                // TapPointOf() answers in y-up scene space, so only y is flipped: on a screen 600
                // high, a tap at y 150 is reported as 450.
                if (tap) info.tap = Vector2{tap->x, scene.ScreenSize().y - tap->y};
                info.keyboardFocus =
                    gui.Keyboard().RingShown() && gui.Keyboard().Current() == button;
                report.buttons.push_back(std::move(info));
            }
            for (const InputField* field : o.GetComponents<InputField>()) {
                if (!field->Enabled()) continue;
                // A placeholder that is unset, destroyed or not a text graphic gives null here,
                // and the field is reported with an empty label.
                const auto* hint = dynamic_cast<const TextGraphic*>(field->placeholder.Get());
                report.fields.push_back({hint != nullptr ? hint->DisplayedText() : std::string(),
                                         field->GetText(), ToScreen(field->Transform().WorldRect()),
                                         field->IsFocused(), orderOf[&o]});
            }
            // A picture is listed only with an enabled Picture role, some description and a
            // rectangle larger than the tolerance on both axes.
            if (const auto* meaning = o.GetComponent<Semantics>();
                meaning != nullptr && meaning->Enabled() &&
                meaning->role == Semantics::Role::Picture && !meaning->description.empty() &&
                !Empty(o.Transform().WorldRect()))
                report.pictures.push_back(
                    {meaning->description, ToScreen(o.Transform().WorldRect()), orderOf[&o]});
        });
        return report;
    }

private:
    std::map<const Object*, std::size_t> orderOf;

    static bool IsHeading(const Object& object) {
        const auto* meaning = object.GetComponent<Semantics>();
        return meaning != nullptr && meaning->Enabled() &&
               meaning->role == Semantics::Role::Heading;
    }

    static bool IsOfControl(const Object& object) {
        // The search starts at the object itself, so a label on the same object as the button
        // counts too. A disabled control still claims its labels.
        for (const Object* o = &object; o != nullptr; o = o->Parent())
            if (o->GetComponent<Button>() != nullptr || o->GetComponent<InputField>() != nullptr)
                return true;
        return false;
    }

    // A scroll view above a label, and how far the label was moved to judge
    // it as scrolled into that view.
    struct Scrolled {
        const Object* content = nullptr;
        Vector2 shift;
        // The label's lines as seen within the content: cut and scrolled by
        // the views inside it only.
        Rect within;
    };

    Rect CoverOf(const Graphic& graphic) const {
        // A label covers just its lines, not its whole rectangle, so an empty margin laid over
        // another label hides nothing. Blank or fully transparent text gets an empty rectangle: it
        // covers nothing, and Clipped() reports such a label as clipped.
        if (const auto* label = dynamic_cast<const TextGraphic*>(&graphic)) {
            if (label->DisplayedText().empty() || label->DrawColor(1).a <= 0) return {};
            return InkRect(*label);
        }
        return graphic.Transform().WorldRect();
    }

    float AlphaOf(const Drawn& d) const {
        // Takes in the fading of the canvas groups around the object, so a panel faded out by its
        // group stops counting as a cover.
        return d.graphic->DrawColor(CanvasGroup::EffectOn(*d.object).alpha).a;
    }

    Rect Screen() const { return {0, 0, scene.ScreenSize().x, scene.ScreenSize().y}; }

    Rect ToScreen(const Rect& r) const {
        // The upper edge in scene space becomes the top: on a screen 600 high, y 100 with height
        // 50 gives 600 - 150 = 450.
        return {r.x, scene.ScreenSize().y - (r.y + r.height), r.width, r.height};
    }

    const ScrollRect* ScrollOf(const Object& viewport) const {
        const auto it = scrolls.find(&viewport);
        return it == scrolls.end() ? nullptr : it->second;
    }

    // Puts `r` inside `view` along one axis as scrolling would (a span
    // longer than the view is seen part by part: the view's span).
    static void ScrollInto(float& start, float& length, float viewStart, float viewLength,
                           float& shift) {
        // `shift` is left alone here, since no single scroll position shows the whole span.
        if (length > viewLength) {
            start = viewStart;
            length = viewLength;
            return;
        }
        float move = 0;
        if (start < viewStart) move = viewStart - start;
        // The span fits the view by now, so it can stick out at one end at most. With a view of
        // 0..100, a span at 150 of length 20 moves by 100 - 20 - 150 = -70 and ends up at 80..100.
        if (start + length > viewStart + viewLength) move = viewStart + viewLength - length - start;
        start += move;
        shift += move;
    }

    // The label's lines as they would show with every scroll view above it
    // scrolled to them, cut by the masks and the screen; `hidden` tells
    // whether a cut took something away.
    Rect VisiblePart(const Object& object, Rect r, std::vector<Scrolled>& scrolled,
                     bool& hidden) const {
        // Climbs from the inside out, so each view receives what the inner ones left over, and
        // `scrolled` fills innermost first, as SharedContent() needs.
        for (const Object* o = object.Parent(); o != nullptr; o = o->Parent()) {
            const RectMask* mask = o->GetComponent<RectMask>();
            if (mask == nullptr || !mask->Enabled()) continue;
            const Rect view = o->Transform().WorldRect();
            const ScrollRect* scroll = ScrollOf(*o);
            const Object* content = scroll != nullptr ? &scroll->content->GetObject() : nullptr;
            // Something inside the viewport but outside its content does not move when scrolling,
            // so it falls to the plain mask cut below.
            if (content != nullptr && object.IsChildOf(*content)) {
                // `within` must take `r` before this view moves or cuts it, because covers in the
                // same content are compared at their unscrolled place.
                Scrolled s{content, {}, r};
                Rect cut = r;
                if (scroll->vertical) ScrollInto(cut.y, cut.height, view.y, view.height, s.shift.y);
                if (scroll->horizontal) ScrollInto(cut.x, cut.width, view.x, view.width, s.shift.x);
                // Along a scrolled axis the view borrows the span of `cut`, so the intersection
                // can take something away only on an axis that does not scroll. A vertical list
                // thus still clips a label that is too wide.
                Rect other = view;
                if (scroll->vertical) other.y = cut.y, other.height = cut.height;
                if (scroll->horizontal) other.x = cut.x, other.width = cut.width;
                const Rect kept = Rect::Intersection(cut, other);
                hidden = hidden || Shrunk(cut, kept);
                r = kept;
                scrolled.push_back(s);
            } else {
                const Rect kept = Rect::Intersection(r, view);
                hidden = hidden || Shrunk(r, kept);
                r = kept;
            }
        }
        const Rect kept = Rect::Intersection(r, Screen());
        hidden = hidden || Shrunk(r, kept);
        return kept;
    }

    // The innermost scroll content that holds both the label and `object`.
    static const Object* SharedContent(const Object& object,
                                       const std::vector<Scrolled>& scrolled) {
        // With nested scroll views, an object in the outer content alone matches the outer entry,
        // whose `within` already includes the inner view's scrolling and cut.
        for (const Scrolled& s : scrolled)  // innermost first
            if (object.IsChildOf(*s.content)) return s.content;
        return nullptr;
    }

    static Rect WithinContent(const Object& content, const std::vector<Scrolled>& scrolled) {
        for (const Scrolled& s : scrolled)
            if (s.content == &content) return s.within;
        return {};
    }

    // How far `object` moves with the scroll views the label was scrolled in.
    static Vector2 ShiftOf(const Object& object, const std::vector<Scrolled>& scrolled) {
        Vector2 shift;
        for (const Scrolled& s : scrolled)
            if (object.IsChildOf(*s.content)) shift += s.shift;
        return shift;
    }

    // What of a graphic drawn later can be seen, cut by its masks below
    // `within` (none: all of them, and the screen), moved with the label's
    // scrolls.
    Rect CoverSeen(const Drawn& d, const std::vector<Scrolled>& scrolled,
                   const Object* within) const {
        const Vector2 shift = within != nullptr ? Vector2{} : ShiftOf(*d.object, scrolled);
        Rect r = Moved(d.rect, shift);
        // With shared content the climb stops at that content, before its viewport: the mask there
        // cuts by the current scroll position, which must not decide whether two neighbours in a
        // list overlap.
        for (const Object* o = d.object->Parent(); o != nullptr && o != within; o = o->Parent()) {
            const RectMask* mask = o->GetComponent<RectMask>();
            if (mask == nullptr || !mask->Enabled()) continue;
            const Vector2 by = within != nullptr ? Vector2{} : ShiftOf(*o, scrolled);
            r = Rect::Intersection(r, Moved(o->Transform().WorldRect(), by));
        }
        return within != nullptr ? r : Rect::Intersection(r, Screen());
    }

    bool Clipped(std::size_t index, const TextGraphic& label) const {
        // The cheap test comes first: lines that overflow their own rectangle settle the answer
        // without looking at masks or covers.
        if (!LinesFit(label)) return true;
        const Object& object = label.GetObject();
        std::vector<Scrolled> scrolled;
        bool hidden = false;
        const Rect seen = VisiblePart(object, drawn[index].rect, scrolled, hidden);
        if (hidden || Empty(seen)) return true;
        for (std::size_t j = index + 1; j < drawn.size(); ++j) {
            const Drawn& d = drawn[j];
            // Graphics below the label in the hierarchy are part of it and do not count as covers.
            if (d.object->IsChildOf(object) || Empty(d.rect)) continue;
            if (AlphaOf(d) < MIN_COVER_ALPHA) continue;
            // What scrolls with the label is met where both lie in their
            // content; the rest where the label would show.
            const Object* shared = SharedContent(*d.object, scrolled);
            const Rect mine = shared != nullptr ? WithinContent(*shared, scrolled) : seen;
            // The overlap must exceed the tolerance on both axes, so a neighbour that merely
            // touches the label or grazes it by 0.5 does not clip it.
            if (!Empty(Rect::Intersection(mine, CoverSeen(d, scrolled, shared)))) return true;
        }
        return false;
    }

    Scene& scene;
    GuiSystem& gui;
    std::vector<Drawn> drawn;
    std::map<const Object*, const ScrollRect*> scrolls;
};

std::string Quote(std::string_view text) {
    // The dump without indentation escapes line breaks, which keeps the report on one line.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Number(float v) {
    // Tenths of a pixel; whole pixels without a decimal point.
    const long long tenths = std::llround(double(v) * 10);
    // 12.96 rounds to 130 tenths and prints as "13"; -0.04 rounds to 0 and prints as "0", without
    // a minus sign.
    if (tenths % 10 == 0) return std::to_string(tenths / 10);
    // The sign is written separately because integer division drops it: -0.5 is -5 tenths, and -5
    // / 10 is 0.
    return (tenths < 0 ? "-" : "") + std::to_string(std::llabs(tenths) / 10) + "." +
           std::to_string(std::llabs(tenths) % 10);
}

std::string RectJson(const Rect& r) {
    return "[" + Number(r.x) + ", " + Number(r.y) + ", " + Number(r.width) + ", " +
           Number(r.height) + "]";
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

}  // namespace

LayoutReport LayoutReport::Of(Scene& scene) {
    return Walker(scene).Report();
}

std::string LayoutReport::ToJsonLine() const {
    std::string line = "{\"size\": [" + Number(size.x) + ", " + Number(size.y) + "], \"labels\": [";
    // The separator is wrapped in a std::string because two string literals cannot be added with
    // +.
    for (std::size_t i = 0; i < labels.size(); ++i)
        line += std::string(i ? ", " : "") + "{\"text\": " + Quote(labels[i].text) +
                ", \"rect\": " + RectJson(labels[i].rect) +
                ", \"clipped\": " + Bool(labels[i].clipped) + "}";
    line += "], \"buttons\": [";
    for (std::size_t i = 0; i < buttons.size(); ++i)
        line += std::string(i ? ", " : "") + "{\"text\": " + Quote(buttons[i].text) +
                ", \"rect\": " + RectJson(buttons[i].rect) +
                ", \"interactable\": " + Bool(buttons[i].interactable) +
                ", \"reachable\": " + Bool(buttons[i].reachable) + ", \"tap\": " +
                (buttons[i].tap
                     ? "[" + Number(buttons[i].tap->x) + ", " + Number(buttons[i].tap->y) + "]"
                     : std::string("null")) +
                "}";
    return line + "]}";
}

}  // namespace host
