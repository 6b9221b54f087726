#pragma once

#include <memory>

#include "host/gui/Sprite.h"

namespace app {

// The few shapes the screens are drawn with, made in code once per scene:
// white, to be tinted by the image colour.
struct Sprites {
    std::shared_ptr<const host::Sprite> tile;       // rounded rectangle, drawn sliced
    std::shared_ptr<const host::Sprite> circle;     // filled disc
    std::shared_ptr<const host::Sprite> ring;       // circle outline
    std::shared_ptr<const host::Sprite> arrow;      // chevron pointing right
    std::shared_ptr<const host::Sprite> arrowDown;  // chevron pointing down, for folds
    // The answer status icons, in their own colours (draw them untinted):
    // an empty grey ring, a green disc with a check, a red disc with a cross.
    std::shared_ptr<const host::Sprite> neutralMark;
    std::shared_ptr<const host::Sprite> rightMark;
    std::shared_ptr<const host::Sprite> wrongMark;

    static Sprites Make();
};

}  // namespace app
