#pragma once

// The UI: a crash course.
//
// Everything drawn sits under a root Canvas (a root object of the scene) and
// is laid out in canvas units; each object's RectTransform is its rectangle
// (anchors, pivot, sizeDelta, anchoredPosition, y up). Add the pieces as
// components: Image and Label/Text draw (Label reads rich-text tags, Text
// never does: use Text or EscapeRichText for what a pupil typed); Button,
// InputField and ScrollRect take the pointer; layout groups, LayoutElement and
// ContentSizeFitter size and place rectangles; CanvasGroup fades or blocks a
// subtree; RectMask clips it.
//
// Rules a newcomer needs:
// - Do not place a child of a layout group by hand: the group overwrites its
//   position (and its size where it controls it) in every layout step.
// - Layout runs in the frame's layout step, after Update: a rectangle read
//   in Update still has last frame's size. Call RunLayout when a size is
//   needed at once, and RequestLayout after changing a layout group's or
//   element's fields at run time.
// - Text is measured by the scene's FontMetrics (fixed-width in tests, the
//   font's own in the window), so sizes in tests are not the window's.
// - Only active objects under a canvas are hit or drawn; a CanvasGroup with
//   interactable off stops clicks below it, not drawing.
// - Animate UI state through GuiTweens.h, so a tween dies with its target.
//

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/gui/DrawList.h"
#include "host/gui/FontMetrics.h"
#include "host/gui/Hyphenation.h"
#include "host/gui/KeyboardFocus.h"
#include "host/gui/Layout.h"
#include "host/gui/Palette.h"
#include "host/gui/PointerHandler.h"
#include "host/gui/Renderer.h"
#include "host/gui/Texture.h"
#include "host/io/Speech.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneService.h"

namespace host {

class Canvas;
class Graphic;
class InputField;
class Resources;

// The UI of one scene, plugged into the frame (see Scene.h):
// - input step: pointer events are hit-tested and delivered to buttons,
//   input fields and scroll views; typed text and keys go to the focused
//   input field.
// - layout step: root canvases take the screen size and their scale factor,
//   then layout groups and fitters place rectangles (horizontal pass, then
//   vertical), scroll views clamp their content, and buttons show their
//   state's tint.
// - render step: the canvases are walked in draw order and the draw list is
//   handed to the Renderer, if one is set.
//
// Draw order: root canvases (those with no canvas above them) by sorting
// order, then scene order; inside a canvas, depth first, a parent before its
// children and a later sibling over an earlier one. Only active objects under
// a canvas are drawn or hit. Canvas groups multiply their alpha down the tree
// and can stop interaction or raycasts below them; a RectMask (a scroll
// view's viewport) clips what is below it, for drawing and for the pointer.
//
// Reach it with GuiSystem::Of(scene).
class GuiSystem final : public SceneService {
public:
    explicit GuiSystem(Scene& scene);
    GuiSystem(const GuiSystem&) = delete;
    GuiSystem& operator=(const GuiSystem&) = delete;

    static GuiSystem& Of(Scene& scene) { return scene.Service<GuiSystem>(); }
    Scene& GetScene() const { return scene; }

    // Text measurement for every label of the scene; FixedWidthMetrics until
    // the platform layer sets its own.
    const FontMetrics& Metrics() const { return *metrics; }
    std::uint64_t MetricsVersion() const { return metricsVersion; }
    void SetFontMetrics(std::shared_ptr<const FontMetrics> value);
    // Every label's font size is multiplied by this: the pupil's text size
    // times the page zoom; layouts grow with their text. 1 by default; kept
    // within 0.5 to 4.
    float TextScale() const;
    void SetTextScale(float value);
    // The browser's page zoom against the page's first (the platform layer
    // sets it; 1 elsewhere): zooming the page enlarges the text, as it would
    // on any page, where the canvas would otherwise just refit itself.
    float PageZoom() const { return pageZoom; }
    void SetPageZoom(float value);

    // The colours of the look by role (see Palette.h); a new one is drawn
    // from the next frame.
    const Palette& GetPalette() const { return palette; }
    void SetPalette(Palette value);

    // Where labels break long words: the hyphenation of a label's language
    // (TextGraphic::SetLanguage), or of the scene's text language for a
    // label without one. None (the default): between letters.
    void SetHyphenation(std::shared_ptr<const Hyphenation> value, std::string textLanguage);
    const Hyphenator* HyphenatorFor(std::string_view language) const;

    // Drawing. Without a renderer nothing is drawn (the frame still lays out).
    void SetRenderer(std::shared_ptr<Renderer> value) { renderer = std::move(value); }
    const std::shared_ptr<Renderer>& GetRenderer() const { return renderer; }
    // The draw list of the scene as it stands.
    DrawList BuildDrawList() const;

    // Pictures. Decoding (PNG, JPEG) belongs to the platform layer, which
    // installs a decoder; LoadPicture finds the file for a resource key
    // ("Pictures\kaart", see Resources::ResolvePicture), decodes it once and
    // shares the texture while anyone holds it. A missing file, an
    // undecodable one or no decoder: a logged warning and nullptr.
    using PictureDecoder = std::function<std::shared_ptr<const Texture>(std::string_view bytes,
                                                                        std::string_view name)>;
    void SetPictureDecoder(PictureDecoder decoder) { pictureDecoder = std::move(decoder); }
    std::shared_ptr<const Texture> LoadPicture(const Resources& resources, std::string_view key);

    // Layout runs in every frame's layout step. RunLayout resolves it now,
    // whatever changed, for code that must read laid-out sizes before the
    // next frame.
    void RunLayout();
    // Layout is worked out again only when something it depends on changed:
    // any rectangle, activation or hierarchy change, and the components'
    // own requests (label text and font, image sprite, enabling a graphic,
    // a layout group, fitter or layout element). After changing the public
    // fields of a layout group or element at run time, call RequestLayout.
    void RequestLayout() {
        layoutDirty = true;
        scene.MarkChanged();
    }

    // The root canvases in draw order.
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    // Calls `visit` for every object drawn, in draw order.
    void VisitInDrawOrder(const std::function<void(Object&)>& visit) const;

    // Hit-testing, in scene space (pixels, y up): every raycast target under
    // the point, topmost first. A target counts when its graphic is enabled
    // with RaycastTarget on, its object active under a canvas, no canvas
    // group above it blocks raycasts, and no RectMask above it clips the
    // point away.
    std::vector<Graphic*> RaycastAll(Vector2 point) const;
    Graphic* Raycast(Vector2 point) const;
    // Whether `point` survives every RectMask above `object` (and is on the
    // screen).
    bool IsPointVisible(const Object& object, Vector2 point) const;
    // The component a press at `point` goes to: the press handler nearest
    // above the topmost raycast target there; nullptr if none.
    Component* PressTargetAt(Vector2 point) const;
    // Where a tap acts on `target` (scene space): the point nearest the
    // centre of its visible part (its rectangle within every RectMask above
    // it and the screen) at which PressTargetAt answers `target`. None when
    // no such point exists: covered (a footer's background between its
    // buttons counts), masked or scrolled away, off the screen, or under a
    // group that lets the pointer pass (a panel still fading in). The
    // driver's taps, clicks and layout report all aim through this.
    std::optional<Vector2> TapPointOf(const Component& target) const;

    // The input field that takes typed text, if any. Focus moves on a press
    // (to the pressed field, or away from every field) and by
    // InputField::Select. The platform layer shows the on-screen keyboard
    // and takes text input while a field has focus.
    InputField* FocusedField() const;
    void SetFocus(InputField* field);
    bool HasTextFocus() const { return FocusedField() != nullptr; }
    Event<GuiSystem> OnFocusChanged;

    // Something a screen reader should say without the pupil moving to it
    // (the next question, a judgement, a result): the browser's copy of the
    // screen reads these out in a polite live region. Kept until taken.
    void Announce(std::string text);
    std::vector<std::string> TakeAnnouncements() { return std::exchange(announcements, {}); }
    const std::vector<std::string>& Announcements() const { return announcements; }

    // Whether the system (the browser's prefers-color-scheme, the desktop's
    // theme) asks for light text on dark; set by the platform layer.
    bool SystemPrefersDark() const { return systemPrefersDark; }
    void SetSystemPrefersDark(bool value) { systemPrefersDark = value; }

    // Reading aloud, installed by the platform layer; none: nothing can.
    void SetSpeech(std::unique_ptr<Speech> value) { speech = std::move(value); }
    Speech* GetSpeech() const { return speech && speech->Available() ? speech.get() : nullptr; }

    // The keyboard focus and its ring (Tab, arrows, Enter and Space).
    KeyboardFocus& Keyboard() { return keyboard; }
    const KeyboardFocus& Keyboard() const { return keyboard; }

    // Whether the pointer is down on this component's press (a pressed button).
    bool IsPressed(const Component& component) const;

    // Components that take part in the layout step register while enabled:
    // canvases, layout controllers, scroll views and selectables.
    void Register(Component& component);
    void Unregister(Component& component);

private:
    struct PointerState {
        bool down = false;
        bool dragging = false;
        Vector2 pressPosition;
        Vector2 lastPosition;
        Ref<Component> press;
        Ref<Component> drag;
        // The drag handlers this drag has begun, innermost first: `drag`,
        // then those around it that took what it could not use.
        std::vector<Ref<Component>> dragChain;
    };

    void HandleInput();
    void HandlePointerDown(Vector2 position);
    void HandlePointerMove(Vector2 position);
    void HandlePointerUp(Vector2 position);
    // Hands a drag's move to `pointer.drag` and what it cannot use on out.
    void ChainDrag(const PointerEvent& event);
    void HandleWheel(Vector2 position, Vector2 delta);
    void HandleLayout();
    void Layout();
    void HandleRender();
    void DropLostFocus();
    template <class Handler>
    Component* HandlerAbove(Graphic* hit) const;
    template <class Handler>
    Component* HandlerAbove(Object* from) const;
    template <class T>
    std::vector<T*> Registered() const;

    Scene& scene;
    std::shared_ptr<const FontMetrics> metrics;
    std::uint64_t metricsVersion = 1;
    float textScale = 1;
    float pageZoom = 1;
    Palette palette;
    bool systemPrefersDark = false;

    std::shared_ptr<const Hyphenation> hyphenation;
    std::string textLanguage;
    std::shared_ptr<Renderer> renderer;
    std::vector<Ref<Component>> registered;
    LayoutContext layoutContext;
    bool layoutDirty = true;
    std::uint64_t laidOutVersion = 0;
    PointerState pointer;
    Ref<Component> focused;
    PictureDecoder pictureDecoder;
    KeyboardFocus keyboard{*this};
    std::vector<std::string> announcements;
    std::unique_ptr<Speech> speech;
    std::unordered_map<std::string, std::weak_ptr<const Texture>> pictures;
};

}  // namespace host
