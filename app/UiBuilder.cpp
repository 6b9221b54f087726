/*
 * Turns short layout requests into child objects with their rectangles and components set. Fill,
 * Band and Box place a child by its anchors, while Row, TextRow and GrowingRow leave the placing
 * to a layout group on the parent and only state heights. The larger helpers are built from the
 * smaller ones, and both scroll lists share ScrollView. Vertical offsets grow upwards, so
 * distances from a top edge are negated on the way in. The returned references let the caller
 * adjust or fill what was made.
 */
#include "app/UiBuilder.h"

#include "app/Style.h"
#include "host/gui/ContentSizeFitter.h"
#include "host/gui/LayoutElement.h"
#include "host/gui/ScrollRect.h"
#include "ui/ScrollCue.h"
#include "ui/TileGrid.h"

namespace app {

// The anchors sit on the parent's corners, so the offsets are insets and the child follows the
// parent's size. In a 400 x 600 parent, insets of left 10, top 20, right 30 and bottom 40 give x
// from 10 to 370 and y from 40 to 580, counted from the bottom left.
host::Object& UiBuilder::Fill(host::Object& parent, const std::string& name, float left, float top,
                              float right, float bottom) {
    host::Object& o = parent.CreateChild(name);
    host::RectTransform& r = o.Transform();
    r.SetAnchors({0, 0}, {1, 1});
    r.SetOffsetMin({left, bottom});
    r.SetOffsetMax({-right, -top});
    return o;
}

// Both anchors lie on the parent's top edge, so the height stays fixed while the width follows the
// parent. A top of 20 and a height of 44 give offsets of -20 and -64: the band runs from 20 to 64
// below the edge.
host::Object& UiBuilder::Band(host::Object& parent, const std::string& name, float top,
                              float height, float side) {
    host::Object& o = parent.CreateChild(name);
    host::RectTransform& r = o.Transform();
    r.SetAnchors({0, 1}, {1, 1});
    r.SetPivot({0.5f, 1});
    r.SetOffsetMin({side, -top - height});
    r.SetOffsetMax({-side, -top});
    return o;
}

// With both anchors on one point the size delta is the size itself, whatever the parent measures.
// A caller may move that point to an edge afterwards and keep the size.
host::Object& UiBuilder::Box(host::Object& parent, const std::string& name, host::Vector2 size,
                             host::Vector2 offset) {
    host::Object& o = parent.CreateChild(name);
    host::RectTransform& r = o.Transform();
    r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(offset);
    return o;
}

host::Object& UiBuilder::Row(host::Object& parent, const std::string& name, float height) {
    host::Object& o = parent.CreateChild(name);
    // Zero counts as a height; only a negative value leaves the element out. With minimum and
    // preferred height equal, content does not raise what the row asks for.
    if (height >= 0) {
        auto& element = o.AddComponent<host::LayoutElement>();
        element.minHeight = height;
        element.preferredHeight = height;
    }
    return o;
}

host::Text& UiBuilder::AddText(host::Object& object, const std::string& text, float size,
                               host::PaletteColor color, host::TextAnchor alignment, bool bold) {
    auto& label = object.AddComponent<host::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetStyle({bold, false});
    // Lets a press on the words reach the tile or button behind them.
    label.SetRaycastTarget(false);
    return label;
}

host::Text& UiBuilder::Label(host::Object& object, const std::string& name, const std::string& text,
                             float size, host::PaletteColor color, host::TextAnchor alignment,
                             bool bold, float inset) {
    host::Text& label =
        AddText(Fill(object, name, inset, 0, inset, 0), text, size, color, alignment, bold);
    // The box does not grow with its text, so the text scale is capped here. TextRow and RowLabel
    // set no cap, as their rows can grow.
    label.SetMaxTextScale(style::BOXED_TEXT_MAX_SCALE);
    return label;
}

host::Image& UiBuilder::AddTile(host::Object& object, host::PaletteColor color) {
    auto& image = object.AddComponent<host::Image>();
    image.SetSprite(sprites.tile);
    // Slicing keeps the sprite's corners at their own size while the middle stretches. Unlike
    // AddShape, this leaves the raycast target alone, since a tile can be the surface that a
    // button is pressed on.
    image.SetType(host::ImageType::Sliced);
    image.SetColor(color);
    return image;
}

host::Image& UiBuilder::AddShape(host::Object& object,
                                 const std::shared_ptr<const host::Sprite>& sprite,
                                 host::PaletteColor color) {
    auto& image = object.AddComponent<host::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

host::Button& UiBuilder::AddButton(host::Object& object, const std::string& text,
                                   host::PaletteColor fill, host::PaletteColor ink,
                                   float textSize) {
    AddTile(object, fill);
    auto& button = object.AddComponent<host::Button>();
    Label(object, "Label", text, textSize, ink, host::TextAnchor::MiddleCenter, true, 12);
    return button;
}

// Adds only the layout group. An object that must set its own height also needs a
// ContentSizeFitter, as in ScrollColumn and TopColumn; a row inside another group does not,
// because that group sizes it.
host::VerticalLayoutGroup& UiBuilder::AddColumn(host::Object& object, float spacing,
                                                host::Padding padding) {
    auto& column = object.AddComponent<host::VerticalLayoutGroup>();
    column.spacing = spacing;
    column.padding = padding;
    column.childControlWidth = true;
    column.childControlHeight = true;
    column.childForceExpandWidth = true;
    // Spare height stays below the rows instead of being shared out among them.
    column.childForceExpandHeight = false;
    return column;
}

host::Object& UiBuilder::ScrollView(host::Object& parent, const std::string& name, float top,
                                    float bottom) {
    host::Object& view = Fill(parent, name, 0, top, 0, bottom);
    // An invisible graphic catches drags and the wheel between the rows.
    auto& catcher = view.AddComponent<host::Image>();
    catcher.SetColor(host::Color::Clear());
    auto& scroll = view.AddComponent<host::ScrollRect>();
    host::Object& content = view.CreateChild("Content");
    host::RectTransform& r = content.Transform();
    r.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, the content grows downwards and its first row stays put.
    // Both offsets are zero, so it has no height until the caller adds a layout and a fitter.
    r.SetPivot({0.5f, 1});
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, 0});
    scroll.content = &r;
    return content;
}

host::Object& UiBuilder::ScrollColumn(host::Object& parent, const std::string& name, float spacing,
                                      host::Padding padding, float top, float bottom) {
    host::Object& content = ScrollView(parent, name, top, bottom);
    AddColumn(content, spacing, padding);
    // The fitter takes the height that the column reports, and this gives the view its scroll
    // range.
    content.AddComponent<host::ContentSizeFitter>().verticalFit =
        host::ContentSizeFitter::Fit::PreferredSize;
    return content;
}

host::Object& UiBuilder::ScrollTiles(host::Object& parent, const std::string& name,
                                     host::Padding padding, float top, float bottom) {
    host::Object& content = ScrollView(parent, name, top, bottom);
    auto& grid = content.AddComponent<ui::TileGrid>();
    grid.padding = padding;
    grid.spacing = style::SPACING;
    grid.minCellWidth = style::MIN_TILE_WIDTH;
    grid.maxColumns = style::MAX_TILE_COLUMNS;
    content.AddComponent<host::ContentSizeFitter>().verticalFit =
        host::ContentSizeFitter::Fit::PreferredSize;
    return content;
}

// Placed like the content of a scroll view but without the view: the width follows the parent,
// while the height follows the rows and is not held to the parent's.
host::Object& UiBuilder::TopColumn(host::Object& parent, const std::string& name, float spacing,
                                   host::Padding padding) {
    host::Object& o = parent.CreateChild(name);
    host::RectTransform& r = o.Transform();
    r.SetAnchors({0, 1}, {1, 1});
    r.SetPivot({0.5f, 1});
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, 0});
    AddColumn(o, spacing, padding);
    o.AddComponent<host::ContentSizeFitter>().verticalFit =
        host::ContentSizeFitter::Fit::PreferredSize;
    return o;
}

host::Text& UiBuilder::TextRow(host::Object& column, const std::string& name,
                               const std::string& text, float size, host::PaletteColor color,
                               host::TextAnchor alignment, bool bold, float minHeight) {
    host::Object& row = column.CreateChild(name);
    // Only a minimum is set, so text that wraps to more lines can still make the row taller.
    if (minHeight >= 0) row.AddComponent<host::LayoutElement>().minHeight = minHeight;
    return AddText(row, text, size, color, alignment, bold);
}

host::Object& UiBuilder::GrowingRow(host::Object& parent, const std::string& name,
                                    float minHeight) {
    host::Object& o = parent.CreateChild(name);
    o.AddComponent<host::LayoutElement>().minHeight = minHeight;
    return o;
}

host::Text& UiBuilder::RowLabel(host::Object& row, host::Padding padding, float size,
                                host::PaletteColor color, bool bold) {
    AddColumn(row, 0, padding).childAlignment = host::TextAnchor::MiddleLeft;
    return AddText(row.CreateChild("Name"), "", size, color, host::TextAnchor::MiddleLeft, bold);
}

// Adds a LayoutElement of its own, so use it on children from Fill, Band or Box, which carry none.
// Their anchors then decide where they stand.
void UiBuilder::KeepOutOfLayout(host::Object& object) {
    object.AddComponent<host::LayoutElement>().ignoreLayout = true;
}

void UiBuilder::AddScrollCue(host::Object& view, float inset) {
    // A child of the view and not of the content, so it neither scrolls along nor takes a place
    // among the rows.
    host::Object& bar = view.CreateChild("ScrollCue");
    host::Image& image = AddShape(bar, nullptr, style::SCROLL_CUE);
    auto& cue = bar.AddComponent<ui::ScrollCue>();
    cue.scroll = view.GetComponent<host::ScrollRect>();
    cue.bar = &image;
    cue.inset = inset;
    image.SetEnabled(false);
}

}  // namespace app
