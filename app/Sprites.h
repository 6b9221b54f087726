#pragma once

#include <memory>

#include "host/gui/Sprite.h"

namespace app {

// The few shapes the screens are drawn with, made in code once per scene:
// white, to be tinted by the image colour.
struct Sprites {
    std::shared_ptr<const host::Sprite> tile;    // rounded rectangle, drawn sliced
    std::shared_ptr<const host::Sprite> circle;  // filled disc
    std::shared_ptr<const host::Sprite> ring;    // circle outline
    std::shared_ptr<const host::Sprite> arrow;   // pointing right, for folds
    std::shared_ptr<const host::Sprite> check;   // a right answer
    std::shared_ptr<const host::Sprite> cross;   // a wrong answer

    static Sprites Make();
};

}  // namespace app
