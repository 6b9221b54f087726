#pragma once

#include "host/core/Color.h"
#include "host/core/Vector2.h"
#include "host/scene/Component.h"

namespace host {

// Draws the graphic on its object four more times under itself, shifted by
// ±effectDistance (canvas units; x right, y up) in effectColor: an outline.
// With useGraphicAlpha the copies also take the graphic's alpha.
class Outline final : public Component {
    HOST_COMPONENT(Outline)

public:
    Outline() = default;

    Color EffectColor() const { return effectColor; }
    void SetEffectColor(Color value);
    Vector2 EffectDistance() const { return effectDistance; }
    void SetEffectDistance(Vector2 value);
    bool useGraphicAlpha = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
};

}  // namespace host
