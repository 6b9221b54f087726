/*
 * Maps a tween's progress to its eased value. Evaluate clamps the input and builds the in-curves
 * as small lambdas; out and in-out forms are mostly derived from these by mirroring, so a change
 * to an in-curve reaches its other forms too. The exceptions are the sines, written in closed
 * form, and the bounces, which start from the out-curve.
 */
#include "host/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float BACK = 1.70158f;

// Four parabolas of the same steepness, each arriving at 1 where its stretch ends. Since n = d *
// d, the first gives n / (d * d) = 1 at t = 1 / d; the second bottoms out at 0.75 and is back at
// 0.25 + 0.75 = 1 at t = 2 / d.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The in-out form of an in-curve: the in-curve over the first half, its
// mirror over the second.
template <class In>
float InOut(In in, float t) {
    // With a square at t = 0.75 this is 1 - in(0.5) / 2 = 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InPower(float t, int power) {
    return std::pow(t, float(power));
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto inSine = [](float x) { return 1 - std::cos(x * PI / 2); };
    // The power alone would give 2^-10, about 0.001, at 0, so the start is pinned to exactly 0.
    auto inExpo = [](float x) { return x == 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
    auto inCirc = [](float x) { return 1 - std::sqrt(1 - x * x); };
    // Below zero until x = BACK / (BACK + 1), about 0.63: the value first pulls back, then reaches
    // 1 at the end.
    auto inBack = [](float x) { return x * x * ((BACK + 1) * x - BACK); };
    auto inElastic = [](float x) {
        // The formula only comes near 0 at the start, so both ends are returned as they are.
        if (x == 0 || x == 1) return x;
        return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * (2 * PI / 3));
    };
    auto inBounce = [](float x) { return 1 - OutBounce(1 - x); };
    auto power = [](int p) { return [p](float x) { return InPower(x, p); }; };
    auto out = [t](auto in) { return 1 - in(1 - t); };

    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return inSine(t);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1) / 2;
        case Ease::InQuad:
            return power(2)(t);
        case Ease::OutQuad:
            return out(power(2));
        case Ease::InOutQuad:
            return InOut(power(2), t);
        case Ease::InCubic:
            return power(3)(t);
        case Ease::OutCubic:
            return out(power(3));
        case Ease::InOutCubic:
            return InOut(power(3), t);
        case Ease::InQuart:
            return power(4)(t);
        case Ease::OutQuart:
            return out(power(4));
        case Ease::InOutQuart:
            return InOut(power(4), t);
        case Ease::InQuint:
            return power(5)(t);
        case Ease::OutQuint:
            return out(power(5));
        case Ease::InOutQuint:
            return InOut(power(5), t);
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return t == 1 ? 1.0f : out(inExpo);
        case Ease::InOutExpo:
            return InOut(inExpo, t);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return out(inCirc);
        case Ease::InOutCirc:
            return InOut(inCirc, t);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return out(inBack);
        case Ease::InOutBack:
            return InOut(inBack, t);
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return out(inElastic);
        case Ease::InOutElastic:
            return InOut(inElastic, t);
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(inBounce, t);
    }
    return t;
}

}  // namespace host
