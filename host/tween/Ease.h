#pragma once

namespace host {

// Easing curves: progress in, eased progress out, both 0 at the start and 1
// at the end (Back and Elastic overshoot on the way).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when it is given no easing.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace host
