/*
 * Checks when components get their lifecycle steps, from Awake to OnDestroy, and that each step
 * comes in the right order and the right number of times. Most tests attach recorders that append
 * "name.step" to a journal, change activity or run frames, and compare the whole journal. Hooks on
 * a recorder run code inside a step, which is how the nested activations and the throwing steps
 * are produced. The journal is often cleared after setup, so only the part under test is compared.
 * It is declared before the scene because tearing the scene down still writes to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "Recorder.h"
#include "host/core/Log.h"
#include "host/scene/Scene.h"

using namespace host;
using Journal = std::vector<std::string>;

TEST(Lifecycle, AwakeWaitsForFirstActivationAndRunsOnceBeforeEnable) {
    Journal j;
    Scene scene;
    Object& panel = scene.CreateObject("Panel");
    // Switched off before any component is added; on an active object Awake would run as soon as
    // the component was added.
    panel.SetActive(false);
    Object& child = panel.CreateChild("Child");
    panel.AddComponent<Recorder>(&j);
    child.AddComponent<Recorder>(&j);
    EXPECT_TRUE(j.empty()) << "nothing runs on an inactive object";

    panel.SetActive(true);
    // The parent comes before the child, and each component gets Awake and OnEnable together
    // before the next one is touched.
    EXPECT_EQ(j, (Journal{"Panel.Awake", "Panel.OnEnable", "Child.Awake", "Child.OnEnable"}));

    j.clear();
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(j,
              (Journal{"Panel.OnDisable", "Child.OnDisable", "Panel.OnEnable", "Child.OnEnable"}))
        << "Awake runs only once";
}

TEST(Lifecycle, AddComponentOnActiveObjectAwakensAtOnceAndStartsBeforeFirstUpdate) {
    Journal j;
    Scene scene;
    Object& o = scene.CreateObject("O");
    Recorder& r = o.AddComponent<Recorder>(&j);
    EXPECT_EQ(j, (Journal{"O.Awake", "O.OnEnable"}));
    // Start belongs to the frame and not to AddComponent, so code that adds a component can still
    // set it up before Start runs.
    EXPECT_FALSE(r.HasStarted());

    scene.RunFrame();
    scene.RunFrame();
    EXPECT_EQ(j, (Journal{"O.Awake", "O.OnEnable", "O.Start", "O.Update", "O.LateUpdate",
                          "O.Update", "O.LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentAwakensButGetsNoEnableUpdateOrStart) {
    Journal j;
    Scene scene;
    Object& o = scene.CreateObject("O");
    o.SetActive(false);
    Recorder& r = o.AddComponent<Recorder>(&j);
    r.SetEnabled(false);
    o.SetActive(true);
    scene.RunFrame();
    // Awake depends only on the object being active, while the other steps also need the component
    // to be enabled.
    EXPECT_EQ(j, Journal{"O.Awake"});

    r.SetEnabled(true);
    scene.RunFrame();
    EXPECT_EQ(j, (Journal{"O.Awake", "O.OnEnable", "O.Start", "O.Update", "O.LateUpdate"}));
    j.clear();
    r.SetEnabled(false);
    // Setting the same value again is no change, so only one OnDisable is recorded.
    r.SetEnabled(false);
    EXPECT_EQ(j, Journal{"O.OnDisable"});
}

TEST(Lifecycle, StartIsDeferredUntilTheComponentIsEnabledAndActive) {
    Journal j;
    Scene scene;
    Object& o = scene.CreateObject("O");
    o.AddComponent<Recorder>(&j);
    // The component is awake but goes inactive before any frame has run, so its Start remains
    // owed.
    o.SetActive(false);
    scene.RunFrame();
    EXPECT_EQ(WithoutFrameSteps(j), (Journal{"O.Awake", "O.OnEnable", "O.OnDisable"}));
    o.SetActive(true);
    scene.RunFrame();
    EXPECT_EQ(j.back(), "O.LateUpdate");
    // The first frame used up nothing: Start comes after the second OnEnable, in the next frame
    // that finds the component active.
    EXPECT_EQ(WithoutFrameSteps(j),
              (Journal{"O.Awake", "O.OnEnable", "O.OnDisable", "O.OnEnable", "O.Start"}));
}

TEST(Lifecycle, ActivatingUnderAnInactiveParentRunsNothingUntilTheParentIsActive) {
    Journal j;
    Scene scene;
    Object& parent = scene.CreateObject("Parent");
    Object& child = parent.CreateChild("Child");
    child.AddComponent<Recorder>(&j);
    parent.SetActive(false);
    j.clear();
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    // There is no Awake here because the component was added while both objects were active and
    // awoke then. Toggling the child in between left nothing to catch up on.
    EXPECT_EQ(j, Journal{"Child.OnEnable"});
}

// A visibility controller's show completes a running hide: the hide's
// completion deactivates the object (disable step) inside the show, and the
// show then activates it again, whose enable step shows (nested) once more.
TEST(Lifecycle, NestedSetActiveInsideEnableAndDisableSteps) {
    Journal j;
    Scene scene;
    Object& panel = scene.CreateObject("Panel");
    Object& child = panel.CreateChild("Child");
    Recorder& first = panel.AddComponent<Recorder>(&j, "First");
    panel.AddComponent<Recorder>(&j, "Second");
    child.AddComponent<Recorder>(&j);
    // All three recorders are awake and have been disabled once by now, so the journals below hold
    // only enable and disable steps.
    panel.SetActive(false);
    j.clear();

    // The first enable step deactivates its own object: the rest of the
    // subtree never sees an enable, and the first gets its disable.
    first.onEnable = [&] { panel.SetActive(false); };
    panel.SetActive(true);
    EXPECT_EQ(j, (Journal{"First.OnEnable", "First.OnDisable"}));
    EXPECT_FALSE(panel.ActiveInHierarchy());

    // Off and on again inside the step: the nested activation completes the
    // whole subtree and the outer call adds nothing twice.
    j.clear();
    bool nested = false;
    first.onEnable = [&] {
        // The nested activation calls this hook again, and without the flag it would switch the
        // panel off and on forever.
        if (nested) return;
        nested = true;
        panel.SetActive(false);
        panel.SetActive(true);
    };
    panel.SetActive(true);
    // The outer call enables First, whose hook switches off (First disabled) and on again (First,
    // Second and Child enabled). Back in the outer call, Second and Child are already enabled and
    // are not called again.
    EXPECT_EQ(j, (Journal{"First.OnEnable", "First.OnDisable", "First.OnEnable", "Second.OnEnable",
                          "Child.OnEnable"}));
    EXPECT_TRUE(child.ActiveInHierarchy());

    // A disable step that reactivates the object (a hide completing into a show).
    j.clear();
    first.onEnable = nullptr;
    bool reopened = false;
    first.onDisable = [&] {
        if (reopened) return;
        reopened = true;
        panel.SetActive(true);
    };
    panel.SetActive(false);
    EXPECT_TRUE(panel.ActiveInHierarchy());
    // First is disabled and its hook reactivates the panel before the walk reaches Second or
    // Child. First is enabled again, and the outer deactivation then stops instead of disabling
    // the rest.
    EXPECT_EQ(j, (Journal{"First.OnDisable", "First.OnEnable"}))
        << "the others were never disabled, so they are not enabled again";
}

TEST(Lifecycle, ChildDeactivatingItsParentFromItsEnableStepStopsTheActivation) {
    Journal j;
    Scene scene;
    Object& parent = scene.CreateObject("Parent");
    Object& a = parent.CreateChild("A");
    Object& b = parent.CreateChild("B");
    // The hook is set only after AddComponent has returned, so the first OnEnable passes without
    // it. It takes effect at the activation below.
    a.AddComponent<Recorder>(&j).onEnable = [&] { parent.SetActive(false); };
    b.AddComponent<Recorder>(&j);
    parent.SetActive(false);
    j.clear();
    parent.SetActive(true);
    // A is disabled because it had been enabled. B had not been reached yet and sees neither step.
    EXPECT_EQ(j, (Journal{"A.OnEnable", "A.OnDisable"}));
    EXPECT_FALSE(b.ActiveInHierarchy());
}

// A lister may be listed while its panel is still inactive: it then runs its
// own creation step (guarded by an awoken flag); the host's step follows at
// the first activation and finds it done.
class EagerLister : public Component {
    HOST_COMPONENT(EagerLister)

public:
    int creations = 0;
    bool awoken = false;
    std::vector<std::string> shown;

    void List(std::vector<std::string> items) {
        // Calls the creation step directly, which sets this class's own flag but not the host's,
        // so IsAwake stays false until the object is activated.
        if (!awoken) Awake();
        shown = std::move(items);
    }

protected:
    void Awake() override {
        // Comes before everything else, so the host's later call neither repeats the base step nor
        // counts a second creation.
        if (awoken) return;
        Component::Awake();
        ++creations;
        awoken = true;
    }
};

TEST(Lifecycle, ListerListedBeforeItsCreationStepCreatesItselfOnce) {
    Scene scene;
    Object& panel = scene.CreateObject("Panel");
    panel.SetActive(false);
    EagerLister& lister = panel.CreateChild("Lister").AddComponent<EagerLister>();
    EXPECT_FALSE(lister.IsAwake());
    lister.List({"a", "b"});
    EXPECT_EQ(lister.creations, 1);
    EXPECT_FALSE(lister.IsAwake()) << "the host has not created it yet";
    panel.SetActive(true);
    EXPECT_TRUE(lister.IsAwake());
    EXPECT_EQ(lister.creations, 1);
    // The items listed before activation must survive the host's Awake.
    EXPECT_EQ(lister.shown, (std::vector<std::string>{"a", "b"}));
}

// The dialog binds its buttons on enable and unbinds on disable, so however
// often it is shown, one click calls it once.
class Clicker : public Component {
    HOST_COMPONENT(Clicker)
public:
    Event<Clicker> OnClick;
    void Click() { OnClick.Raise(); }
};

class Dialog : public Component {
    HOST_COMPONENT(Dialog)
public:
    Ref<Clicker> yes;
    int yesClicks = 0;
    void HandleYes() { ++yesClicks; }
    void VisitRefs(RefVisitor& visit) override { visit(yes); }

protected:
    void OnEnable() override {
        Component::OnEnable();
        // Follows the reference without a check, so the button has to be assigned before the
        // dialog is first enabled.
        yesClicked += yes->OnClick.Subscribe(this, &Dialog::HandleYes);
    }
    void OnDisable() override {
        Component::OnDisable();
        // Undoes what OnEnable added. Each further showing would otherwise leave one more
        // subscription on the button.
        yesClicked.Clear();
    }

private:
    Subscriptions yesClicked;
};

TEST(Lifecycle, DialogBoundOnEnableAnswersOnlyWhileActiveAndNeverTwice) {
    Scene scene;
    Clicker& button = scene.CreateObject("Yes").AddComponent<Clicker>();
    Object& dialogObject = scene.CreateObject("Dialog");
    dialogObject.SetActive(false);
    Dialog& dialog = dialogObject.AddComponent<Dialog>();
    // Possible only because the dialog object was switched off first; on an active one, OnEnable
    // would already have run with no button.
    dialog.yes = button;

    button.Click();
    EXPECT_EQ(dialog.yesClicks, 0);
    // Three showings come before the last one. If disabling did not unsubscribe, the click below
    // would count 4 instead of 1.
    for (int i = 0; i < 3; ++i) {
        dialogObject.SetActive(true);
        dialogObject.SetActive(false);
    }
    dialogObject.SetActive(true);
    button.Click();
    EXPECT_EQ(dialog.yesClicks, 1);
    dialogObject.SetActive(false);
    button.Click();
    EXPECT_EQ(dialog.yesClicks, 1);
}

TEST(Lifecycle, ComponentsAddedDuringUpdateStartNextFrame) {
    Journal j;
    Scene scene;
    Object& o = scene.CreateObject("O");
    // Given no journal, so only the steps of the spawned component are compared.
    Recorder& spawner = o.AddComponent<Recorder>(nullptr);
    bool spawned = false;
    spawner.onUpdate = [&] {
        if (spawned) return;
        spawned = true;
        scene.CreateObject("New").AddComponent<Recorder>(&j);
    };
    scene.RunFrame();
    // The new component awakens inside the Update that creates it, but joins neither Start, Update
    // nor LateUpdate of the frame already under way.
    EXPECT_EQ(j, (Journal{"New.Awake", "New.OnEnable"}));
    scene.RunFrame();
    EXPECT_EQ(j,
              (Journal{"New.Awake", "New.OnEnable", "New.Start", "New.Update", "New.LateUpdate"}));
}

TEST(Lifecycle, QuitRunsOnEveryAwakeComponentOnceAndStopsFrames) {
    Journal j;
    Scene scene;
    Object& a = scene.CreateObject("A");
    a.AddComponent<Recorder>(&j);
    Object& hidden = scene.CreateObject("Hidden");
    hidden.AddComponent<Recorder>(&j);
    // This one was awake before it was hidden and so still hears of the quit. The object below is
    // switched off before its component is added, so that component never awakens.
    hidden.SetActive(false);
    Object& never = scene.CreateObject("Never");
    never.SetActive(false);
    never.AddComponent<Recorder>(&j);
    j.clear();
    scene.Quit();
    // The second call must add nothing to the journal.
    scene.Quit();
    EXPECT_EQ(j, (Journal{"A.OnApplicationQuit", "Hidden.OnApplicationQuit"}));
    EXPECT_TRUE(scene.IsQuitting());
    j.clear();
    scene.RunFrame();
    EXPECT_TRUE(j.empty());
}

TEST(Lifecycle, SceneTeardownDisablesAndDestroysWhatIsLeft) {
    Journal j;
    {
        Scene scene;
        scene.CreateObject("A").AddComponent<Recorder>(&j);
        Object& never = scene.CreateObject("Never");
        never.SetActive(false);
        never.AddComponent<Recorder>(&j);
        j.clear();
    }
    EXPECT_EQ(j, (Journal{"A.OnDisable", "A.OnDestroy"}))
        << "a component that was never awake is not destroyed either";
}

TEST(Lifecycle, AStepThatThrowsIsLoggedWithTypeAndPathAndEverythingGoesOn) {
    // The order must match the hooks array below, because a step's position here selects the hook
    // that throws.
    const std::vector<std::string> steps = {"Awake",      "OnEnable",  "Start",    "Update",
                                            "LateUpdate", "OnDisable", "OnDestroy"};
    // The same list is expected whichever step throws: the failing step itself is recorded, and
    // both components still get every later one.
    const Journal everyStep = {
        "bad.Awake",     "bad.OnEnable",   "good.Awake",    "good.OnEnable",  "bad.Start",
        "good.Start",    "bad.Update",     "good.Update",   "bad.LateUpdate", "good.LateUpdate",
        "bad.OnDisable", "good.OnDisable", "bad.OnDestroy", "good.OnDestroy"};
    // Each round builds a new scene, journal and log, so a failure in one step cannot affect the
    // next.
    for (const std::string& step : steps) {
        Journal j;
        Scene scene;
        LogCapture log;
        Object& root = scene.CreateObject("Root");
        root.SetActive(false);
        Object& child = root.CreateChild("Child");
        Recorder& bad = child.AddComponent<Recorder>(&j, "bad");
        child.AddComponent<Recorder>(&j, "good");
        const std::function<void()> fail = [] { throw std::runtime_error("boom"); };
        std::function<void()>* hooks[] = {&bad.onAwake,  &bad.onEnable,     &bad.onStart,
                                          &bad.onUpdate, &bad.onLateUpdate, &bad.onDisable,
                                          &bad.onDestroy};
        *hooks[&step - steps.data()] = fail;

        // These calls bring out the seven steps in turn: activating gives Awake and OnEnable, the
        // frame gives Start, Update and LateUpdate, deactivating gives OnDisable, and the frame
        // after Destroy gives OnDestroy.
        root.SetActive(true);
        scene.RunFrame();
        root.SetActive(false);
        child.Destroy();
        scene.RunFrame();

        EXPECT_EQ(WithoutFrameSteps(j), WithoutFrameSteps(everyStep)) << step;
        // The comparison above leaves the frame steps out, so this checks separately that the
        // other component was updated. It is once only, because the object is inactive in the
        // second frame.
        EXPECT_EQ(std::count(j.begin(), j.end(), "good.Update"), 1) << step;
        EXPECT_EQ(root.ChildCount(), 0u) << step << ": the destroyed object left all the same";
        // Exactly one message, so neither the failure nor anything following from it is reported
        // twice.
        EXPECT_EQ(log.Messages(LogLevel::Error),
                  std::vector<std::string>{"Recorder on Root/Child threw in " + step + ": boom"});
    }
}

TEST(Lifecycle, AThrowWhileQuittingOrTearingDownIsLoggedAndTheRestRun) {
    Journal j;
    // Declared outside the inner block because the error from OnDestroy arrives only while the
    // scene is being torn down.
    LogCapture log;
    {
        Scene scene;
        Recorder& bad = scene.CreateObject("A").AddComponent<Recorder>(&j, "bad");
        scene.CreateObject("B").AddComponent<Recorder>(&j, "good");
        bad.onQuit = [] { throw std::logic_error("no quit"); };
        bad.onDestroy = [] { throw 42; };  // not even a std::exception
        j.clear();
        scene.Quit();
    }
    // Teardown goes through the components twice, disabling them all before destroying any. Having
    // failed in the quit step does not exclude a component from either pass.
    EXPECT_EQ(j, (Journal{"bad.OnApplicationQuit", "good.OnApplicationQuit", "bad.OnDisable",
                          "good.OnDisable", "bad.OnDestroy", "good.OnDestroy"}));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "Recorder on A threw in OnApplicationQuit: no quit",
                  "Recorder on A threw in OnDestroy: an exception that is not a std::exception"}));
}
