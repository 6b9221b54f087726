/*
 * Connects canvas groups and graphics to the engine's value tweens through getters and setters
 * that capture the component by reference, so the component must still exist whenever the tween
 * calls them.
 */
#include "host/gui/GuiTweens.h"

namespace host {

Tween TweenFade(CanvasGroup& group, float to, float duration) {
    return TweenValue(
        group, [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, to,
        duration);
}

Tween TweenFade(Graphic& graphic, float to, float duration) {
    return TweenColorAlpha(
        graphic, [&graphic] { return graphic.GetColor(); },
        [&graphic](Color c) { graphic.SetColor(c); }, to, duration);
}

Tween TweenSize(RectTransform& rect, Vector2 to, float duration) {
    return TweenSizeDelta(rect, to, duration);
}

}  // namespace host
