/*
 * Turns a sprite or a plain colour into one ImageCommand on the draw list and tells the layout
 * what size it prefers. The setters ignore an unchanged value; a new sprite or type reports a size
 * change, while the fill flag reports only a redraw. Drawing works in screen pixels and layout in
 * canvas units, so each converts the sprite's pixel borders its own way.
 */
#include "host/gui/Image.h"

#include <algorithm>

namespace host {

void Image::SetSprite(std::shared_ptr<const Sprite> value) {
    if (sprite == value) return;
    sprite = std::move(value);
    SizeChanged();
}

void Image::SetType(ImageType value) {
    if (type == value) return;
    type = value;
    SizeChanged();
}

void Image::SetFillCenter(bool value) {
    if (fillCenter == value) return;
    fillCenter = value;
    Changed();
}

void Image::AppendDrawCommands(GraphicDrawContext& context) const {
    const Color drawColor = DrawColor(context.opacity, context.palette);
    if (drawColor.a <= 0) return;
    const ScreenPlacement place = PlaceOnScreen(Transform(), context.screenHeight);
    if (place.destination.width <= 0 || place.destination.height <= 0) return;

    ImageCommand command;
    command.destination = place.destination;
    command.angle = place.angle;
    command.center = place.center;
    command.color = drawColor;
    command.sourceId = reinterpret_cast<std::uintptr_t>(this);
    if (sprite && sprite->texture && !sprite->texture->Empty()) {
        command.texture = sprite->texture;
        command.source = sprite->rect;
        if (type == ImageType::Sliced && !sprite->borders.IsZero()) {
            const float ppu = sprite->pixelsPerUnit;
            // From sprite pixels to canvas units, then to screen pixels: a border of 20 at 2
            // pixels per unit and scale 1.5 becomes 15.
            Borders b{sprite->borders.left / ppu * place.scale.x,
                      sprite->borders.top / ppu * place.scale.y,
                      sprite->borders.right / ppu * place.scale.x,
                      sprite->borders.bottom / ppu * place.scale.y};
            // A tile smaller than its corners shrinks the corners with it.
            const float w = place.destination.width, h = place.destination.height;
            // Both sides shrink by one factor and so keep their proportion: borders 30 and 10 in a
            // width of 20 give k = 0.5, hence 15 and 5.
            if (b.left + b.right > w) {
                const float k = w / (b.left + b.right);
                b.left *= k;
                b.right *= k;
            }
            if (b.top + b.bottom > h) {
                const float k = h / (b.top + b.bottom);
                b.top *= k;
                b.bottom *= k;
            }
            command.sliced = true;
            command.sourceBorders = sprite->borders;
            command.destinationBorders = b;
            command.fillCenter = fillCenter;
        }
    } else if (sprite) {
        return;  // a sprite without pixels (a missing picture) draws nothing
    }
    context.out.emplace_back(std::move(command));
}

LayoutSizes Image::GetLayoutSizes(Axis axis, LayoutContext&) const {
    LayoutSizes sizes{0, 0, -1};
    if (!sprite) return sizes;
    if (type == ImageType::Sliced) {
        const Borders& b = sprite->borders;
        // A sliced sprite asks only for room for its borders, since its middle stretches: 12 + 12
        // pixels at 2 per unit prefer 12 units.
        sizes.preferred = (axis == Axis::Horizontal ? b.left + b.right : b.top + b.bottom) /
                          sprite->pixelsPerUnit;
    } else {
        sizes.preferred = Along(sprite->Size(), axis);
    }
    return sizes;
}

}  // namespace host
