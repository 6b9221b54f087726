/*
 * Pins down when continuations run and when they are dropped. Each test starts them from a
 * Recorder component and advances the scene by frames or seconds. Timed ones run between Update
 * and LateUpdate, end-of-frame ones after rendering but before the destroy queue. They belong to
 * the component that started them, so its object's state decides whether they survive, and the
 * shared_ptr captures show when their closures are released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Recorder.h"
#include "host/core/Log.h"
#include "host/scene/Scene.h"

using namespace host;

TEST(Continuation, WaitsItsSecondsOnTheSceneClock) {
    Scene scene;
    Recorder& owner = scene.CreateObject("Controller").AddComponent<Recorder>();
    int firedAtFrame = -1;
    scene.RunFrame();
    const auto start = scene.FrameCount();
    // Counting from start makes the result relative: 2.0 s at 60 frames a second is frame 120. The
    // value -1 means it has not run yet.
    Continuation c = owner.RunAfter(2.0, [&] { firedAtFrame = int(scene.FrameCount() - start); });
    EXPECT_TRUE(c.IsPending());
    // One frame short of the due time. An accumulated rounding error would show up here as an
    // early run or below as a late one.
    scene.RunFrames(119);
    EXPECT_EQ(firedAtFrame, -1);
    scene.RunFrame();
    EXPECT_EQ(firedAtFrame, 120) << "2 s of 1/60 s frames, no rounding slip";
    EXPECT_FALSE(c.IsPending());
    c.Stop();  // inert
}

TEST(Continuation, RunsAfterUpdateAndBeforeLateUpdateInItsFrame) {
    // Declared before the scene, so the journal outlives the components that hold a pointer to it.
    std::vector<std::string> j;
    Scene scene;
    Recorder& r = scene.CreateObject("O").AddComponent<Recorder>(&j);
    scene.RunFrame();
    r.onUpdate = [&] {
        r.onUpdate = nullptr;
        // A delay of 0 does not run in place: the callback waits until Update is over, but still
        // runs in this frame.
        r.RunAfter(0, [&] { j.push_back("timed"); });
        r.RunAtEndOfFrame([&] { j.push_back("end of frame"); });
    };
    scene.OnRender.Add([&] { j.push_back("render"); });
    // Drops what the first frame recorded, so the comparison covers a single frame.
    j.clear();
    scene.RunFrame();
    EXPECT_EQ(j, (std::vector<std::string>{"O.Update", "timed", "O.LateUpdate", "render",
                                           "end of frame"}));
}

TEST(Continuation, EndOfFrameRunsBeforeTheDestroyQueue) {
    Scene scene;
    Recorder& r = scene.CreateObject("Container").AddComponent<Recorder>();
    Object& oldImage = r.GetObject().CreateChild("Image");
    bool oldStillThere = false;
    oldImage.Destroy();
    // Registered after the Destroy call, yet it still counts the old child: the order of the
    // phases decides, not the order of the calls.
    r.RunAtEndOfFrame([&] { oldStillThere = r.GetObject().ChildCount() == 1; });
    scene.RunFrame();
    EXPECT_TRUE(oldStillThere);
    EXPECT_EQ(r.GetObject().ChildCount(), 0u);
}

TEST(Continuation, DroppedWhenItsObjectIsDeactivatedOrDestroyedAndReleasesWhatItHolds) {
    struct Case {
        const char* what;
        std::function<void(Object&, Recorder&)> stop;
    };
    const Case cases[] = {
        {"deactivate", [](Object& o, Recorder&) { o.SetActive(false); }},
        {"deactivate parent and reactivate",
         [](Object& o, Recorder&) {
             // Switched back on before a frame passes. The continuations must go at the moment of
             // deactivation and not return with the object.
             o.Parent()->SetActive(false);
             o.Parent()->SetActive(true);
         }},
        {"destroy object", [](Object& o, Recorder&) { o.Destroy(); }},
        {"destroy component", [](Object&, Recorder& r) { r.Destroy(); }},
        {"stop all", [](Object&, Recorder& r) { r.StopAllContinuations(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Object& parent = scene.CreateObject("Parent");
        Object& o = parent.CreateChild("O");
        Recorder& r = o.AddComponent<Recorder>();
        // Once the local handler is reset, the two closures hold the only references, so watch
        // expires exactly when both have been released.
        auto handler = std::make_shared<int>(0);
        std::weak_ptr<int> watch = handler;
        bool fired = false;
        Continuation timed = r.RunAfter(0.5, [&fired, handler] { fired = true; });
        Continuation end = r.RunAtEndOfFrame([&fired, handler] { fired = true; });
        handler.reset();
        EXPECT_FALSE(watch.expired()) << "the continuation keeps its handler alive";
        c.stop(o, r);
        // Well past the 0.5 s delay and many frame ends. End-of-frame callbacks run before the
        // destroy queue, so in the two destroy cases the request itself must already stop them.
        scene.RunFor(1.0);
        EXPECT_FALSE(fired);
        // The handles stay usable after their owner has been destroyed and simply report nothing
        // pending.
        EXPECT_FALSE(timed.IsPending());
        EXPECT_FALSE(end.IsPending());
        EXPECT_TRUE(watch.expired()) << "a dropped continuation lets go of its handler";
    }
}

// The component and scene are still alive at the final check, so it is the run itself that must
// free the closure.
TEST(Continuation, ReleasesItsCaptureOnceItHasRun) {
    Scene scene;
    Recorder& r = scene.CreateObject("O").AddComponent<Recorder>();
    auto handler = std::make_shared<int>(5);
    std::weak_ptr<int> watch = handler;
    int seen = 0;
    r.RunAfter(0.1, [&seen, handler] { seen = *handler; });
    handler.reset();
    scene.RunFor(0.2);
    EXPECT_EQ(seen, 5);
    EXPECT_TRUE(watch.expired());
}

// Disabling the component is weaker than deactivating its object: the first leaves continuations
// running, the second drops them.
TEST(Continuation, DisabledComponentKeepsItsContinuations) {
    Scene scene;
    Recorder& r = scene.CreateObject("O").AddComponent<Recorder>();
    bool fired = false;
    r.RunAfter(0.1, [&] { fired = true; });
    r.SetEnabled(false);
    scene.RunFor(0.2);
    EXPECT_TRUE(fired);
}

TEST(Continuation, CannotStartOnAnInactiveObject) {
    Scene scene;
    Object& o = scene.CreateObject("O");
    Recorder& r = o.AddComponent<Recorder>();
    o.SetActive(false);
    LogCapture log;
    bool fired = false;
    // Refused outright with an error, not queued for later: reactivating the object below does not
    // bring it to life.
    Continuation c = r.RunAtEndOfFrame([&] { fired = true; });
    EXPECT_FALSE(c.IsPending());
    o.SetActive(true);
    scene.RunFrame();
    EXPECT_FALSE(fired);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Cannot start a continuation on O (Recorder): its object is "
                                       "not active"});
}

// The inner callback must wait for frame 2. If the queue took in entries added while it runs, the
// result would be 1, 1, and a callback that always restarts itself would never let the frame
// finish.
TEST(Continuation, StartedAtEndOfFrameRunsAtTheNextEnd) {
    Scene scene;
    Recorder& r = scene.CreateObject("O").AddComponent<Recorder>();
    std::vector<std::uint64_t> frames;
    r.RunAtEndOfFrame([&] {
        frames.push_back(scene.FrameCount());
        r.RunAtEndOfFrame([&] { frames.push_back(scene.FrameCount()); });
    });
    scene.RunFrames(3);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2}));
}

// In each pair the throwing callback is registered first, so the second one running shows that the
// exception was contained.
TEST(Continuation, OneThatThrowsIsLoggedAgainstItsOwnerAndTheNextStillRuns) {
    std::vector<std::string> ran;
    Scene scene;
    LogCapture log;
    Object& panel = scene.CreateObject("Panel");
    Recorder& owner = panel.CreateChild("Timer").AddComponent<Recorder>();
    owner.RunAfter(0.5, [] { throw std::runtime_error("late"); });
    owner.RunAfter(0.5, [&] { ran.push_back("timed"); });
    owner.RunAtEndOfFrame([] { throw std::runtime_error("at the end"); });
    owner.RunAtEndOfFrame([&] { ran.push_back("end of frame"); });
    // The end-of-frame pair runs in the first frame and the timed pair only at 0.5 s, which is why
    // both lists have the end-of-frame entry first although it was registered last.
    scene.RunFor(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"end of frame", "timed"}));
    EXPECT_EQ(
        log.Messages(LogLevel::Error),
        (std::vector<std::string>{"Recorder on Panel/Timer threw in a continuation: at the end",
                                  "Recorder on Panel/Timer threw in a continuation: late"}));
}
