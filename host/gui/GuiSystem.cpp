/*
 * Runs the interface of one scene in three steps hooked to the scene's events: input is routed to
 * handlers, layout settles rectangles, and render hands a draw list to the renderer. Drawing and
 * hit testing share Walk over the root canvases in draw order, so masks, groups and inactive
 * objects count the same for both, and a raycast is that order reversed. Input handlers are looked
 * up from the topmost hit graphic towards the root. Components register themselves, and the layout
 * and canvas queries use those still alive and enabled. Setters either mark the scene changed for
 * a new frame or, when text sizes may differ, also raise metricsVersion and request a layout.
 */
#include "host/gui/GuiSystem.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/gui/Canvas.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/ComponentLookup.h"
#include "host/gui/Graphic.h"
#include "host/gui/InputField.h"
#include "host/gui/Outline.h"
#include "host/gui/PointerHandler.h"
#include "host/gui/RectMask.h"
#include "host/gui/ScrollRect.h"
#include "host/gui/Selectable.h"
#include "host/gui/TextGraphic.h"
#include "host/io/Resources.h"
#include "host/scene/Guarded.h"

namespace host {

namespace {

// Layout passes stop once a pass changes nothing; a fitter under a group
// that sizes by its children needs a second one.
constexpr int MAX_LAYOUT_PASSES = 4;

// What an object inherits from those above it. Walk takes it by value, so a change made for one
// branch never reaches its siblings.
struct WalkState {
    CanvasGroup::Effect group;
    std::optional<Rect> clip;  // scene space
};

// The clip given to PushClip is already cut by the outer masks, and PopClip receives the clip to
// go back to, or none, so a visitor needs no stack of its own.
class TreeVisitor {
public:
    virtual ~TreeVisitor() = default;
    virtual void Visit(Object& object, const WalkState& state) = 0;
    virtual void PushClip(const Rect&) {}
    virtual void PopClip(const std::optional<Rect>&) {}
};

// Depth first, parents before children, which is the draw order. An inactive object ends the walk
// for its whole branch. Groups are applied before the visit and so affect the object's own
// graphics; a mask is applied after it and clips only the children.
void Walk(Object& object, WalkState state, TreeVisitor& visitor) {
    if (!object.ActiveInHierarchy()) return;
    ForEachExact<CanvasGroup>(object, [&](const CanvasGroup& group) {
        if (group.Enabled()) state.group = group.Apply(state.group);
    });
    visitor.Visit(object, state);
    const RectMask* mask = FindExact<RectMask>(object);
    const bool clips = mask != nullptr && mask->Enabled();
    const std::optional<Rect> outer = state.clip;
    if (clips) {
        const Rect own = object.Transform().WorldRect();
        state.clip = outer ? Rect::Intersection(*outer, own) : own;
        visitor.PushClip(*state.clip);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), state, visitor);
    if (clips) visitor.PopClip(outer);
}

// A y-up rectangle starts at its bottom, a y-down one at its top. On a screen 600 high, y 100 with
// height 50 becomes y 450.
Rect ToScreenRect(const Rect& r, float screenHeight) {
    return {r.x, screenHeight - (r.y + r.height), r.width, r.height};
}

void Shift(DrawCommand& command, Vector2 offset) {
    if (auto* image = std::get_if<ImageCommand>(&command)) {
        image->destination.x += offset.x;
        image->destination.y += offset.y;
    } else if (auto* text = std::get_if<TextCommand>(&command)) {
        // The line's top is a screen position of its own beside the origin, so both have to move
        // or they would no longer describe the same line.
        text->origin += offset;
        text->lineTop += offset.y;
    }
}

void Recolor(DrawCommand& command, Color color) {
    if (auto* image = std::get_if<ImageCommand>(&command))
        image->color = color;
    else if (auto* text = std::get_if<TextCommand>(&command))
        text->color = color;
}

float AlphaOf(const DrawCommand& command) {
    if (const auto* image = std::get_if<ImageCommand>(&command)) return image->color.a;
    if (const auto* text = std::get_if<TextCommand>(&command)) return text->color.a;
    return 1;
}

class DrawVisitor final : public TreeVisitor {
public:
    DrawVisitor(DrawList& list, const FontMetrics& metrics, const InputField* focused,
                const Palette* palette)
        : list(list), metrics(metrics), focused(focused), palette(palette) {}

    // Commands go to scratch first because the outline copies are made from them yet must lie
    // under them, so the copies enter the list before the originals are moved there. The caret
    // follows its field's text component directly and is drawn over it, inside the same clip.
    void Visit(Object& object, const WalkState& state) override {
        const float screenHeight = list.screenSize.y;
        for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
            const auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(i));
            if (graphic == nullptr || !graphic->Enabled()) continue;
            scratch.clear();
            GraphicDrawContext context{metrics, screenHeight, state.group.alpha, scratch, palette};
            graphic->AppendDrawCommands(context);
            ForEachExact<Outline>(object, [&](const Outline& outline) {
                if (outline.Enabled()) AppendOutline(outline, *graphic, state.group.alpha);
            });
            for (DrawCommand& c : scratch) list.commands.push_back(std::move(c));
            if (focused != nullptr && focused->textComponent.Get() == graphic) {
                GraphicDrawContext caretContext{metrics, screenHeight, state.group.alpha,
                                                list.commands, palette};
                focused->AppendCaret(caretContext);
            }
        }
    }

    void PushClip(const Rect& clip) override {
        list.commands.emplace_back(PushClipCommand{ToScreenRect(clip, list.screenSize.y)});
    }

    void PopClip(const std::optional<Rect>& restore) override {
        PopClipCommand pop;
        if (restore) pop.restore = ToScreenRect(*restore, list.screenSize.y);
        list.commands.emplace_back(pop);
    }

private:
    void AppendOutline(const Outline& outline, const Graphic& graphic, float opacity) {
        // ApplyVector turns and scales the distance with the graphic but does not move it; y is
        // then negated for the screen. A result of (2, -1) gives px (2, 1) and copies at all four
        // sign combinations of 2 and 1.
        const Vector2 d = graphic.Transform().LocalToWorld().ApplyVector(outline.EffectDistance());
        const Vector2 px{d.x, -d.y};
        const Vector2 offsets[4] = {{px.x, px.y}, {px.x, -px.y}, {-px.x, px.y}, {-px.x, -px.y}};
        for (const DrawCommand& original : scratch) {
            Color color = outline.EffectColor();
            // One factor only: the alpha of the finished command, which the graphic built with the
            // opacity at hand, or else the groups' opacity directly. A copy that would be
            // invisible is skipped.
            color.a *= outline.useGraphicAlpha ? AlphaOf(original) : opacity;
            if (color.a <= 0) continue;
            for (const Vector2& offset : offsets) {
                DrawCommand copy = original;
                Shift(copy, offset);
                Recolor(copy, color);
                list.commands.push_back(std::move(copy));
            }
        }
    }

    DrawList& list;
    const FontMetrics& metrics;
    const InputField* focused;
    const Palette* palette;
    std::vector<DrawCommand> scratch;
};

// The point is brought into the rectangle's local space, so a rotated graphic is hit by its real
// shape and not by its bounding box. A zero determinant has no inverse, hence the early answer.
bool Contains(const RectTransform& rect, Vector2 point) {
    const Affine2D& m = rect.LocalToWorld();
    if (m.a * m.d - m.b * m.c == 0) return false;  // scaled to nothing
    return rect.LocalRect().Contains(m.Inverse().Apply(point));
}

class RaycastVisitor final : public TreeVisitor {
public:
    RaycastVisitor(Vector2 point, std::vector<Graphic*>& hits) : point(point), hits(hits) {}

    void Visit(Object& object, const WalkState& state) override {
        // Skips this object only. Walk still goes on to the children, which are judged by their
        // own state.
        if (!state.group.blocksRaycasts) return;
        if (state.clip && !state.clip->Contains(point)) return;
        for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
            if (graphic == nullptr || !graphic->Enabled() || !graphic->RaycastTarget()) continue;
            // Hits are gathered bottom to top; RaycastAll turns them round.
            if (Contains(graphic->Transform(), point)) hits.push_back(graphic);
        }
    }

private:
    Vector2 point;
    std::vector<Graphic*>& hits;
};

class CallbackVisitor final : public TreeVisitor {
public:
    explicit CallbackVisitor(const std::function<void(Object&)>& visit) : visit(visit) {}
    void Visit(Object& object, const WalkState&) override { visit(object); }

private:
    const std::function<void(Object&)>& visit;
};

// Sibling indices from the root down. Compared as vectors they give scene order: {0, 2} comes
// before {0, 2, 1}, a child of it, and that before {0, 3}.
std::vector<std::size_t> ScenePath(const Object& object) {
    std::vector<std::size_t> path;
    for (const Object* o = &object; o != nullptr; o = o->Parent())
        path.push_back(o->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// Counts the ancestors, so a root has depth 0. Layout sorts its controllers by this.
int Depth(const Object& object) {
    int depth = 0;
    for (const Object* o = object.Parent(); o != nullptr; o = o->Parent()) ++depth;
    return depth;
}

}  // namespace

GuiSystem::GuiSystem(Scene& scene) : scene(scene), metrics(std::make_shared<FixedWidthMetrics>()) {
    scene.OnInput.Add(this, &GuiSystem::HandleInput);
    scene.OnLayout.Add(this, &GuiSystem::HandleLayout);
    scene.OnRender.Add(this, &GuiSystem::HandleRender);
}

void GuiSystem::SetFontMetrics(std::shared_ptr<const FontMetrics> value) {
    // Falling back to fixed widths keeps the pointer non-null, which BuildDrawList relies on when
    // it dereferences it.
    if (!value) value = std::make_shared<FixedWidthMetrics>();
    metrics = std::move(value);
    ++metricsVersion;
    RequestLayout();
}

void GuiSystem::SetHyphenation(std::shared_ptr<const Hyphenation> value, std::string language) {
    hyphenation = std::move(value);
    textLanguage = std::move(language);
    // Labels keep their layouts by the metrics' version.
    ++metricsVersion;
    RequestLayout();
}

// An empty language means the one given to SetHyphenation. Without hyphenation data the result is
// null.
const Hyphenator* GuiSystem::HyphenatorFor(std::string_view language) const {
    if (!hyphenation) return nullptr;
    return hyphenation->For(language.empty() ? std::string_view(textLanguage) : language);
}

namespace {

float WithinTextScales(float value) {
    // Written as a negation so that NaN, which fails every comparison, also ends up at 0.5.
    if (!(value >= 0.5f)) return 0.5f;
    return value > 4 ? 4 : value;
}

}  // namespace

// The product is limited again, since two factors within range can leave it together: 3 x 2 gives
// 4, and 0.5 x 0.5 gives 0.5.
float GuiSystem::TextScale() const {
    return WithinTextScales(textScale * pageZoom);
}

void GuiSystem::SetTextScale(float value) {
    // Limited before the comparison, so asking for 9 while the scale is already 4 costs no new
    // layout.
    value = WithinTextScales(value);
    if (value == textScale) return;
    textScale = value;
    // Every label's cached layout depends on it, as on the metrics.
    ++metricsVersion;
    RequestLayout();
}

void GuiSystem::SetPageZoom(float value) {
    value = WithinTextScales(value);
    if (value == pageZoom) return;
    pageZoom = value;
    ++metricsVersion;
    RequestLayout();
}

void GuiSystem::SetPalette(Palette value) {
    if (value == palette) return;
    palette = std::move(value);
    // A frame is enough, without a layout: graphics look up their palette colours when they are
    // drawn.
    scene.MarkChanged();
}

void GuiSystem::Announce(std::string text) {
    if (text.empty()) return;
    // Nobody may be listening (a window, the driver): the last few are enough.
    constexpr std::size_t MAX_KEPT = 8;
    // Dropping the oldest entry first keeps the list at eight at most; a ninth text pushes out the
    // first.
    if (announcements.size() == MAX_KEPT) announcements.erase(announcements.begin());
    announcements.push_back(std::move(text));
    scene.MarkChanged();
}

// Pictures.

std::shared_ptr<const Texture> GuiSystem::LoadPicture(const Resources& resources,
                                                      std::string_view key) {
    const std::string name(key);
    // The cache holds weak references. While someone still uses the texture it is shared; after
    // the last user lets go, lock() yields null and the picture is read and decoded again.
    if (auto it = pictures.find(name); it != pictures.end())
        if (auto texture = it->second.lock()) return texture;
    const auto file = resources.ResolvePicture(key);
    if (!file) {
        Log::Warning("No picture \"" + name + "\" under " + resources.Root().string());
        return nullptr;
    }
    if (!pictureDecoder) {
        Log::Warning("Cannot show picture \"" + name + "\": no picture decoder in this run");
        return nullptr;
    }
    // Opened again only as it was checked: a FIFO or a link swapped in since
    // is refused (logged) instead of hanging or reading outside the root.
    const std::optional<std::string> bytes = resources.ReadResolved(*file);
    if (!bytes) {
        Log::Warning("Cannot read picture " + file->string());
        return nullptr;
    }
    std::shared_ptr<const Texture> texture = pictureDecoder(*bytes, file->string());
    // A decoder logs its own failures; it may hand back an empty texture.
    if (!texture) Log::Warning("Cannot decode picture " + file->string());
    if (!texture || texture->Empty()) return nullptr;
    // Only a usable texture is remembered. After a failure the next call tries everything again,
    // so a file that appears later is found, and a missing one is logged each time.
    pictures[name] = texture;
    return texture;
}

// Registration.

void GuiSystem::Register(Component& component) {
    // Set before the duplicate check: registering again still asks for a layout but adds no second
    // entry, which would make Registered return the component twice.
    layoutDirty = true;
    for (const Ref<Component>& r : registered)
        if (r.Get() == &component) return;
    registered.emplace_back(component);
}

void GuiSystem::Unregister(Component& component) {
    layoutDirty = true;
    std::erase_if(registered, [&](const Ref<Component>& r) { return r.Get() == &component; });
}

template <class T>
std::vector<T*> GuiSystem::Registered() const {
    // Raw pointers in registration order, good for immediate use only. Entries whose component is
    // gone or not active and enabled are passed over but stay in the list.
    std::vector<T*> found;
    for (const Ref<Component>& r : registered) {
        Component* c = r.Get();
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
}

// Walks.

std::vector<Canvas*> GuiSystem::CanvasesInDrawOrder() const {
    std::vector<std::pair<Canvas*, std::vector<std::size_t>>> roots;
    for (Canvas* canvas : Registered<Canvas>())
        if (canvas->IsRootCanvas()) roots.emplace_back(canvas, ScenePath(canvas->GetObject()));
    // The sorting order decides first and the place in the scene breaks ties, so canvases of equal
    // order stack as they are arranged in the scene, later ones on top. Nested canvases are left
    // out here because Walk reaches them through their root.
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        if (a.first->SortingOrder() != b.first->SortingOrder())
            return a.first->SortingOrder() < b.first->SortingOrder();
        return a.second < b.second;
    });
    std::vector<Canvas*> ordered;
    for (auto& [canvas, path] : roots) ordered.push_back(canvas);
    return ordered;
}

void GuiSystem::VisitInDrawOrder(const std::function<void(Object&)>& visit) const {
    CallbackVisitor visitor(visit);
    for (Canvas* canvas : CanvasesInDrawOrder()) Walk(canvas->GetObject(), {}, visitor);
}

DrawList GuiSystem::BuildDrawList() const {
    DrawList list;
    list.screenSize = scene.ScreenSize();
    // An empty palette is passed as none, which leaves the colours as given.
    DrawVisitor visitor(list, *metrics, FocusedField(), palette.empty() ? nullptr : &palette);
    for (Canvas* canvas : CanvasesInDrawOrder()) Walk(canvas->GetObject(), {}, visitor);
    // Appended after every canvas, so it is drawn above them all.
    keyboard.AppendRing(list);
    return list;
}

std::vector<Graphic*> GuiSystem::RaycastAll(Vector2 point) const {
    std::vector<Graphic*> hits;
    RaycastVisitor visitor(point, hits);
    for (Canvas* canvas : CanvasesInDrawOrder()) Walk(canvas->GetObject(), {}, visitor);
    // Walk reports the graphic drawn last at the end; reversed, the topmost comes first, which is
    // the one Raycast returns.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* GuiSystem::Raycast(Vector2 point) const {
    const auto hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front();
}

bool GuiSystem::IsPointVisible(const Object& object, Vector2 point) const {
    const Rect screen{0, 0, scene.ScreenSize().x, scene.ScreenSize().y};
    if (!screen.Contains(point)) return false;
    // Starts at the parent for the same reason as in Walk: a mask does not clip its own object.
    for (const Object* o = object.Parent(); o != nullptr; o = o->Parent()) {
        const RectMask* mask = o->GetComponent<RectMask>();
        if (mask != nullptr && mask->Enabled() && !o->Transform().WorldRect().Contains(point))
            return false;
    }
    return true;
}

// The topmost graphic need not be the handler itself: a label lying on a button leads up to the
// button. A graphic with no press handler above it gives null and still blocks what is beneath.
Component* GuiSystem::PressTargetAt(Vector2 point) const {
    return HandlerAbove<PointerPressHandler>(Raycast(point));
}

// Finds a point where a press would really reach the target, going through the same raycast as the
// pointer does. Nothing is returned when the target is inactive, clipped away or fully covered.
std::optional<Vector2> GuiSystem::TapPointOf(const Component& target) const {
    const Object& object = target.GetObject();
    if (!object.ActiveInHierarchy()) return std::nullopt;
    Rect visible = Rect::Intersection(target.Transform().WorldRect(),
                                      {0, 0, scene.ScreenSize().x, scene.ScreenSize().y});
    for (const Object* o = object.Parent(); o != nullptr; o = o->Parent()) {
        const RectMask* mask = o->GetComponent<RectMask>();
        if (mask != nullptr && mask->Enabled())
            visible = Rect::Intersection(visible, o->Transform().WorldRect());
    }
    // A sliver thinner than a fingertip's edge is not a target.
    constexpr float MIN_SIDE = 2;
    if (!(visible.width >= MIN_SIDE) || !(visible.height >= MIN_SIDE)) return std::nullopt;
    const Vector2 centre = visible.Center();
    if (PressTargetAt(centre) == &target) return centre;
    // Partly covered: the nearest free point of a grid over the visible part.
    constexpr int STEPS = 8;
    // Nine by nine points, kept one unit inside the visible part, which the minimum side of 2
    // makes possible. For a width of 18 from x 0 they lie at 1, 3, 5 up to 17.
    std::vector<Vector2> points;
    for (int i = 0; i <= STEPS; ++i)
        for (int j = 0; j <= STEPS; ++j)
            points.push_back({visible.x + 1 + (visible.width - 2) * float(i) / STEPS,
                              visible.y + 1 + (visible.height - 2) * float(j) / STEPS});
    // Stable, so points equally far from the centre keep their grid order and the same scene gives
    // the same answer.
    std::stable_sort(points.begin(), points.end(), [&](Vector2 a, Vector2 b) {
        return (a - centre).Length() < (b - centre).Length();
    });
    for (const Vector2& p : points)
        if (PressTargetAt(p) == &target) return p;
    return std::nullopt;
}

// Focus.

InputField* GuiSystem::FocusedField() const {
    // The reference is stored as a plain Component; the cast holds because SetFocus accepts
    // nothing but an InputField.
    return static_cast<InputField*>(focused.Get());
}

void GuiSystem::SetFocus(InputField* field) {
    if (focused.Get() == field) return;
    // What an input method was composing for the old field ends with its focus.
    if (InputField* previous = FocusedField()) previous->SetComposition({});
    if (field != nullptr)
        focused = Ref<Component>(field);
    else
        focused.Reset();
    scene.MarkChanged();
    // Raised last, so a listener that asks for the focused field gets the new one.
    OnFocusChanged.Raise();
}

void GuiSystem::DropLostFocus() {
    InputField* field = FocusedField();
    if (field != nullptr && (!field->IsActiveAndEnabled() || !field->IsInteractable()))
        SetFocus(nullptr);
}

// Stays true while the pointer is held, even when it has left the component, until the release or
// until a drag by another component takes the press away.
bool GuiSystem::IsPressed(const Component& component) const {
    return pointer.down && pointer.press.Get() == &component;
}

// Input.

template <class Handler>
Component* GuiSystem::HandlerAbove(Graphic* hit) const {
    return hit != nullptr ? HandlerAbove<Handler>(&hit->GetObject()) : nullptr;
}

// Looks at the starting object first and then at each ancestor, and on one object the first
// matching component wins. Disabled handlers are passed over, so the event goes to an enabled one
// further up. Handler types are interfaces beside Component, hence the dynamic_cast.
template <class Handler>
Component* GuiSystem::HandlerAbove(Object* from) const {
    for (Object* o = from; o != nullptr; o = o->Parent()) {
        for (std::size_t i = 1; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            if (c.IsActiveAndEnabled() && dynamic_cast<Handler*>(&c) != nullptr) return &c;
        }
    }
    return nullptr;
}

void GuiSystem::HandleInput() {
    DropLostFocus();
    keyboard.BeginFrame();
    // A handler may feed more input; it belongs to the next frame.
    const std::vector<InputEvent> events = scene.Input().Events();
    // A wheel event carries the pointer position known when it was fed,
    // which misses moves fed just before it in the same frame.
    std::optional<Vector2> pointerNow;
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                pointerNow = e.position;
                HandlePointerDown(e.position);
                break;
            case InputEvent::Kind::PointerMove:
                pointerNow = e.position;
                HandlePointerMove(e.position);
                break;
            case InputEvent::Kind::PointerUp:
                pointerNow = e.position;
                HandlePointerUp(e.position);
                break;
            case InputEvent::Kind::Wheel:
                HandleWheel(pointerNow.value_or(e.position), e.delta);
                break;
            case InputEvent::Kind::Text:
                // Checked again before each text or key event, because a handler run for an
                // earlier event of this frame may have disabled or hidden the field.
                DropLostFocus();
                if (InputField* field = FocusedField())
                    CallGuarded(*field, "text input", [&] { field->HandleTextInput(e.text); });
                break;
            case InputEvent::Kind::KeyDown:
                DropLostFocus();
                // A field keeps its editing keys; Tab and Up/Down leave it.
                if (InputField* field = FocusedField(); field != nullptr && e.key != Key::Tab &&
                                                        e.key != Key::BackTab && e.key != Key::Up &&
                                                        e.key != Key::Down)
                    CallGuarded(*field, "a key press", [&] { field->HandleKeyDown(e.key); });
                else
                    keyboard.HandleKey(e.key);
                break;
            case InputEvent::Kind::KeyUp:
                break;
        }
    }
}

void GuiSystem::HandlePointerDown(Vector2 position) {
    // A second press without a release in between first ends the old one where the pointer was
    // last seen, so its handlers get their release and end of drag.
    if (pointer.down) HandlePointerUp(pointer.lastPosition);
    keyboard.HandlePointerDown();
    Graphic* hit = Raycast(position);
    Component* press = HandlerAbove<PointerPressHandler>(hit);
    Component* drag = HandlerAbove<PointerDragHandler>(hit);
    // Pressing the focused field itself keeps its focus; pressing anything else, or nothing,
    // clears it before the new press is delivered.
    if (focused.Get() != nullptr && focused.Get() != press) SetFocus(nullptr);
    // The state is complete before the handler is called, so IsPressed already answers true for it
    // inside the callback.
    pointer = {};
    pointer.down = true;
    pointer.pressPosition = pointer.lastPosition = position;
    if (press != nullptr) pointer.press = Ref<Component>(press);
    if (drag != nullptr) pointer.drag = Ref<Component>(drag);
    if (press != nullptr)
        CallGuarded(*press, "a pointer press", [&] {
            dynamic_cast<PointerPressHandler*>(press)->HandlePointerDown({position, position, {}});
        });
}

void GuiSystem::HandlePointerMove(Vector2 position) {
    if (!pointer.down) return;
    const PointerEvent event{position, pointer.pressPosition, position - pointer.lastPosition};
    pointer.lastPosition = position;
    Component* drag = pointer.drag.Get();
    if (!pointer.dragging && drag != nullptr &&
        (position - pointer.pressPosition).Length() >= PointerDragHandler::DRAG_THRESHOLD) {
        pointer.dragging = true;
        Component* press = pointer.press.Get();
        // The drag takes over: the pressed component gets its release now and is forgotten, so no
        // click can follow. A component that handles both keeps its press and is released when the
        // pointer goes up.
        if (press != nullptr && press != drag) {
            pointer.press.Reset();
            CallGuarded(*press, "a pointer release",
                        [&] { dynamic_cast<PointerPressHandler*>(press)->HandlePointerUp(event); });
        }
        // The first move of a drag brings the content to the finger from
        // where it went down, the threshold's travel included.
        ChainDrag({position, pointer.pressPosition, position - pointer.pressPosition});
        return;
    }
    if (pointer.dragging && drag != nullptr) ChainDrag(event);
}

void GuiSystem::ChainDrag(const PointerEvent& event) {
    // Chained like the wheel: what a scroll view cannot use (it is at its
    // end) moves the next one around it, so a finger on an article scrolls
    // the article and then the page. A handler is begun the first time a
    // move reaches it.
    Vector2 left = event.delta;
    Component* handler = pointer.drag.Get();
    // Each handler returns what it could not use. Of a delta of 30, an inner view that moves by 20
    // leaves 10 for the next one above; the loop ends when nothing is left or no handler remains.
    // The link number ties each step to its entry in dragChain, so every handler is begun once per
    // drag.
    for (std::size_t link = 0; handler != nullptr && (left.x != 0 || left.y != 0); ++link) {
        auto* drag = dynamic_cast<PointerDragHandler*>(handler);
        PointerEvent move = event;
        move.delta = left;
        if (link == pointer.dragChain.size()) {
            pointer.dragChain.emplace_back(handler);
            CallGuarded(*handler, "a drag", [&] { drag->HandleBeginDrag(move); });
        } else if (pointer.dragChain[link].Get() != handler) {
            return;  // the chain changed under the finger; keep to what it was
        }
        CallGuarded(*handler, "a drag", [&] { left = drag->HandleDrag(move); });
        Object* parent = handler->GetObject().Parent();
        handler = parent != nullptr ? HandlerAbove<PointerDragHandler>(parent) : nullptr;
    }
}

void GuiSystem::HandlePointerUp(Vector2 position) {
    if (!pointer.down) return;
    // A release at a new position counts as a move first, so the drag reaches its final place, or
    // even starts, before it ends.
    if (position != pointer.lastPosition) HandlePointerMove(position);
    const PointerEvent event{position, pointer.pressPosition, {}};
    // Copied and cleared before any callback: handlers then see the pointer as released, and a
    // press started from inside one is not wiped out afterwards.
    const PointerState ended = pointer;
    pointer = {};
    if (ended.dragging) {
        // Only links that were begun are in the chain, so each HandleEndDrag answers an earlier
        // HandleBeginDrag. Components destroyed in the meantime are skipped.
        for (const Ref<Component>& link : ended.dragChain)
            if (Component* drag = link.Get())
                CallGuarded(*drag, "a drag",
                            [&] { dynamic_cast<PointerDragHandler*>(drag)->HandleEndDrag(event); });
    }
    Component* press = ended.press.Get();
    if (press == nullptr) return;
    auto* handler = dynamic_cast<PointerPressHandler*>(press);
    CallGuarded(*press, "a pointer release", [&] { handler->HandlePointerUp(event); });
    // The raycast is made after the release handler has run, since that may have moved, hidden or
    // covered the target. A click needs the pointer to be over the same handler as at the press,
    // with no drag between.
    if (!ended.dragging && HandlerAbove<PointerPressHandler>(Raycast(position)) == press &&
        press->IsActiveAndEnabled())
        CallGuarded(*press, "a click", [&] { handler->HandlePointerClick(event); });
}

void GuiSystem::HandleWheel(Vector2 position, Vector2 delta) {
    // Chained: what a scroll view cannot use (it is at its end) goes on to
    // the next one around it, so the wheel over an article scrolls the
    // article and then the page.
    Graphic* hit = Raycast(position);
    Object* from = hit != nullptr ? &hit->GetObject() : nullptr;
    while (from != nullptr && (delta.x != 0 || delta.y != 0)) {
        Component* target = HandlerAbove<PointerScrollHandler>(from);
        if (target == nullptr) return;
        Vector2 left;
        CallGuarded(*target, "a scroll", [&] {
            left = dynamic_cast<PointerScrollHandler*>(target)->HandleScroll(
                {position, position, {}}, delta);
        });
        delta = left;
        // Continues from the parent object, so one object takes part at most once per wheel event.
        from = target->GetObject().Parent();
    }
}

// Layout.

void GuiSystem::HandleLayout() {
    Layout();
    keyboard.Settle();
}

void GuiSystem::RunLayout() {
    // Forces the passes to run even if no transform has changed since the last layout.
    layoutDirty = true;
    Layout();
}

// Settles sizes and positions in repeated passes. Canvases and field labels are brought up to date
// first, so any transform they change is noticed by the version check that decides whether passes
// are needed.
void GuiSystem::Layout() {
    for (Canvas* canvas : Registered<Canvas>()) canvas->FitToScreen();
    for (InputField* field : Registered<InputField>()) field->UpdateLabel();

    std::vector<std::pair<int, LayoutController*>> controllers;
    for (Component* c : Registered<Component>())
        if (auto* controller = dynamic_cast<LayoutController*>(c))
            controllers.emplace_back(Depth(c->GetObject()), controller);
    // Stable, so controllers at the same depth keep their registration order.
    std::stable_sort(controllers.begin(), controllers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::vector<ScrollRect*> scrollers = Registered<ScrollRect>();

    const bool needed = layoutDirty || scene.TransformVersion() != laidOutVersion;
    for (int pass = 0; needed && pass < MAX_LAYOUT_PASSES; ++pass) {
        const std::uint64_t before = scene.TransformVersion();
        // The whole horizontal half comes first, so heights that depend on widths, as with wrapped
        // text, are worked out from the new widths.
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            layoutContext.Reset(axis);
            // Fitters size themselves from what is below them, deepest first;
            // then groups place their children, outermost first.
            for (auto it = controllers.rbegin(); it != controllers.rend(); ++it)
                if (it->second->ControlsOwnSize()) it->second->SetLayout(axis, layoutContext);
            for (auto& [depth, controller] : controllers)
                if (!controller->ControlsOwnSize()) controller->SetLayout(axis, layoutContext);
        }
        for (ScrollRect* scroll : scrollers) scroll->Clamp();
        // An unchanged version means the pass moved nothing. If the first pass resizes something
        // and the second does not, the loop stops after two; a layout that never settles stops at
        // the limit.
        if (scene.TransformVersion() == before) break;
    }
    layoutContext.Reset(Axis::Horizontal);
    layoutContext.Reset(Axis::Vertical);
    // Cleared and recorded after the passes, so the changes made by the layout itself do not start
    // another one on the next frame.
    layoutDirty = false;
    laidOutVersion = scene.TransformVersion();

    // Runs even when no pass was needed, because a selectable's state can change without any
    // transform moving. SetTint ignores an equal value, so this alone does not keep asking for
    // frames.
    for (Selectable* selectable : Registered<Selectable>()) selectable->UpdateTint();
}

// Drawing.

void GuiSystem::HandleRender() {
    // Without a renderer the draw list is not even built.
    if (renderer) renderer->Render(BuildDrawList());
}

}  // namespace host
