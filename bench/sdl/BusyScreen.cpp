/*
 * Builds a fixed scene tree from explicit coordinates, without layout groups. One helper creates
 * each object below the canvas, and the caller adds an image or label to the object it returns.
 * Coordinates are relative to the direct parent, so a row's icon and text move with it.
 */
#include "BusyScreen.h"

#include <string>

#include "host/gui/Canvas.h"
#include "host/gui/Image.h"
#include "host/gui/Label.h"
#include "host/gui/Sprite.h"
#include "host/scene/Scene.h"

namespace bench {

namespace {

// Anchors and pivot sit at the parent's top-left corner, so the size delta is the size itself. y
// grows upwards, hence the minus: a top of 90 becomes y = -90.
host::Object& Place(host::Scene& scene, host::Object& parent, const std::string& name, float x,
                    float top, float width, float height) {
    host::Object& o = scene.CreateObject(name, &parent);
    host::RectTransform& r = o.Transform();
    r.SetAnchors({0, 1}, {0, 1});
    r.SetPivot({0, 1});
    r.SetAnchoredPosition({x, -top});
    r.SetSizeDelta({width, height});
    return o;
}

}  // namespace

void BuildBusyScreen(host::Scene& scene) {
    host::Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<host::Canvas>();
    host::Object& background = Place(scene, canvas, "Background", 0, 0, 540, 960);
    background.AddComponent<host::Image>().SetColor({0.12f, 0.23f, 0.37f, 1});
    host::Object& header = Place(scene, canvas, "Header", 0, 0, 540, 80);
    header.AddComponent<host::Image>().SetColor(host::Color::Yellow());
    host::Object& title = Place(scene, header, "Title", 20, 10, 500, 60);
    auto& titleLabel = title.AddComponent<host::Label>();
    titleLabel.SetText("<b>Aardrijkskunde</b> - hoofdstuk 3");
    titleLabel.SetFontSize(30);
    titleLabel.SetAlignment(host::TextAnchor::MiddleLeft);

    const auto tile = host::Sprite::RoundedRect(12);
    const auto picture =
        host::Sprite::FromTexture(host::Texture::Solid(64, 64, {0.3f, 0.7f, 0.4f, 1}));
    for (int row = 0; row < 14; ++row) {
        // The last row starts at 90 + 13 * 62 = 896 and ends at 952, just inside the 960 high
        // canvas.
        const float top = 90 + float(row) * 62;
        // AnimationCpu.cpp finds rows by this exact name among a root's direct children; renamed
        // or nested deeper, they would not slide.
        host::Object& item = Place(scene, canvas, "Row", 10, top, 520, 56);
        auto& image = item.AddComponent<host::Image>();
        image.SetSprite(tile);
        image.SetType(host::ImageType::Sliced);
        image.SetColor(row % 2 == 0 ? host::Color::White() : host::Color{1, 1, 1, 0.85f});
        host::Object& icon = Place(scene, item, "Icon", 8, 4, 48, 48);
        icon.AddComponent<host::Image>().SetSprite(picture);
        host::Object& text = Place(scene, item, "Text", 66, 2, 446, 52);
        auto& label = text.AddComponent<host::Label>();
        label.SetText("Vraag " + std::to_string(row + 1) +
                      ": welke rivier stroomt door <b>Nijmegen</b> en mondt uit in zee?");
        label.SetFontSize(18);
        label.SetAlignment(host::TextAnchor::MiddleLeft);
    }
}

}  // namespace bench
