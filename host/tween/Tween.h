#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "host/core/Ref.h"
#include "host/tween/Ease.h"

namespace host {

class Object;
class Component;
class Scene;

// What a tween animates, for two purposes: Kill(target) finds the tween by
// it, and the tween dies, silently, when the target is destroyed (its setter
// is never called on a freed thing).
struct TweenTarget {
    TweenTarget(const Component& component);
    TweenTarget(const Object& object);

    const void* identity;
    std::shared_ptr<const LifeToken> life;
    Scene* scene;
    // The target itself, one of the two, for the log when its tween throws.
    const Component* component = nullptr;
    const Object* object = nullptr;
};

// The state of one running tween; owned by the TweenManager.
struct TweenNode {
    const void* identity = nullptr;
    std::shared_ptr<const LifeToken> life;
    double startTime = 0;
    float duration = 0;
    Ease ease = DEFAULT_EASE;
    std::function<void(float)> apply;  // writes the value at an eased progress
    std::function<void()> onComplete;
    std::shared_ptr<const LifeToken> completionGuard;
    // Whom a throw of `apply` or `onComplete` is logged against (valid while
    // `life`, or for the completion `completionGuard`, is alive).
    const Component* component = nullptr;
    const Object* object = nullptr;
    const Component* guardComponent = nullptr;
    bool finished = false;

    bool TargetAlive() const { return life && life->alive; }
};

// A handle to a tween. It becomes inert once the tween has finished, been
// completed or killed: every call then does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenNode> node) : node(std::move(node)) {}

    Tween& SetEase(Ease ease);
    // The one completion action: setting it replaces any earlier one. It runs
    // when the tween reaches its end or is completed, not when it is killed.
    Tween& OnComplete(std::function<void()> action);
    // The same, skipped if `guard` is gone by then: use it when the action
    // touches a component other than the tween's target.
    Tween& OnComplete(const Component& guard, std::function<void()> action);

    // Jumps to the end value and runs the completion action, now.
    void Complete();
    // Stops where it is, without the completion action.
    void Kill();

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

private:
    std::weak_ptr<TweenNode> node;
};

}  // namespace host
