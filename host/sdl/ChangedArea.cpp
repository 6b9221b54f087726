/*
 * Compares two draw lists and returns one box of window pixels that has to be redrawn to get from
 * the first to the second. Each list is flattened into entries that pair a command with the clip
 * in force. The common start and end of both are then skipped, and the boxes of what remains are
 * joined. Last, the box grows around images whose pixels depend on where a clip cuts them. Nothing
 * is kept between calls, and the entries point into the caller's lists.
 */
#include "host/sdl/ChangedArea.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace host::sdl {

namespace {

// A turned copy's raster, as SDL makes it, may reach a little past the
// turned corners.
constexpr int TURNED_MARGIN = 3;

// As the renderer snaps fills and clips.
PixelBox Snap(const Rect& r) {
    // The edges are rounded, not the size, so rectangles that share an edge stay flush: x 0.4 with
    // width 1.2 runs from 0 to 2, although 1.2 alone would round to 1. A negative size becomes 0.
    const int left = int(std::lround(r.x)), top = int(std::lround(r.y));
    const int right = int(std::lround(r.x + r.width)), bottom = int(std::lround(r.y + r.height));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Rounds outwards, so partly covered pixels count. The width is taken from the already shifted x,
// which puts the margin on both sides: 10.2 to 20.5 with margin 1 gives x 9 and width 13.
PixelBox Around(float left, float top, float right, float bottom, int margin) {
    const int x = int(std::floor(left)) - margin, y = int(std::floor(top)) - margin;
    return {x, y, int(std::ceil(right)) + margin - x, int(std::ceil(bottom)) + margin - y};
}

// A field of ImageCommand that affects pixels has to be compared here: if one were left out, a
// changed image would count as the same and its old pixels would stay on screen.
bool Same(const ImageCommand& a, const ImageCommand& b) {
    return a.texture == b.texture && a.source == b.source && a.destination == b.destination &&
           a.color == b.color && a.angle == b.angle && a.center == b.center &&
           a.sliced == b.sliced && a.sourceBorders == b.sourceBorders &&
           a.destinationBorders == b.destinationBorders && a.fillCenter == b.fillCenter;
}

bool Same(const TextCommand& a, const TextCommand& b) {
    return a.text == b.text && a.fontSize == b.fontSize && a.style == b.style &&
           a.color == b.color && a.origin == b.origin;
}

bool Same(const PushClipCommand& a, const PushClipCommand& b) {
    return a.rect == b.rect;
}

bool Same(const PopClipCommand& a, const PopClipCommand& b) {
    return a.restore == b.restore;
}

bool Same(const DrawCommand& a, const DrawCommand& b) {
    // Must come first: std::get throws when the other command holds a different alternative.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&b](const auto& command) {
            return Same(command, std::get<std::decay_t<decltype(command)>>(b));
        },
        a);
}

// A command with the clip in force where it is drawn.
struct Entry {
    const DrawCommand* command;
    PixelBox clip;
};

// Needs no stack: a push replaces the clip without intersecting it with the enclosing one, and a
// pop carries the clip to go back to, or none for the whole screen.
std::vector<Entry> Entries(const DrawList& list, PixelBox screen) {
    std::vector<Entry> entries;
    entries.reserve(list.commands.size());
    PixelBox clip = screen;
    for (const DrawCommand& command : list.commands) {
        if (const auto* push = std::get_if<PushClipCommand>(&command))
            clip = Intersection(Snap(push->rect), screen);
        else if (const auto* pop = std::get_if<PopClipCommand>(&command))
            clip = pop->restore ? Intersection(Snap(*pop->restore), screen) : screen;
        // Pushes and pops become entries too; Bounds gives them an empty box, so by themselves
        // they add nothing to the area.
        entries.push_back({&command, clip});
    }
    return entries;
}

// The clip counts as well: an unchanged command under a moved clip shows other pixels.
bool Same(const Entry& a, const Entry& b) {
    return a.clip == b.clip && Same(*a.command, *b.command);
}

PixelBox ImageBounds(const ImageCommand& image) {
    const Rect& d = image.destination;
    if (image.angle == 0) {
        if (!image.texture) return Snap(d);
        return Around(d.x, d.y, d.x + d.width, d.y + d.height, 1);
    }
    // Turns the four corners about the pivot and boxes them. A 100 by 20 image at 0,0 with centre
    // 50,10 and angle 90 sends corner 0,0 to 60,-40 and corner 100,20 to 40,60, so the box spans
    // 40 to 60 across and -40 to 60 down before the margin. Starting from the pivot can only make
    // the box larger.
    const double radians = double(image.angle) * M_PI / 180.0;
    const float c = float(std::cos(radians)), s = float(std::sin(radians));
    const Vector2 pivot{d.x + image.center.x, d.y + image.center.y};
    float left = pivot.x, top = pivot.y, right = pivot.x, bottom = pivot.y;
    for (const Vector2 corner :
         {Vector2{d.x, d.y}, Vector2{d.x + d.width, d.y}, Vector2{d.x + d.width, d.y + d.height},
          Vector2{d.x, d.y + d.height}}) {
        const Vector2 v = corner - pivot;
        const float x = pivot.x + v.x * c - v.y * s, y = pivot.y + v.x * s + v.y * c;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return Around(left, top, right, bottom, TURNED_MARGIN);
}

PixelBox Bounds(const Entry& entry, const TextBox& textBox) {
    // Nothing shows under an empty clip, so the text is not measured either.
    if (entry.clip.Empty()) return {};
    PixelBox box;
    if (const auto* image = std::get_if<ImageCommand>(entry.command))
        box = ImageBounds(*image);
    else if (const auto* text = std::get_if<TextCommand>(entry.command))
        box = textBox(*text);
    return Intersection(box, entry.clip);
}

// SDL cuts plain fills and unscaled copies (text) exactly; a stretched or
// turned copy, or a turned fill, is sampled from where the clip cuts it.
bool DependsOnItsClip(const Entry& entry) {
    const auto* image = std::get_if<ImageCommand>(entry.command);
    return image != nullptr && (image->texture || image->angle != 0);
}

bool Holds(const PixelBox& outer, const PixelBox& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

// Boxes that only touch do not overlap. Each miss returns the same zero box, so two clips that
// hide everything compare equal wherever they lay.
PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
    // Without these checks a zero box would pull the union to the top-left corner: joined with a
    // 10 by 10 box at 100,100 it would give 110 by 110 at 0,0.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

PixelBox ChangedArea(const DrawList& before, const DrawList& after, const TextBox& textBox,
                     PixelBox screen) {
    if (before.screenSize != after.screenSize) return screen;
    const std::vector<Entry> old = Entries(before, screen), now = Entries(after, screen);
    // What is the same at the start and at the end of both lists draws the
    // same pixels: everything drawn before it is too.
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() && Same(old[prefix], now[prefix])) ++prefix;
    // The suffix stops where the prefix ended, so no entry is matched twice. For A,A against A the
    // prefix is 1 and the suffix 0, which leaves the second A of the old list as changed.
    std::size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           Same(old[old.size() - 1 - suffix], now[now.size() - 1 - suffix]))
        ++suffix;
    PixelBox area;
    // The old entries mark the pixels to wipe, the new ones those to draw.
    for (std::size_t i = prefix; i < old.size() - suffix; ++i)
        area = Union(area, Bounds(old[i], textBox));
    for (std::size_t i = prefix; i < now.size() - suffix; ++i)
        area = Union(area, Bounds(now[i], textBox));
    area = Intersection(area, screen);
    if (area.Empty()) return {};
    // Growing the box can make it cut an image already passed, so the passes repeat until one adds
    // nothing. With the area ending at 10, an image from 18 to 30 listed before one from 5 to 20
    // is missed in the first pass and taken in the second. It ends because each growth takes in at
    // least one more whole box.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Entry& entry : now) {
            if (!DependsOnItsClip(entry)) continue;
            const PixelBox box = Bounds(entry, textBox);
            if (box.Empty() || Intersection(box, area).Empty() || Holds(area, box)) continue;
            area = Union(area, box);
            grown = true;
        }
    }
    return area;
}

}  // namespace host::sdl
