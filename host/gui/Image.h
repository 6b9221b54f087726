#pragma once

#include <memory>

#include "host/gui/Graphic.h"
#include "host/gui/Layout.h"
#include "host/gui/Sprite.h"

namespace host {

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // the sprite's borders kept, its middle stretched (rounded tiles)
};

// A sprite, or a plain colour when it has none, filling its rectangle (a
// sprite without pixels, such as a missing picture, draws nothing),
// tinted by its colour; turned with its rectangle's z rotation about the
// pivot. Its preferred size is the sprite's (the borders' when sliced).
class Image final : public Graphic, public LayoutSizeSource {
    HOST_COMPONENT(Image)

public:
    Image() = default;

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value);

    ImageType Type() const { return type; }
    void SetType(ImageType value);
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool value);

    void AppendDrawCommands(GraphicDrawContext& context) const override;
    LayoutSizes GetLayoutSizes(Axis axis, LayoutContext& context) const override;

private:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool fillCenter = true;
};

}  // namespace host
