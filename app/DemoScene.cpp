/*
 * Builds a complete small scene in code: a canvas, a background that fills it, and the widgets
 * hung from the background's top centre. A short-lived builder creates the objects and wires their
 * events, and is gone before the first tap. The handlers therefore hold copies of pointers to
 * scene objects and share one status label, which shows whichever of the field or the buttons was
 * used last. That label has to exist before the widgets that report to it are built.
 */
#include "app/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/gui/Button.h"
#include "host/gui/Canvas.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/Image.h"
#include "host/gui/InputField.h"
#include "host/gui/Label.h"
#include "host/gui/Outline.h"
#include "host/gui/RichText.h"
#include "host/gui/ScrollRect.h"
#include "host/gui/Sprite.h"
#include "host/gui/Text.h"
#include "host/scene/Scene.h"
#include "host/tween/Tweens.h"

namespace app {

using namespace host;

namespace {

const Color BACKGROUND{0.118f, 0.227f, 0.373f, 1};
const Color PANEL{0.176f, 0.306f, 0.478f, 1};
const Color DARK_TEXT{0.12f, 0.12f, 0.16f, 1};
constexpr float FOLD_SECONDS = 0.25f;

// A white arrow pointing right, for the fold button.
std::shared_ptr<const Sprite> ArrowSprite() {
    constexpr int SIZE = 32;
    // Starts fully transparent; four bytes per pixel, row after row.
    std::vector<std::uint8_t> pixels(SIZE * SIZE * 4, 0);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            // Inside the triangle (8, 4) (26, 16) (8, 28), with a soft edge.
            const float fy = float(y) + 0.5f, fx = float(x) + 0.5f;
            // Half the triangle's height at this column, shrinking evenly to the tip: 12 at x = 8,
            // 6 at x = 17 and 0 at x = 26.
            const float halfHeight = 12.0f * (1.0f - (fx - 8.0f) / 18.0f);
            // The smallest of the three margins is positive inside the triangle and negative
            // outside. For the pixel at column 8, row 4 they are 0.5, about 0.17 and 17.5, so 0.17
            // counts.
            const float inside =
                std::min({fx - 8.0f, halfHeight - std::abs(fy - 16.0f), 26.0f - fx});
            // Adding a half puts the middle of the soft edge on the outline: a margin of 0.17
            // gives an alpha of about 0.67, and anything from 0.5 up is opaque.
            const float alpha = std::clamp(inside + 0.5f, 0.0f, 1.0f);
            std::uint8_t* p = &pixels[std::size_t(y * SIZE + x) * 4];
            // Transparent pixels are white too, so smoothing a scaled or turned arrow mixes no
            // dark colour into its edge.
            p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(alpha * 255);
        }
    return Sprite::FromTexture(Texture::Create(SIZE, SIZE, std::move(pixels)));
}

// Holds what the build steps share. The background and the status label start as null and are
// filled in by Build, so the helpers that use them depend on its order.
class DemoBuilder {
public:
    // One rounded sprite serves every tile; each image only gives it another colour.
    explicit DemoBuilder(Scene& scene) : scene(scene), tile(Sprite::RoundedRect(16)) {}

    void Build() {
        Object& canvasObject = scene.CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        Object& background = scene.CreateObject("Background", &canvasObject);
        background.Transform().SetAnchors({0, 0}, {1, 1});
        background.Transform().SetSizeDelta({0, 0});
        background.AddComponent<Image>().SetColor(BACKGROUND);
        // Has to be set before the first widget is placed, since they all take it as their parent.
        root = &background;

        Label& title = AddLabel(Place("Title", root, 40, 500, 70),
                                "<b>Oefenen</b> met de <color=#FFD54F>engine</color>", 40);
        title.SetColor(Color::White());
        Label& hint = AddLabel(Place("Hint", root, 115, 480, 60),
                               "Typ je naam, tik op een knop, of klap de lijst uit.", 22);
        hint.SetColor({0.85f, 0.9f, 1, 1});

        Object& status = Place("Status", root, 300, 480, 40);
        // Built before the field and the buttons because their handlers copy this pointer; a
        // handler made earlier would keep a null.
        statusLabel = &AddLabel(status, "Nog niets aangetikt", 24);
        statusLabel->SetColor(Color::Yellow());
        BuildField();

        const char* names[] = {"Start", "Thema's", "Resultaten"};
        // The tops are 360, 460 and 560. With a height of 80 the buttons stay 20 apart, and the
        // last one ends at 640, above the fold button at 670.
        for (int i = 0; i < 3; ++i) BuildCountingButton(names[i], 360 + float(i) * 100);
        BuildFold(670);
    }

private:
    // A rectangle hanging from the parent's top centre: `top` units down,
    // `width` x `height` units.
    Object& Place(const std::string& name, Object* parent, float top, float width, float height) {
        Object& o = scene.CreateObject(name, parent);
        RectTransform& r = o.Transform();
        r.SetAnchors({0.5f, 1}, {0.5f, 1});
        r.SetPivot({0.5f, 1});
        // Anchored positions count upwards, so a distance down from the top becomes negative.
        r.SetAnchoredPosition({0, -top});
        r.SetSizeDelta({width, height});
        return o;
    }

    // A child filling its parent, less `inset` on every side.
    Object& Fill(const std::string& name, Object& parent, float inset) {
        Object& o = scene.CreateObject(name, &parent);
        o.Transform().SetAnchors({0, 0}, {1, 1});
        o.Transform().SetOffsetMin({inset, inset});
        o.Transform().SetOffsetMax({-inset, -inset});
        return o;
    }

    Label& AddLabel(Object& o, const std::string& text, float size) {
        Label& label = o.AddComponent<Label>();
        label.SetText(text);
        label.SetFontSize(size);
        label.SetAlignment(TextAnchor::MiddleCenter);
        // Labels lie over the buttons they name; they let taps through to the button below.
        label.SetRaycastTarget(false);
        return label;
    }

    Image& AddTile(Object& o, Color color) {
        Image& image = o.AddComponent<Image>();
        image.SetSprite(tile);
        // Slicing keeps the rounded corners their own size when the tile is stretched to wide
        // buttons or a tall list.
        image.SetType(ImageType::Sliced);
        image.SetColor(color);
        return image;
    }

    void BuildField() {
        Object& fieldObject = Place("NameField", root, 200, 440, 70);
        AddTile(fieldObject, Color::White());
        InputField& field = fieldObject.AddComponent<InputField>();
        field.characterLimit = 24;
        Object& textObject = Fill("Text", fieldObject, 14);
        Text& text = textObject.AddComponent<Text>();
        text.SetFontSize(28);
        text.SetColor(DARK_TEXT);
        text.SetAlignment(TextAnchor::MiddleLeft);
        // The name stays on one line, as the field is only 70 units high.
        text.SetWordWrap(false);
        text.SetRaycastTarget(false);
        field.textComponent = &text;
        Object& placeholderObject = Fill("Placeholder", fieldObject, 14);
        Text& placeholder = placeholderObject.AddComponent<Text>();
        placeholder.SetText("Je naam...");
        placeholder.SetFontSize(28);
        placeholder.SetStyle({false, true});
        placeholder.SetColor({0.55f, 0.55f, 0.6f, 1});
        placeholder.SetAlignment(TextAnchor::MiddleLeft);
        placeholder.SetRaycastTarget(false);
        field.placeholder = &placeholder;
        // The handlers outlive this builder: they keep the label, not `this`.
        Label* status = statusLabel;
        // Clearing the field brings back the opening message, also when a button's count was
        // showing.
        field.OnValueChanged.Add([status](std::string name) {
            // A pupil's name is shown as typed, never as markup.
            status->SetText(name.empty() ? "Nog niets aangetikt"
                                         : "Hallo, " + EscapeRichText(name) + "!");
        });
    }

    void BuildCountingButton(const std::string& name, float top) {
        Object& o = Place(name + "Button", root, top, 440, 80);
        AddTile(o, Color::Yellow());
        Button& button = o.AddComponent<Button>();
        Label& label = AddLabel(Fill("Label", o, 8), name, 30);
        label.SetColor(DARK_TEXT);
        label.SetStyle({true, false});
        // Each button has its own count on the heap. It has to outlive this call, and copies of
        // the handler must go on counting the same number.
        auto taps = std::make_shared<int>(0);
        Label* status = statusLabel;
        button.OnClick.Add([status, name, taps] {
            ++*taps;
            status->SetText("<b>" + name + "</b>: " + std::to_string(*taps) + " keer");
        });
    }

    // Builds the header with its arrow and, 10 units below it, the list. For a top of 670 the list
    // runs from 744 to 944, so it just fits a canvas 960 high.
    void BuildFold(float top) {
        Object& header = Place("FoldButton", root, top, 440, 64);
        AddTile(header, PANEL);
        header.AddComponent<Outline>().SetEffectColor({1, 1, 1, 0.35f});
        Button& button = header.AddComponent<Button>();
        Object& arrowObject = scene.CreateObject("Arrow", &header);
        RectTransform& arrow = arrowObject.Transform();
        arrow.SetAnchors({0, 0.5f}, {0, 0.5f});
        arrow.SetAnchoredPosition({36, 0});
        arrow.SetSizeDelta({32, 32});
        Image& arrowImage = arrowObject.AddComponent<Image>();
        arrowImage.SetSprite(ArrowSprite());
        arrowImage.SetRaycastTarget(false);
        Label& label = AddLabel(Fill("Label", header, 8), "Hoofdstukken", 26);
        label.SetColor(Color::White());

        Object& list = Place("List", root, top + 74, 440, 200);
        list.AddComponent<CanvasGroup>();
        AddTile(list, PANEL);
        Object& viewport = Fill("Viewport", list, 8);
        viewport.AddComponent<Image>().SetColor({0, 0, 0, 0.01f});  // catches drags and wheel
        ScrollRect& scroll = viewport.AddComponent<ScrollRect>();
        Object& content = scene.CreateObject("Content", &viewport);
        RectTransform& contentRect = content.Transform();
        constexpr int ITEMS = 12;
        constexpr float ITEM_HEIGHT = 48;
        contentRect.SetAnchors({0, 1}, {1, 1});
        contentRect.SetPivot({0.5f, 1});
        // The content is 12 x 48 = 576 units high in a viewport of 200 - 16 = 184, so there are
        // 392 units to scroll.
        contentRect.SetOffsetMin({0, -ITEMS * ITEM_HEIGHT});
        contentRect.SetOffsetMax({0, 0});
        scroll.content = &contentRect;
        for (int i = 0; i < ITEMS; ++i) {
            Object& item = scene.CreateObject("Item", &content);
            RectTransform& r = item.Transform();
            r.SetAnchors({0, 1}, {1, 1});
            r.SetPivot({0.5f, 1});
            // Each row leaves 4 of its 48 units as a gap below it: row 0 covers 0 to 44 and row 1
            // covers 48 to 92, counted downwards.
            r.SetOffsetMin({4, -(float(i) + 1) * ITEM_HEIGHT + 4});
            r.SetOffsetMax({-4, -float(i) * ITEM_HEIGHT});
            AddTile(item, i % 2 == 0 ? Color{1, 1, 1, 0.14f} : Color{1, 1, 1, 0.07f})
                .SetRaycastTarget(false);
            Label& text =
                AddLabel(Fill("Label", item, 4), "Hoofdstuk " + std::to_string(i + 1), 22);
            text.SetColor(Color::White());
            text.SetAlignment(TextAnchor::MiddleLeft);
        }
        // Starts closed, which matches the arrow's unturned position.
        list.SetActive(false);

        Object* listObject = &list;
        RectTransform* arrowRect = &arrow;
        button.OnClick.Add([listObject, arrowRect] {
            // Read before the switch, so it holds the new state, which also picks the arrow's end
            // angle.
            const bool open = !listObject->ActiveSelf();
            listObject->SetActive(open);
            // A second tap within the quarter second would otherwise leave two tweens setting the
            // same angle.
            KillTweens(*arrowRect);
            // The turn starts from the angle read at that moment, so an arrow stopped at -40 goes
            // back to 0 from there without a jump.
            TweenValue(
                *arrowRect, [arrowRect] { return arrowRect->LocalRotation(); },
                [arrowRect](float degrees) { arrowRect->SetLocalRotation(degrees); },
                open ? -90.0f : 0.0f, FOLD_SECONDS);
        });
    }

    Scene& scene;
    std::shared_ptr<const Sprite> tile;
    Object* root = nullptr;
    Label* statusLabel = nullptr;
};

}  // namespace

// The builder is a temporary and ends with this statement; what it made stays in the scene.
void BuildDemoScene(Scene& scene) {
    DemoBuilder(scene).Build();
}

}  // namespace app
