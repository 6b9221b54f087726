/*
 * Checks the tween engine by stepping a scene frame by frame and looking at the values its tweens
 * write. The first tests cover the life of a tween: running, completing, being killed, and losing
 * its target or its guard. Colour fades, slides, shakes and the easing curves follow, and the last
 * test covers callbacks that throw. Expected values rest on the fixed step, at which 0.2 s is 12
 * frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/scene/Scene.h"
#include "host/tween/Tweens.h"

using namespace host;

namespace {

class Group : public Component {
    HOST_COMPONENT(Group)
public:
    float alpha = 1;
    Color color = Color::White();
    int writes = 0;
    void SetAlpha(float a) {
        alpha = a;
        ++writes;
    }
};

Tween FadeGroup(Group& g, float to, float duration) {
    // The component is both the target and what the lambdas hold by reference. That works because
    // a tween ends with its target, so the lambdas are not called after it is gone.
    return TweenValue(
        g, [&g] { return g.alpha; }, [&g](float a) { g.SetAlpha(a); }, to, duration);
}

}  // namespace

struct TweenFixture : ::testing::Test {
    // The members are initialised in this order and each needs the one before it, so they must not
    // be rearranged.
    Scene scene;
    Object& object = scene.CreateObject("Panel");
    Group& group = object.AddComponent<Group>();
    RectTransform& rect = object.Transform();
};

TEST_F(TweenFixture, RunsFromTheCurrentValueAndEndsInTheFrameItsDurationIsReached) {
    group.alpha = 0.2f;
    int completions = 0;
    Tween t = FadeGroup(group, 1.0f, 0.2f).OnComplete([&] { ++completions; });
    scene.RunFrames(6);
    // Quadratic ease-out at half time: 0.75 of the way.
    EXPECT_NEAR(group.alpha, 0.2f + 0.8f * 0.75f, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    // Eleven frames in all: the curve is at 1 - (1/12)^2, just short of its end.
    scene.RunFrames(5);
    EXPECT_LT(group.alpha, 1.0f);
    EXPECT_EQ(completions, 0);
    scene.RunFrame();
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(completions, 1) << "0.2 s is exactly 12 frames";
    EXPECT_FALSE(t.IsActive());

    // A finished handle is inert.
    group.alpha = 0.5f;
    t.Complete();
    // The large step would make a completion that still ran stand out from a normal one; the 0.5
    // above likewise reveals a late write.
    t.OnComplete([&] { completions += 100; });
    t.Kill();
    scene.RunFrames(3);
    EXPECT_EQ(group.alpha, 0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, CompleteJumpsToTheEndAndRunsTheOneCompletionActionOnce) {
    group.alpha = 0;
    std::vector<std::string> calls;
    Tween t = FadeGroup(group, 1.0f, 0.2f);
    t.OnComplete([&] { calls.push_back("first"); });
    // A tween holds one completion action, so this replaces the first instead of adding to it.
    t.OnComplete([&] { calls.push_back("replacement"); });
    scene.RunFrame();
    t.Complete();
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"replacement"});
    t.Complete();
    // Longer than the whole tween, to show that its original end time no longer triggers anything.
    scene.RunFrames(20);
    EXPECT_EQ(calls, std::vector<std::string>{"replacement"});
}

TEST_F(TweenFixture, KillByTargetStopsAllItsTweensWithoutCompletion) {
    Object& other = scene.CreateObject("Other");
    bool fadeCompleted = false, scaleCompleted = false;
    FadeGroup(group, 0.0f, 0.2f).OnComplete([&] { fadeCompleted = true; });
    TweenScale(rect, {0, 0, 0}, 0.2f).OnComplete([&] { scaleCompleted = true; });
    Tween sized = TweenSizeDelta(rect, {10, 10}, 0.2f);
    Tween elsewhere = TweenScale(other.Transform(), {2, 2, 2}, 0.2f);
    scene.RunFrames(3);
    const Vector3 scaleAtKill = rect.LocalScale();
    // Counts the scale and the size tween. The fade belongs to another component of the same
    // object, so killing by target works per component and not per object.
    EXPECT_EQ(KillTweens(rect), 2u);
    EXPECT_FALSE(sized.IsActive());
    scene.RunFrames(20);
    EXPECT_EQ(rect.LocalScale(), scaleAtKill);
    EXPECT_FALSE(scaleCompleted);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f) << "the group is another target: its tween went on";
    EXPECT_TRUE(fadeCompleted);
    EXPECT_EQ(other.Transform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_FALSE(elsewhere.IsActive());
}

TEST_F(TweenFixture, TweensDieWithTheirTargetObject) {
    bool completed = false;
    // Lasts 60 frames; the 70 frames run below go past its normal end.
    Tween t = FadeGroup(group, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    scene.RunFrames(2);
    EXPECT_TRUE(scene.NeedsAnotherFrame());
    object.Destroy();
    // The destruction is carried out within this frame, and the tween goes with it.
    scene.RunFrame();
    EXPECT_FALSE(t.IsActive());
    t.Complete();  // must not touch the freed target
    scene.RunFrames(70);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenManager::Of(scene).RunningCount(), 0u);
    EXPECT_FALSE(scene.NeedsAnotherFrame());
}

TEST_F(TweenFixture, GuardedCompletionIsSkippedWhenItsGuardIsGone) {
    Object& controllerObject = scene.CreateObject("Controller");
    Group& controller = controllerObject.AddComponent<Group>();
    bool ran = false;
    // The guard is a component other than the target. Once it is gone only the action is dropped;
    // the fade itself still runs to its end.
    Tween t = FadeGroup(group, 0.0f, 0.2f).OnComplete(controller, [&] { ran = true; });
    controllerObject.Destroy();
    scene.RunFor(0.5);
    EXPECT_FALSE(ran);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
}

TEST_F(TweenFixture, TweenStartedByACompletionBeginsInTheNextFrame) {
    std::vector<float> seen;
    // With no duration it ends in the first frame, and the tween its completion starts waits for
    // the next. That one lasts two steps, so alpha is 0 after frame one, in between after frame
    // two and 1 after frame three.
    FadeGroup(group, 0.0f, 0.0f).OnComplete([&] {
        FadeGroup(group, 1.0f, 2 * float(Scene::FIXED_STEP)).OnComplete([&] {
            seen.push_back(group.alpha);
        });
    });
    scene.RunFrame();
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    scene.RunFrame();
    EXPECT_GT(group.alpha, 0.0f);
    EXPECT_TRUE(seen.empty());
    scene.RunFrame();
    EXPECT_EQ(seen, std::vector<float>{1.0f});
}

TEST_F(TweenFixture, ColorAlphaFadeKeepsColourChangesMadeDuringIt) {
    TweenColorAlpha(
        group, [this] { return group.color; }, [this](Color c) { group.color = c; }, 0.0f, 0.2f);
    scene.RunFrames(3);
    // Changed half-way through the fade. The tween must take the current colour at each step and
    // replace only its alpha; blending from a colour stored at the start would bring red back to
    // 1.
    group.color.r = 0.25f;
    scene.RunFor(0.3);
    EXPECT_EQ(group.color, (Color{0.25f, 1, 1, 0}));
}

TEST_F(TweenFixture, SlideWritesBothOffsetsWithEaseInSine) {
    // The question screen's slide: from five screen widths to the right back to 0.
    rect.SetAnchors({0, 0}, {1, 1});
    // The anchors stretch with the parent, so giving both offsets the same value moves the
    // rectangle without changing its size. The setter below keeps them equal for the same reason.
    rect.SetOffsetMin({2000, 0});
    rect.SetOffsetMax({2000, 0});
    TweenValue(
        rect, [this] { return rect.OffsetMax(); },
        [this](Vector2 v) {
            rect.SetOffsetMin(v);
            rect.SetOffsetMax(v);
        },
        Vector2{0, 0}, 0.2f)
        .SetEase(Ease::InSine);
    scene.RunFrames(6);
    // Half-way, the curve has covered 1 - cos(pi/4), about 0.293, so about 1414 of the 2000
    // remain.
    const float expected = 2000 * (1 - (1 - std::cos(0.5f * 3.14159265f / 2)));
    EXPECT_NEAR(rect.OffsetMin().x, expected, 0.05f);
    EXPECT_NEAR(rect.OffsetMax().x, expected, 0.05f);
    scene.RunFrames(6);
    EXPECT_EQ(rect.OffsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect.OffsetMax(), (Vector2{0, 0}));
}

TEST_F(TweenFixture, ScaleShakeSwingsAlternatelyFadesOutAndReturns) {
    rect.SetLocalScale({1, 1, 1});
    bool completed = false;
    // As the answer buttons' status icons: 0.2 s, 0.7, vibrato 5, randomness 0, fade out.
    ShakeScale(rect, 0.2f, {0.7f, 0.7f, 0.7f}, 5, 0, true).OnComplete([&] {
        completed = true;
        rect.SetLocalScale({1, 1, 1});
    });
    // Entry i is the scale after frame i + 1. The last entry is the scale at rest, so the check on
    // fading uses entry 9, which still belongs to a swing.
    std::vector<float> xs;
    float largest = 0;
    for (int i = 0; i < 12; ++i) {
        scene.RunFrame();
        xs.push_back(rect.LocalScale().x);
        largest = std::max(largest, std::abs(rect.LocalScale().x - 1));
        EXPECT_FLOAT_EQ(rect.LocalScale().x, rect.LocalScale().y) << "randomness 0: axes together";
    }
    EXPECT_TRUE(completed);
    EXPECT_EQ(rect.LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_LE(largest, 0.7f + 1e-4f);
    EXPECT_GT(largest, 0.3f);
    // The first swing grows, the second shrinks below 1.
    EXPECT_GT(xs[1], 1.0f);
    EXPECT_LT(*std::min_element(xs.begin(), xs.end()), 1.0f);
    // Fading: the last swings are smaller than the first.
    EXPECT_LT(std::abs(xs[9] - 1), std::abs(xs[1] - 1));
}

TEST_F(TweenFixture, RandomScaleShakeStaysWithinStrengthAndEndsAtItsStart) {
    // A fixed seed makes the random directions the same on every run.
    Random::Seed(7);
    rect.SetLocalScale({2, 2, 1});
    ShakeScale(rect, 0.5f, {0.3f, 0.3f, 0.0f}, 10, 90, false);
    // Half a second is 30 frames. Without fading the swings do not die down, so only the very last
    // frame, run after the loop, brings back the start value. The strength along z is 0, so that
    // axis must not move.
    for (int i = 0; i < 29; ++i) {
        scene.RunFrame();
        EXPECT_LE(std::abs(rect.LocalScale().x - 2), 0.3f + 1e-4f);
        EXPECT_FLOAT_EQ(rect.LocalScale().z, 1);
    }
    scene.RunFrame();
    EXPECT_EQ(rect.LocalScale(), (Vector3{2, 2, 1}));
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enumeration by number, which needs consecutive values. A curve added after
    // InOutBounce is covered only if this bound moves with it.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Evaluate(Ease(e), 0), 0, 1e-5f);
        EXPECT_NEAR(Evaluate(Ease(e), 1), 1, 1e-5f);
        EXPECT_NEAR(Evaluate(Ease(e), -1), 0, 1e-5f) << "clamped";
    }
}

TEST(Ease, KnownValues) {
    const float pi = 3.14159265f;
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The values follow from the formulas: OutQuad at 0.5 is 1 - 0.5^2 = 0.75, InOutQuad at 0.25
    // is 2 x 0.25^2 = 0.125, and OutCubic at 0.5 is 1 - 0.5^3 = 0.875. OutBounce first touches 1
    // at 1 / 2.75.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.25f * pi)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * pi)},
        {Ease::InOutSine, 0.25f, (1 - std::cos(0.25f * pi)) / 2},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.0f) << "back overshoots";
}

TEST_F(TweenFixture, ASetterOrCompletionThatThrowsIsLoggedAndTheOtherTweensRunOn) {
    LogCapture log;
    Object& child = object.CreateChild("Badge");
    Group& badge = child.AddComponent<Group>();
    int completions = 0;
    // Throws only once the fade has written its final value, so alpha must still arrive at 0.
    FadeGroup(group, 0, 0.1f).OnComplete([] { throw std::runtime_error("no end"); });
    // The target is the object itself and not a component, so the log names it by its path,
    // Panel/Badge, where a component appears as "Group on Panel".
    TweenValue(
        child, [] { return 0.0f; }, [](float) { throw std::runtime_error("no value"); }, 1.0f,
        0.1f);
    FadeGroup(badge, 0, 0.1f).OnComplete(badge, [&] { ++completions; });
    scene.RunFor(0.2);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FLOAT_EQ(badge.alpha, 0);
    EXPECT_EQ(completions, 1);
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    // The setter fails while the tweens run and the completion only at their end, so the setter's
    // message comes first.
    EXPECT_EQ(errors.front(), "Panel/Badge threw in a tween: no value") << "an object's tween";
    // Exactly one: a completion that throws must not be tried again in a later frame.
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "Group on Panel threw in a tween completion: no end"),
              1);
    EXPECT_EQ(TweenManager::Of(scene).RunningCount(), 0u);
}
