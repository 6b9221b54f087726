#pragma once

#include <string>

#include "app/Sprites.h"
#include "host/core/Color.h"
#include "host/gui/Button.h"
#include "host/gui/Image.h"
#include "host/gui/LayoutGroup.h"
#include "host/gui/Text.h"
#include "host/scene/Object.h"
#include "host/scene/Scene.h"

namespace app {

// Small steps the screen builders are written in: place a rectangle, put a
// label, a tile or a button on it. Every label is a plain Text, so names and
// table texts are always shown as they stand, never read as markup.
class UiBuilder {
public:
    UiBuilder(host::Scene& scene, const Sprites& sprites) : scene(scene), sprites(sprites) {}

    host::Scene& GetScene() const { return scene; }
    const Sprites& GetSprites() const { return sprites; }

    // A child covering its parent, less the insets (left, top, right, bottom).
    host::Object& Fill(host::Object& parent, const std::string& name, float left = 0, float top = 0,
                       float right = 0, float bottom = 0);
    // A child spanning the parent's width (less `side` on both sides), hung
    // `top` units below the parent's top edge, `height` tall.
    host::Object& Band(host::Object& parent, const std::string& name, float top, float height,
                       float side = 0);
    // A child of a fixed size centred on a point given from the parent's
    // centre.
    host::Object& Box(host::Object& parent, const std::string& name, host::Vector2 size,
                      host::Vector2 offset = {0, 0});
    // A child for a layout group: the group sets its width; it asks for
    // `height` (none: what its content reports).
    host::Object& Row(host::Object& parent, const std::string& name, float height = -1);

    host::Text& AddText(host::Object& object, const std::string& text, float size,
                        host::PaletteColor color,
                        host::TextAnchor alignment = host::TextAnchor::MiddleLeft,
                        bool bold = false);
    // A label on a child that fills `object`, less `inset` on the sides.
    host::Text& Label(host::Object& object, const std::string& name, const std::string& text,
                      float size, host::PaletteColor color,
                      host::TextAnchor alignment = host::TextAnchor::MiddleLeft, bool bold = false,
                      float inset = 0);

    host::Image& AddTile(host::Object& object, host::PaletteColor color);
    host::Image& AddShape(host::Object& object, const std::shared_ptr<const host::Sprite>& sprite,
                          host::PaletteColor color);

    // A rounded button with a centred label; the whole rectangle is the target.
    host::Button& AddButton(host::Object& object, const std::string& text, host::PaletteColor fill,
                            host::PaletteColor ink, float textSize);

    // A vertical stack that sizes its own height to its rows, spaced by
    // `spacing`, rows as wide as the stack.
    host::VerticalLayoutGroup& AddColumn(host::Object& object, float spacing,
                                         host::Padding padding = {});

    // A vertical scroll view filling `parent` (less the insets); returns the
    // content object, which grows with its rows (a column layout on it).
    host::Object& ScrollColumn(host::Object& parent, const std::string& name, float spacing,
                               host::Padding padding, float top = 0, float bottom = 0);
    // The same scroll view over a list of tiles: one column on a phone, as
    // many as fit (ui::TileGrid) on a wide screen.
    host::Object& ScrollTiles(host::Object& parent, const std::string& name, host::Padding padding,
                              float top = 0, float bottom = 0);

    // A column hanging from the parent's top, as tall as its rows.
    host::Object& TopColumn(host::Object& parent, const std::string& name, float spacing,
                            host::Padding padding);
    // A label row of a column, as tall as its wrapped text and at least
    // `minHeight`.
    host::Text& TextRow(host::Object& column, const std::string& name, const std::string& text,
                        float size, host::PaletteColor color,
                        host::TextAnchor alignment = host::TextAnchor::UpperLeft, bool bold = false,
                        float minHeight = -1);

    // A row for a layout group that is as tall as the label made here
    // (wrapped lines plus `padding`), and at least `minHeight`. The label is
    // the row's one laid-out child: keep the row's other children out of
    // the layout (KeepOutOfLayout).
    host::Object& GrowingRow(host::Object& parent, const std::string& name, float minHeight);
    host::Text& RowLabel(host::Object& row, host::Padding padding, float size,
                         host::PaletteColor color, bool bold);
    static void KeepOutOfLayout(host::Object& object);

    // The bar along the right edge of a scroll view (`view`, made by
    // ScrollColumn) that shows while its content is taller than the view.
    void AddScrollCue(host::Object& view, float inset);

private:
    // A vertical scroll view filling `parent` (less the insets); its content
    // object hangs from the top and is as tall as its layout says.
    host::Object& ScrollView(host::Object& parent, const std::string& name, float top,
                             float bottom);

    host::Scene& scene;
    const Sprites& sprites;
};

}  // namespace app
