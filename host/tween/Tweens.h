#pragma once

// Starting tweens. Every tween runs from the value at the moment it starts to
// the end value over `duration` seconds, with quadratic ease-out unless given
// another Ease, and lives on its target's scene (see TweenManager).
//
//   TweenScale(rect, {0, 0, 0}, 0.2f).OnComplete([this] { Deactivate(); });
//   TweenValue(group, [&] { return group.Alpha(); }, [&](float a) { group.SetAlpha(a); },
//              1.0f, 0.2f).SetEase(Ease::InOutSine);
//   KillTweens(rect);

#include <functional>

#include "host/core/Color.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "host/scene/RectTransform.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenManager.h"

namespace host {

inline float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) {
    return Vector2::Lerp(a, b, t);
}
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) {
    return Vector3::Lerp(a, b, t);
}
inline Color LerpValue(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// Any value with a LerpValue overload (float, Vector2, Vector3, Color),
// through a getter (read once, at the start) and a setter (every frame).
template <class T>
Tween TweenValue(const TweenTarget& target, const std::function<T()>& get,
                 std::function<void(T)> set, T to, float duration) {
    const T from = get();
    return TweenManager::Of(*target.scene)
        .Start(target, duration,
               [from, to, set = std::move(set)](float p) { set(LerpValue(from, to, p)); });
}

// Overloads so that lambdas can be passed as they are.
Tween TweenValue(const TweenTarget& target, const std::function<float()>& get,
                 std::function<void(float)> set, float to, float duration);
Tween TweenValue(const TweenTarget& target, const std::function<Vector2()>& get,
                 std::function<void(Vector2)> set, Vector2 to, float duration);
Tween TweenValue(const TweenTarget& target, const std::function<Vector3()>& get,
                 std::function<void(Vector3)> set, Vector3 to, float duration);
Tween TweenValue(const TweenTarget& target, const std::function<Color()>& get,
                 std::function<void(Color)> set, Color to, float duration);

// Fades only the alpha of a colour; red, green and blue are read afresh each
// frame, so a colour change during the fade is kept.
Tween TweenColorAlpha(const TweenTarget& target, std::function<Color()> get,
                      std::function<void(Color)> set, float toAlpha, float duration);

// Transform helpers; the target is the transform.
Tween TweenScale(RectTransform& rect, Vector3 to, float duration);
// The size setting (sizeDelta), without rounding to whole units.
Tween TweenSizeDelta(RectTransform& rect, Vector2 to, float duration);
Tween TweenAnchoredPosition(RectTransform& rect, Vector2 to, float duration);

// Shakes the local scale around its current value and returns to it.
// `vibrato` swings over the whole duration, each `strength` large per axis,
// shrinking towards the end with fadeOut. `randomness` (degrees, 0 to 180)
// turns each swing's direction by up to that much at random; 0 alternates
// exactly. Runs linearly unless given an Ease.
Tween ShakeScale(RectTransform& rect, float duration, Vector3 strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);

// Stops every tween of the target, without completion; the count stopped.
std::size_t KillTweens(const TweenTarget& target);
// Completes every tween of the target; the count completed.
std::size_t CompleteTweens(const TweenTarget& target);

}  // namespace host
