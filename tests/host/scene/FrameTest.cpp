/*
 * Checks what one frame does: how input is gathered and shown, in which order the steps run, how
 * time advances and when a further frame is wanted. Input is queued between frames and becomes
 * visible to handlers while the next frame runs, so the tests press or type first and then run
 * frames. The later tests cover a scene's services and which of several live scenes counts as
 * current.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "Recorder.h"
#include "host/scene/FrameClock.h"
#include "host/scene/Scene.h"

using namespace host;

TEST(Input, KeysHeldAndWentDownPerFrame) {
    Scene scene;
    int backRequests = 0, clears = 0;
    Recorder& r = scene.CreateObject("Hook").AddComponent<Recorder>();
    r.onUpdate = [&] {
        if (scene.Input().IsKeyHeld(Key::Escape)) ++backRequests;
        if (scene.Input().WentDown(Key::Q)) ++clears;
    };
    scene.Input().PressKey(Key::Escape);
    scene.Input().PressKey(Key::Q);
    // Escape is held through all five frames and counts five times. Q is never released, yet it
    // went down only in the first of them.
    scene.RunFrames(5);
    scene.Input().ReleaseKey(Key::Escape);
    scene.RunFrames(2);
    EXPECT_EQ(backRequests, 5) << "a held back key repeats every frame";
    EXPECT_EQ(clears, 1) << "went-down is one frame only";

    // A tap between two frames still counts once.
    scene.Input().PressKey(Key::Escape);
    scene.Input().ReleaseKey(Key::Escape);
    scene.RunFrames(2);
    // Pressing and releasing before the frame still shows the key as held in the first frame and
    // not in the second, so the count goes from 5 to 6.
    EXPECT_EQ(backRequests, 6);
}

TEST(Input, PointerAndTextArriveInOrderForOneFrame) {
    Scene scene;
    InputState& in = scene.Input();
    in.PointerDown({10, 20});
    in.PointerUp({12, 22});
    in.TypeText("ab");
    in.PressKey(Key::Backspace);
    in.TypeText("c");
    scene.RunFrame();
    EXPECT_TRUE(in.PointerWentDown());
    EXPECT_TRUE(in.PointerWentUp());
    EXPECT_TRUE(in.IsPointerHeld()) << "a tap is seen for one frame";
    // Down and up came at different places within one frame, and the position is the latest one.
    EXPECT_EQ(in.PointerPosition(), (Vector2{12, 22}));
    // The text of the frame is joined from its two pieces. Backspace does not edit it and appears
    // only as an event, so whoever needs the right result must walk the events in order.
    EXPECT_EQ(in.TypedText(), "abc");
    ASSERT_EQ(in.Events().size(), 5u);
    // The events are down, up, "ab", Backspace and "c", which puts the key at index 3.
    EXPECT_EQ(in.Events()[3].kind, InputEvent::Kind::KeyDown);
    EXPECT_EQ(in.Events()[3].key, Key::Backspace);
    scene.RunFrame();
    EXPECT_FALSE(in.PointerWentDown());
    EXPECT_FALSE(in.IsPointerHeld());
    EXPECT_TRUE(in.Events().empty());
    EXPECT_EQ(in.TypedText(), "");
}

TEST(Frame, HooksRunInTheFixedOrder) {
    std::vector<std::string> j;
    Scene scene;
    Recorder& r = scene.CreateObject("O").AddComponent<Recorder>(&j);
    scene.OnInput.Add([&] { j.push_back("input"); });
    scene.OnTweens.Add([&] { j.push_back("tweens"); });
    scene.OnLayout.Add([&] { j.push_back("layout"); });
    scene.OnRender.Add([&] { j.push_back("render"); });
    // Everything is scheduled from Start so that it falls in the same frame: the zero delay comes
    // due after Update, and the destroyed object is awake at once but is gone before it could
    // start.
    r.onStart = [&] {
        r.RunAfter(0, [&] { j.push_back("timed"); });
        r.RunAtEndOfFrame([&] { j.push_back("end of frame"); });
        scene.CreateObject("Doomed").AddComponent<Recorder>(&j).GetObject().Destroy();
    };
    // Drops the Awake and OnEnable entries written when the component was added, leaving only what
    // the frame itself does.
    j.clear();
    scene.RunFrame();
    // Doomed gets neither Start nor Update, and its removal comes last, after the end-of-frame
    // callbacks.
    EXPECT_EQ(j, (std::vector<std::string>{"input", "O.Start", "Doomed.Awake", "Doomed.OnEnable",
                                           "O.Update", "timed", "tweens", "O.LateUpdate", "layout",
                                           "render", "end of frame", "Doomed.OnDisable",
                                           "Doomed.OnDestroy"}));
}

TEST(Frame, TimeAdvancesByTheStepAndRunForCoversTheSpan) {
    Scene scene;
    scene.RunFrame(0.25);
    EXPECT_DOUBLE_EQ(scene.Time(), 0.25);
    EXPECT_FLOAT_EQ(scene.DeltaTime(), 0.25f);
    scene.RunFor(1.0);
    // One frame of 0.25 s plus sixty steps of 1/60 s for the full second makes 61.
    EXPECT_EQ(scene.FrameCount(), 61u);
    FixedStepClock fixed;
    EXPECT_DOUBLE_EQ(fixed.NextDelta(), 1.0 / 60.0);
    // The wall clock: capped while animating, the whole wait after idling.
    RealClock real;
    real.SetIdle(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // The result equals the cap exactly only because the sleep is longer than MAX_STEP; a shorter
    // sleep would return the measured time.
    EXPECT_DOUBLE_EQ(real.NextDelta(), RealClock::MAX_STEP);
    real.SetIdle(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // A sleep may last longer than asked, so only the lower bound can be checked.
    EXPECT_GE(real.NextDelta(), 0.15);
}

TEST(Frame, IdleSceneAsksForNoFrameUntilSomethingChanges) {
    Scene scene;
    Object& o = scene.CreateObject("O");
    Recorder& r = o.AddComponent<Recorder>();
    EXPECT_TRUE(scene.NeedsAnotherFrame()) << "nothing drawn yet";
    scene.RunFrame();
    EXPECT_FALSE(scene.NeedsAnotherFrame());
    EXPECT_EQ(scene.SecondsUntilNextFrame(), std::nullopt);

    o.Transform().SetAnchoredPosition(o.Transform().AnchoredPosition());
    EXPECT_FALSE(scene.NeedsAnotherFrame()) << "setting the same value is no change";
    o.Transform().SetAnchoredPosition({5, 5});
    EXPECT_TRUE(scene.NeedsAnotherFrame());
    scene.RunFrame();

    scene.Input().PressKey(Key::Q);
    EXPECT_TRUE(scene.NeedsAnotherFrame());
    scene.RunFrame();
    EXPECT_FALSE(scene.NeedsAnotherFrame());

    r.RunAfter(0.5, [] {});
    // A waiting timer does not keep frames running. It is reported as a time to sleep instead,
    // here the full half second, since no frame has run since it was set.
    EXPECT_FALSE(scene.NeedsAnotherFrame());
    ASSERT_TRUE(scene.SecondsUntilNextFrame().has_value());
    EXPECT_NEAR(*scene.SecondsUntilNextFrame(), 0.5, 1e-9);

    r.RunAtEndOfFrame([] {});
    // End-of-frame work needs a frame to end, so it asks for one at once, unlike the timer.
    EXPECT_TRUE(scene.NeedsAnotherFrame());
    scene.RunFrame();

    // Something animating by itself in Update asks for the next frame.
    r.onUpdate = [&] { scene.RequestFrame(); };
    scene.RunFrame();
    EXPECT_TRUE(scene.NeedsAnotherFrame());
    r.onUpdate = nullptr;
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_FALSE(scene.NeedsAnotherFrame());
}

namespace {
// The scene builds the service on first use and passes itself to the constructor. The flag lets
// the test decide when the service wants a frame.
struct Counter : SceneService {
    explicit Counter(Scene& scene) : scene(&scene) {}
    Scene* scene;
    bool busy = false;
    bool NeedsAnotherFrame() const override { return busy; }
};
}  // namespace

TEST(Frame, ServicesAreOnePerSceneAndCanAskForFrames) {
    Scene scene;
    EXPECT_EQ(Scene::Current(), &scene);
    // FindService only looks and creates nothing, while Service creates the object the first time
    // and returns the same one afterwards.
    EXPECT_EQ(scene.FindService<Counter>(), nullptr);
    Counter& counter = scene.Service<Counter>();
    EXPECT_EQ(&scene.Service<Counter>(), &counter);
    EXPECT_EQ(counter.scene, &scene);
    scene.RunFrame();
    EXPECT_FALSE(scene.NeedsAnotherFrame());
    counter.busy = true;
    // Nothing in the scene has changed since the last frame; the service's answer alone is enough.
    EXPECT_TRUE(scene.NeedsAnotherFrame());
    {
        Scene inner;
        EXPECT_EQ(Scene::Current(), &inner);
    }
    EXPECT_EQ(Scene::Current(), &scene);
}

TEST(Frame, ScenesEndingInCreationOrderLeaveTheNewestLiveOneCurrent) {
    Scene outer;
    auto first = std::make_unique<Scene>();
    auto second = std::make_unique<Scene>();
    first.reset();
    // The scene that ended was not the current one, so the current one must not change.
    EXPECT_EQ(Scene::Current(), second.get());
    second.reset();
    // The scene made just before the second is already gone, so going back one step would not do:
    // the next live one is the outer scene.
    EXPECT_EQ(Scene::Current(), &outer);
}
