/*
 * Starts tweens by reading a current value and handing the scene's TweenManager a closure that
 * turns progress into a new value and writes it back. The transform helpers go through TweenValue;
 * the alpha fade and the scale shake build their own closures. The manager is found through the
 * target's scene, so that pointer must not be null.
 */
#include "host/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/core/Random.h"

namespace host {

Tween TweenValue(const TweenTarget& target, const std::function<float()>& get,
                 std::function<void(float)> set, float to, float duration) {
    // The explicit template argument picks the header's template; without it the call would
    // resolve to this same overload and recurse.
    return TweenValue<float>(target, get, std::move(set), to, duration);
}
Tween TweenValue(const TweenTarget& target, const std::function<Vector2()>& get,
                 std::function<void(Vector2)> set, Vector2 to, float duration) {
    return TweenValue<Vector2>(target, get, std::move(set), to, duration);
}
Tween TweenValue(const TweenTarget& target, const std::function<Vector3()>& get,
                 std::function<void(Vector3)> set, Vector3 to, float duration) {
    return TweenValue<Vector3>(target, get, std::move(set), to, duration);
}
Tween TweenValue(const TweenTarget& target, const std::function<Color()>& get,
                 std::function<void(Color)> set, Color to, float duration) {
    return TweenValue<Color>(target, get, std::move(set), to, duration);
}

Tween TweenColorAlpha(const TweenTarget& target, std::function<Color()> get,
                      std::function<void(Color)> set, float toAlpha, float duration) {
    // Only the starting alpha is fixed here. The getter is called before it moves into the
    // closure, which needs it for the per-frame reads.
    const float from = get().a;
    return TweenManager::Of(*target.scene)
        .Start(target, duration,
               [from, toAlpha, get = std::move(get), set = std::move(set)](float p) {
                   Color c = get();
                   c.a = LerpValue(from, toAlpha, p);
                   set(c);
               });
}

Tween TweenScale(RectTransform& rect, Vector3 to, float duration) {
    // The lambdas hold the transform by reference, which works because it is also the target: its
    // destruction ends the tween.
    return TweenValue(
        rect, [&rect] { return rect.LocalScale(); }, [&rect](Vector3 v) { rect.SetLocalScale(v); },
        to, duration);
}

Tween TweenSizeDelta(RectTransform& rect, Vector2 to, float duration) {
    return TweenValue(
        rect, [&rect] { return rect.SizeDelta(); }, [&rect](Vector2 v) { rect.SetSizeDelta(v); },
        to, duration);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vector2 to, float duration) {
    return TweenValue(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vector2 v) { rect.SetAnchoredPosition(v); }, to, duration);
}

Tween ShakeScale(RectTransform& rect, float duration, Vector3 strength, int vibrato,
                 float randomness, bool fadeOut) {
    constexpr float DEGREES = 3.14159265358979f / 180.0f;
    const int swings = std::max(1, vibrato);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    // Offsets from the start value at equally spaced moments: rest, the
    // swings in alternating directions, rest again.
    std::vector<Vector3> offsets{Vector3::Zero()};
    for (int k = 1; k <= swings; ++k) {
        // With 10 swings the fade runs 1.0, 0.9 and so on down to 0.1.
        const float fade = fadeOut ? 1.0f - float(k - 1) / float(swings) : 1.0f;
        const float sign = k % 2 == 1 ? 1.0f : -1.0f;
        auto axis = [&](float s) {
            // Each axis draws its own angle, and the cosine scales the swing: up to 90 degrees it
            // can only shrink it, beyond that it can flip its direction.
            const float turn = randomness > 0 ? Random::Range(-randomness, randomness) : 0.0f;
            return s * fade * sign * std::cos(turn * DEGREES);
        };
        offsets.push_back({axis(strength.x), axis(strength.y), axis(strength.z)});
    }
    offsets.push_back(Vector3::Zero());

    const Vector3 start = rect.LocalScale();
    Tween tween =
        TweenManager::Of(rect.GetScene()).Start(rect, duration, [&rect, start, offsets](float p) {
            const float position = std::clamp(p, 0.0f, 1.0f) * float(offsets.size() - 1);
            // With 10 swings there are 12 offsets and 11 segments. At p = 1 the position is 11 and
            // the cap holds i at 10, so offsets[i + 1] stays in range and the blend ends on the
            // zero offset.
            const std::size_t i = std::min(std::size_t(position), offsets.size() - 2);
            const Vector3 offset = Vector3::Lerp(offsets[i], offsets[i + 1], position - float(i));
            rect.SetLocalScale(start + offset);
        });
    tween.SetEase(Ease::Linear);
    return tween;
}

std::size_t KillTweens(const TweenTarget& target) {
    return TweenManager::Of(*target.scene).Kill(target);
}

std::size_t CompleteTweens(const TweenTarget& target) {
    return TweenManager::Of(*target.scene).Complete(target);
}

}  // namespace host
