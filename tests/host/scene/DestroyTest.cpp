/*
 * Checks that destruction is a request carried out at the end of the frame, and which callbacks it
 * sets off. Recorder components write their lifecycle calls to a journal, which the tests clear
 * after setup so that it holds only what destruction caused. Until the frame ends, objects and
 * components stay reachable; afterwards Ref handles read as empty. Unloading the scene is the
 * exception, as it takes effect without a frame.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "host/core/Log.h"
#include "host/scene/Scene.h"

using namespace host;
using Journal = std::vector<std::string>;

TEST(Destroy, ObjectStaysInPlaceUntilTheEndOfTheFrame) {
    Journal j;
    Scene scene;
    Object& list = scene.CreateObject("List");
    Object& a = list.CreateChild("A");
    Object& b = list.CreateChild("B");
    Object& grandchild = b.CreateChild("Inner");
    b.AddComponent<Recorder>(&j);
    Recorder& inner = grandchild.AddComponent<Recorder>(&j);
    // Unlike the plain references, these may be tested after the objects are gone, which the end
    // of this test does.
    Ref<Object> refB = b;
    Ref<Recorder> refInner = inner;

    bool checkedInFrame = false;
    // This recorder has no journal, so A's own callbacks stay out of the expected list.
    a.AddComponent<Recorder>(nullptr).onUpdate = [&] {
        if (checkedInFrame) return;
        checkedInFrame = true;
        b.Destroy();
        // Still counted and reachable for the rest of the frame.
        EXPECT_EQ(list.ChildCount(), 2u);
        EXPECT_EQ(b.SiblingIndex(), 1u);
        EXPECT_TRUE(refB);
        EXPECT_TRUE(b.IsDestroyRequested());
    };
    j.clear();
    scene.RunFrame();
    EXPECT_TRUE(checkedInFrame);
    // Start still runs for B and its child although B is destroyed in this very frame. Both are
    // disabled before either is destroyed, parent first.
    EXPECT_EQ(WithoutFrameSteps(j), (Journal{"B.Start", "Inner.Start", "B.OnDisable",
                                             "Inner.OnDisable", "B.OnDestroy", "Inner.OnDestroy"}));
    EXPECT_FALSE(refB);
    EXPECT_EQ(refInner, nullptr);
    EXPECT_EQ(list.ChildCount(), 1u);
    EXPECT_EQ(&list.Child(0), &a);
}

TEST(Destroy, InactiveObjectIsDestroyedWithoutDisableAndNeverAwakeOnesWithoutDestroy) {
    Journal j;
    Scene scene;
    Object& shown = scene.CreateObject("Shown");
    shown.AddComponent<Recorder>(&j);
    shown.SetActive(false);
    Object& never = scene.CreateObject("Never");
    // Deactivated before the component is added, so that component never wakes and has no
    // OnDestroy to answer for. Shown was active when it got its recorder and was disabled before
    // the journal was cleared.
    never.SetActive(false);
    never.AddComponent<Recorder>(&j);
    j.clear();
    shown.Destroy();
    never.Destroy();
    // A second request for the same object changes nothing.
    never.Destroy();
    scene.RunFrame();
    EXPECT_EQ(j, Journal{"Shown.OnDestroy"});
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST(Destroy, DestroyDuringOnDestroyIsHandledInTheSameFrame) {
    Journal j;
    Scene scene;
    Object& a = scene.CreateObject("A");
    Object& b = scene.CreateObject("B");
    b.AddComponent<Recorder>(&j);
    // B joins the queue while the queue is being worked through, so it must be picked up in the
    // same pass and not a frame later.
    a.AddComponent<Recorder>(&j).onDestroy = [&] { b.Destroy(); };
    scene.RunFrame();
    j.clear();
    a.Destroy();
    scene.RunFrame();
    EXPECT_EQ(WithoutFrameSteps(j),
              (Journal{"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_EQ(scene.RootCount(), 0u);
}

// The parent takes its child along, which leaves the child's own request pointing at something
// already gone. Each callback must appear once, not twice.
TEST(Destroy, ChildDestroyedAfterItsParentInTheSameFrameIsSkipped) {
    Journal j;
    Scene scene;
    Object& parent = scene.CreateObject("P");
    Object& child = parent.CreateChild("C");
    child.AddComponent<Recorder>(&j);
    scene.RunFrame();
    j.clear();
    parent.Destroy();
    child.Destroy();
    scene.RunFrame();
    EXPECT_EQ(WithoutFrameSteps(j), (Journal{"C.OnDisable", "C.OnDestroy"}));
}

TEST(Destroy, ComponentLeavesItsObjectAtTheEndOfTheFrame) {
    Journal j;
    Scene scene;
    Object& o = scene.CreateObject("O");
    Recorder& r = o.AddComponent<Recorder>(&j);
    Ref<Recorder> ref = r;
    j.clear();
    r.Destroy();
    EXPECT_EQ(o.GetComponent<Recorder>(), &r);
    scene.RunFrame();
    EXPECT_EQ(WithoutFrameSteps(j), (Journal{"O.Start", "O.OnDisable", "O.OnDestroy"}));
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(ref);
    // The one that remains is the transform.
    EXPECT_EQ(o.ComponentCount(), 1u);

    LogCapture log;
    // An object cannot lose its transform: the request is refused with one error and the count
    // stays at 1.
    scene.Destroy(o.Transform());
    scene.RunFrame();
    EXPECT_EQ(o.ComponentCount(), 1u);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

TEST(Destroy, UnloadKeepsOnlyObjectsMarkedToSurvive) {
    Journal j;
    Scene scene;
    Object& kept = scene.CreateObject("(singleton) Kept");
    kept.DontDestroyOnLoad();
    kept.AddComponent<Recorder>(&j);
    scene.CreateObject("Gone").AddComponent<Recorder>(&j);
    j.clear();
    // No frame is run before the journal is checked, so the callbacks must happen inside this
    // call.
    scene.UnloadObjects();
    EXPECT_EQ(j, (Journal{"Gone.OnDisable", "Gone.OnDestroy"}));
    ASSERT_EQ(scene.RootCount(), 1u);
    EXPECT_EQ(&scene.Root(0), &kept);
    // The mark is not used up by one unload.
    EXPECT_TRUE(kept.SurvivesSceneLoad());
}
