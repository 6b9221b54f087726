/*
 * Shows and hides by tweening the local scale, which fullTween first snaps to the opposite end;
 * the immediate methods set the end scale without a tween.
 */
#include "ui/ScaleTweener.h"

#include "host/tween/Tweens.h"

namespace ui {

host::Tween ScaleTweener::Appear() {
    if (fullTween) Transform().SetLocalScale(host::Vector3::Zero());
    return host::TweenScale(Transform(), host::Vector3::One(), tweenDuration).SetEase(appearEase);
}

host::Tween ScaleTweener::Disappear() {
    // A show cut off partway leaves a smaller scale; this makes the hide shrink from full size.
    if (fullTween) Transform().SetLocalScale(host::Vector3::One());
    return host::TweenScale(Transform(), host::Vector3::Zero(), tweenDuration)
        .SetEase(disappearEase);
}

void ScaleTweener::AppearImmediate() {
    Transform().SetLocalScale(host::Vector3::One());
}

void ScaleTweener::DisappearImmediate() {
    Transform().SetLocalScale(host::Vector3::Zero());
}

}  // namespace ui
