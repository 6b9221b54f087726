#pragma once

// Tweens: a crash course.
//
// A tween moves one value from where it is now to an end value over a number
// of seconds of scene time, easing as it goes; start one with the functions
// in Tweens.h (or GuiTweens.h for UI state) and keep the returned Tween only
// to change its ease or completion action, or to stop it.
//
// Rules a newcomer needs:
// - Every tween has a target (a component or an object). It is stepped in the
//   frame's tween step, after Update; when the target is destroyed the tween
//   ends silently and its setter is never called again.
// - KillTweens(target) stops without the completion action; CompleteTweens
//   jumps to the end value and runs it. Kill before starting a second tween on
//   the same value, or both write it.
// - Time is the scene's: tests step it with RunFrame(FIXED_STEP) and see the
//   end value in the first frame at or after start + duration.
// - A throw from a setter or completion action is logged against the target;
//   the frame and the other tweens go on.
//

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "host/scene/Scene.h"
#include "host/scene/SceneService.h"
#include "host/tween/Tween.h"

namespace host {

// Runs the tweens of one scene: advanced once per frame in the frame's tween
// step, by scene time. A tween started at time T shows its start value at T
// and its end value in the first frame at or after T + duration, when its
// completion action runs. Reach it with TweenManager::Of(scene); the
// functions in Tweens.h start tweens on it.
class TweenManager final : public SceneService {
public:
    explicit TweenManager(Scene& scene);

    static TweenManager& Of(Scene& scene) { return scene.Service<TweenManager>(); }

    // Starts a tween over `duration` seconds; `apply` gets the eased progress
    // (0 to 1) each frame.
    Tween Start(const TweenTarget& target, float duration, std::function<void(float)> apply);

    // Stops every tween of the target without completion; the count stopped.
    std::size_t Kill(const TweenTarget& target);
    // Completes every tween of the target; the count completed.
    std::size_t Complete(const TweenTarget& target);
    std::size_t RunningCount() const;

    bool NeedsAnotherFrame() const override { return RunningCount() > 0; }

    // Ends a tween at its end value with its completion action. Used by
    // Tween::Complete.
    static void Finish(TweenNode& node);

private:
    void Step();
    void Compact();

    Scene& scene;
    std::vector<std::shared_ptr<TweenNode>> nodes;
    bool stepping = false;
};

}  // namespace host
