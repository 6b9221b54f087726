#pragma once

// Tweens of UI state, on the engine's value tweens (host/tween): each starts
// from the current value, uses quadratic ease-out unless given another Ease,
// and has the animated component as its target (KillTweens(group) stops it).
//
//   TweenFade(group, 0, 0.2f).OnComplete([this] { Deactivate(); });
//   TweenFade(image, 1, 0.2f).SetEase(Ease::InOutSine);
//   TweenSize(rect, {rect.SizeDelta().x, 0}, 0.2f);

#include "host/core/Vector2.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/Graphic.h"
#include "host/tween/Tweens.h"

namespace host {

// A canvas group's alpha.
Tween TweenFade(CanvasGroup& group, float to, float duration);
// The alpha of a graphic's colour; its red, green and blue may change meanwhile.
Tween TweenFade(Graphic& graphic, float to, float duration);
// A rectangle's size setting (sizeDelta), not snapped to whole units; the
// target is the rectangle.
Tween TweenSize(RectTransform& rect, Vector2 to, float duration);

}  // namespace host
