#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/core/Color.h"
#include "host/core/Vector2.h"
#include "host/gui/FontMetrics.h"
#include "host/gui/Sprite.h"
#include "host/gui/Texture.h"

namespace host {

// What one frame draws, in the order it is drawn (later commands on top).
// Every coordinate is in window pixels with y pointing down and (0, 0) at the
// top-left corner, as SDL has it; canvas scale, transforms, scroll offsets
// and text layout are all resolved. Colours are straight-alpha with
// canvas-group opacity and button tints already multiplied in.

// An image: a texture part stretched (or sliced) into a rectangle, or a
// plain colour fill when there is no texture.
struct ImageCommand {
    std::shared_ptr<const Texture> texture;  // none: fill with `color`
    Rect source;       // texture pixels (y from the top); the whole texture by default
    Rect destination;  // before rotation
    Color color = Color::White();
    // Degrees clockwise on the screen about `center` (relative to the
    // destination's top-left), as SDL_RenderCopyEx takes them.
    float angle = 0;
    Vector2 center;
    // Sliced drawing: the source borders stay unstretched and are drawn
    // `destinationBorders` wide (already shrunk when the rectangle is smaller
    // than the borders); the middle stretches.
    bool sliced = false;
    Borders sourceBorders;
    Borders destinationBorders;
    bool fillCenter = true;
    std::uintptr_t sourceId = 0;  // the Graphic that made it, for caches and tests
};

// One run of text: one style, no line breaks. Draw it with its left end at
// `origin.x` and its baseline at `origin.y`; `width` is what FontMetrics
// measured (in pixels), so alignment is already applied.
struct TextCommand {
    std::string text;
    float fontSize = 14;  // pixels
    FontStyle style;
    Color color = Color::Black();
    Vector2 origin;
    float width = 0;
    float lineTop = 0;  // the top of its line box
    float lineHeight = 0;
    std::uintptr_t sourceId = 0;
};

// Clips what follows to `rect` (already intersected with any outer clip)
// until the matching PopClip.
struct PushClipCommand {
    Rect rect;
};

// Ends the innermost clip; `restore` is the clip in force again (none: no
// clipping).
struct PopClipCommand {
    std::optional<Rect> restore;
};

using DrawCommand = std::variant<ImageCommand, TextCommand, PushClipCommand, PopClipCommand>;

struct DrawList {
    Vector2 screenSize;  // pixels
    std::vector<DrawCommand> commands;
};

}  // namespace host
