/*
 * Runs a scene's tweens. Start adds a node to the list and returns a weak handle to it; Step,
 * hooked to the scene's OnTweens, moves the running nodes on by the scene's time and ends those
 * that are due through Finish. Ending a tween just sets its `finished` flag, and Compact later
 * removes flagged nodes, never during a step. Setters and completions may therefore start, kill or
 * complete tweens while the list is being walked.
 */
#include "host/tween/TweenManager.h"

#include <algorithm>

#include "host/scene/Guarded.h"

namespace host {

namespace {
// Frame times are sums of 1/60: a 0.2 s tween must end in its 12th frame.
constexpr double TIME_EPSILON = 1e-6;

// Whom a throw from a tween's own code is logged against: a guarded
// completion's guard, else the target. Checked after the throw, since the
// code may have destroyed either.
std::string WhoseTween(const TweenNode& node, bool completion) {
    if (completion && node.guardComponent != nullptr && node.completionGuard &&
        node.completionGuard->alive)
        return DescribeForLog(*node.guardComponent);
    if (node.TargetAlive()) {
        if (node.component != nullptr) return DescribeForLog(*node.component);
        if (node.object != nullptr) return node.object->Path();
    }
    return "A tween whose target is gone";
}

// Runs a tween's setter or completion for the engine (see Guarded.h).
template <class Call>
void CallForTween(const TweenNode& node, bool completion, Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (...) {
        LogCaughtThrow(WhoseTween(node, completion), completion ? "a tween completion" : "a tween");
    }
}
}  // namespace

// Matching is by address, so killing by an object leaves alone the tweens started on its
// components.
TweenTarget::TweenTarget(const Component& component)
    : identity(&component),
      life(component.Token()),
      scene(&component.GetScene()),
      component(&component) {}

TweenTarget::TweenTarget(const Object& object)
    : identity(&object), life(object.Token()), scene(&object.GetScene()), object(&object) {}

TweenManager::TweenManager(Scene& scene) : scene(scene) {
    scene.OnTweens.Add(this, &TweenManager::Step);
}

// Nothing is written yet: the first value comes with the next step that reaches the node. A
// negative duration counts as 0, which jumps to the end in that step.
Tween TweenManager::Start(const TweenTarget& target, float duration,
                          std::function<void(float)> apply) {
    auto node = std::make_shared<TweenNode>();
    node->identity = target.identity;
    node->life = target.life;
    node->component = target.component;
    node->object = target.object;
    node->startTime = scene.Time();
    node->duration = std::max(0.0f, duration);
    node->apply = std::move(apply);
    nodes.push_back(node);
    scene.MarkChanged();
    return Tween(node);
}

void TweenManager::Finish(TweenNode& node) {
    if (node.finished) return;
    // Set before any callback runs, so a callback that completes or kills this same tween finds it
    // already over and the completion cannot run twice.
    node.finished = true;
    if (!node.TargetAlive()) return;
    if (node.apply) CallForTween(node, false, [&] { node.apply(Evaluate(node.ease, 1)); });
    std::function<void()> action = std::move(node.onComplete);
    node.onComplete = nullptr;
    // The guard is checked after the setter has run, since the setter may have destroyed it.
    if (action && (!node.completionGuard || node.completionGuard->alive))
        CallForTween(node, true, action);
}

void TweenManager::Step() {
    stepping = true;
    const double now = scene.Time();
    // Tweens started by a completion action in this step begin next frame.
    const std::size_t count = nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed and held by a shared pointer, because a callback may start a tween and make the
        // vector reallocate.
        std::shared_ptr<TweenNode> node = nodes[i];
        if (node->finished) continue;
        if (!node->TargetAlive()) {
            node->finished = true;
            continue;
        }
        const double elapsed = now - node->startTime;
        // A duration of 0.2 is held as a float of about 0.200000003, so an elapsed 0.2 would fall
        // short without the epsilon.
        if (elapsed + TIME_EPSILON >= node->duration) {
            Finish(*node);
        } else {
            // At 0.05 s of 0.2 s, t is 0.25, which OutQuad turns into 1 - 0.75 * 0.75 = 0.4375.
            const float t = float(elapsed / node->duration);
            if (node->apply)
                CallForTween(*node, false, [&] { node->apply(Evaluate(node->ease, t)); });
        }
    }
    stepping = false;
    Compact();
}

void TweenManager::Compact() {
    if (stepping) return;
    std::erase_if(nodes, [](const auto& n) { return n->finished; });
}

std::size_t TweenManager::Kill(const TweenTarget& target) {
    std::size_t stopped = 0;
    for (auto& node : nodes)
        if (!node->finished && node->identity == target.identity) {
            node->finished = true;
            ++stopped;
        }
    Compact();
    return stopped;
}

std::size_t TweenManager::Complete(const TweenTarget& target) {
    // Collected first, as the callbacks in Finish may add nodes and invalidate a walk over the
    // list itself.
    std::vector<std::shared_ptr<TweenNode>> matching;
    for (auto& node : nodes)
        if (!node->finished && node->identity == target.identity) matching.push_back(node);
    for (auto& node : matching) Finish(*node);
    Compact();
    return matching.size();
}

std::size_t TweenManager::RunningCount() const {
    return std::size_t(std::count_if(nodes.begin(), nodes.end(), [](const auto& n) {
        return !n->finished && n->TargetAlive();
    }));
}

Tween& Tween::SetEase(Ease ease) {
    if (auto n = node.lock(); n && !n->finished) n->ease = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (auto n = node.lock(); n && !n->finished) {
        n->onComplete = std::move(action);
        // Drops an earlier guard, whose death would otherwise suppress the new action.
        n->completionGuard.reset();
        n->guardComponent = nullptr;
    }
    return *this;
}

Tween& Tween::OnComplete(const Component& guard, std::function<void()> action) {
    if (auto n = node.lock(); n && !n->finished) {
        n->onComplete = std::move(action);
        n->completionGuard = guard.Token();
        n->guardComponent = &guard;
    }
    return *this;
}

void Tween::Complete() {
    if (auto n = node.lock()) TweenManager::Finish(*n);
}

void Tween::Kill() {
    // The flag is enough to stop it; the node and what its callbacks captured stay until the next
    // Compact.
    if (auto n = node.lock()) n->finished = true;
}

bool Tween::IsActive() const {
    auto n = node.lock();
    return n && !n->finished && n->TargetAlive();
}

}  // namespace host
