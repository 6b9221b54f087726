/*
 * Checks how panels are switched: a controller hides the panels in its list and shows the
 * requested one, while buttons, the back key and the panels themselves send it their requests. The
 * shared scene is built inactive and set going by Start, after which a test compares the panels
 * shown, the animated shows in the journal and the number of changes reported. Start clears the
 * journal and the counter, so both cover what the test does afterwards. A test about start-up
 * itself activates the root directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Log.h"
#include "host/gui/Button.h"
#include "host/scene/Scene.h"
#include "screens/AndroidBackButtonHook.h"
#include "screens/Panel.h"
#include "screens/PanelController.h"
#include "screens/PanelDependentButtonActivation.h"
#include "screens/PanelNavigationButton.h"
#include "screens/PanelsController.h"

using host::LogCapture;
using host::LogLevel;
using host::Object;
using screens::Panel;
using screens::PanelsController;

namespace {

// A controller with three listed panels A, B, C and one unlisted panel D.
// Panels do not appear on enable, so OnAppearing counts only the animated
// shows that navigation asks for.
struct NavScene {
    host::Scene scene;
    // Comes before the controller and the panels because they are created on or under it. It stays
    // inactive so that a test can still choose the initial panel.
    Object& root = MakeInactiveRoot();
    PanelsController& controller = root.AddComponent<PanelsController>();
    Panel& a = AddPanel("A");
    Panel& b = AddPanel("B");
    Panel& c = AddPanel("C");
    Panel& d = AddPanel("D");
    // Declared after the panels whose callbacks write to it, which works because no panel appears
    // while the struct is being built.
    std::vector<std::string> journal;
    int panelChanged = 0;

    NavScene() {
        controller.panels = std::vector<host::Ref<Panel>>{&a, &b, &c};
        // Subscribed before the root is activated, so the change raised for an initial panel is
        // counted too unless Start clears it.
        controller.PanelChanged.Add([this] { ++panelChanged; });
    }

    Object& MakeInactiveRoot() {
        Object& o = scene.CreateObject("Canvas");
        o.SetActive(false);
        return o;
    }

    Panel& AddPanel(const std::string& name) {
        Object& o = root.CreateChild(name);
        o.SetActive(false);
        auto& panel = o.AddComponent<Panel>();
        panel.appearOnEnable = false;
        panel.OnAppearing.Add([this, name] { journal.push_back("appear " + name); });
        return panel;
    }

    void Start(Panel* initial = nullptr) {
        controller.initialPanel = initial;
        root.SetActive(true);
        // Cleared after the activation, because showing the initial panel already reports a
        // change.
        journal.clear();
        panelChanged = 0;
    }

    // Searches the unlisted D as well. An empty name matches no panel and gives null, which the
    // case tables use to request none.
    Panel* Find(const std::string& name) {
        for (Panel* p : {&a, &b, &c, &d})
            if (p->Name() == name) return p;
        return nullptr;
    }

    // "A" per listed or unlisted panel that is visible and active, in order.
    std::string Shown() const {
        std::string shown;
        // Both conditions are needed: the flag alone would count a panel whose object is switched
        // off, and the object alone one that has already been told to hide.
        for (const Panel* p : {&a, &b, &c, &d})
            if (p->visible && p->GetObject().ActiveSelf()) shown += p->Name();
        return shown;
    }
};

}  // namespace

TEST(PanelsController, InitialPanelIsShownAtOnceAndOthersHidden) {
    NavScene s;
    // A is left shown on purpose, so that start-up has something to hide.
    s.a.GetObject().SetActive(true);
    s.a.visible = true;
    s.controller.initialPanel = &s.b;
    s.root.SetActive(true);
    EXPECT_EQ(s.Shown(), "B");
    EXPECT_EQ(s.panelChanged, 1);
    EXPECT_TRUE(s.journal.empty()) << "the initial panel is shown without animation";
}

TEST(PanelsController, WithoutInitialPanelNothingIsTouched) {
    NavScene s;
    s.d.GetObject().SetActive(true);
    s.Start();
    EXPECT_EQ(s.controller.GetActivePanel(), nullptr);
    EXPECT_TRUE(s.d.GetObject().ActiveSelf());
}

TEST(PanelsController, SwitchesHideEveryListedPanelAndShowOnlyAListedTarget) {
    struct Case {
        std::string target;  // "" requests none
        bool forced;
        std::string shown;  // D, unlisted, is shown beforehand and left alone
        std::vector<std::string> journal;
    };
    // Before the request B and D are shown. Asking for C hides B and gives "CD" with one journal
    // entry, while the forced form skips the animation and leaves the journal empty. Asking for D
    // hides B but does not show D, which is visible just because it was shown by hand.
    const std::vector<Case> cases = {
        {"C", false, "CD", {"appear C"}},
        {"C", true, "CD", {}},
        {"B", false, "BD", {"appear B"}},  // the shown panel is shown again
        {"", false, "D", {}},
        {"D", false, "D", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.target + (k.forced ? " forced" : ""));
        NavScene s;
        s.Start(&s.b);
        // The second argument shows D without animation, so it adds nothing to the journal.
        s.d.SetVisible(true, true);
        s.controller.SetActivePanel(s.Find(k.target), k.forced);
        EXPECT_EQ(s.Shown(), k.shown);
        EXPECT_EQ(s.journal, k.journal);
        // One request reports one change, even when the target is null or unlisted.
        EXPECT_EQ(s.panelChanged, 1);
    }
}

TEST(PanelsController, GuardTakesEveryRequestAndNoPanelChanges) {
    NavScene s;
    s.Start(&s.a);
    std::vector<Panel*> caught;
    // While this is set, requests end here and A stays shown. A request by name arrives as the
    // panel it names, and Open on a panel takes the same way through the controller.
    s.controller.InterceptNavigationMethod = [&](Panel* target) { caught.push_back(target); };
    s.controller.SetActivePanel(&s.b, false);
    s.controller.SetActivePanel(nullptr, true);
    s.controller.SetActivePanel("C", false);
    s.b.Open();
    EXPECT_EQ(caught, (std::vector<Panel*>{&s.b, nullptr, &s.c, &s.b}));
    EXPECT_EQ(s.Shown(), "A");
    EXPECT_EQ(s.panelChanged, 4) << "a diverted request still counts as a change";
}

TEST(PanelsController, ByNameFindsTheListedPanelAndAnUnknownNameChangesNothing) {
    NavScene s;
    s.Start(&s.a);
    s.controller.SetActivePanel("C", true);
    EXPECT_EQ(s.Shown(), "C");
    EXPECT_EQ(s.panelChanged, 1);

    // Opened after the valid switch, so the two errors belong to the two names that are not found.
    LogCapture log;
    s.controller.SetActivePanel("D", true);  // not listed
    s.controller.SetActivePanel("c", true);  // names compare exactly
    EXPECT_EQ(s.Shown(), "C");
    EXPECT_EQ(s.panelChanged, 1);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);
}

TEST(PanelsController, ActivePanelIsTheFirstVisibleInListOrder) {
    NavScene s;
    s.Start();
    EXPECT_EQ(s.controller.GetActivePanel(), nullptr);
    // C is shown before B, so the answer B below comes from the order of the list and not from the
    // order of showing.
    s.c.SetVisible(true, true);
    s.b.SetVisible(true, true);
    EXPECT_EQ(s.controller.GetActivePanel(), &s.b);
    // No frame runs before the next check, so closing has to take the panel out of consideration
    // at once.
    s.b.Close();
    EXPECT_EQ(s.controller.GetActivePanel(), &s.c);
    EXPECT_EQ(s.panelChanged, 0) << "closing a panel is no navigation";
}

TEST(PanelsController, HasPanelAnswersFromTheList) {
    NavScene s;
    s.Start();
    EXPECT_TRUE(s.controller.HasPanel(&s.a));
    EXPECT_TRUE(s.controller.HasPanel("C"));
    EXPECT_FALSE(s.controller.HasPanel(&s.d));
    EXPECT_FALSE(s.controller.HasPanel("D"));
    // The list itself is optional. Without one, both lookups answer false instead of failing.
    s.controller.panels.reset();
    EXPECT_FALSE(s.controller.HasPanel(&s.a));
    EXPECT_FALSE(s.controller.HasPanel("A"));
    s.controller.SetActivePanel(&s.a, true);  // no list: nothing shown, still a change
    EXPECT_EQ(s.Shown(), "");
    EXPECT_EQ(s.panelChanged, 1);
}

TEST(PanelsController, MissingOrDestroyedEntryStopsTheSwitchThere) {
    NavScene s;
    s.Start(&s.c);
    // Inserted after Start, so that C could be shown by an intact list first.
    s.controller.panels->insert(s.controller.panels->begin() + 1, nullptr);  // A, none, B, C
    LogCapture log;
    s.controller.SetActivePanel(&s.b, true);
    EXPECT_EQ(s.Shown(), "C") << "A was hidden before the gap, B and C never reached";
    EXPECT_FALSE(log.Messages(LogLevel::Error).empty());
    // The switch ends at the gap before it gets to report a change.
    EXPECT_EQ(s.panelChanged, 0);
}

TEST(Panel, OpenWithoutControllerIsAConfigurationError) {
    host::Scene scene;
    auto& panel = scene.CreateObject("Lonely").AddComponent<Panel>();
    // Switched off first, so a panel that showed itself in spite of the missing controller would
    // be noticed.
    panel.GetObject().SetActive(false);
    LogCapture log;
    panel.Open();
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

TEST(AndroidBackButtonHook, HeldKeyRepeatsTheRequestEveryFrame) {
    NavScene s;
    s.Start(&s.b);
    auto& hook = s.root.CreateChild("Back").AddComponent<screens::AndroidBackButtonHook>();
    // The root is already active, so the hook is enabled as soon as it is added. Its references
    // are set before the next frame, in which it reads the key.
    hook.controller = &s.controller;
    hook.panel = &s.a;
    int guarded = 0;
    s.controller.InterceptNavigationMethod = [&](Panel* target) {
        EXPECT_EQ(target, &s.a);
        ++guarded;
    };
    s.scene.Input().PressKey(host::Key::Escape);
    s.scene.RunFrames(5);
    s.scene.Input().ReleaseKey(host::Key::Escape);
    s.scene.RunFrames(3);
    // Five frames with the key held give five requests, and the three frames after the release add
    // none. The guard keeps B shown meanwhile.
    EXPECT_EQ(guarded, 5);

    s.controller.InterceptNavigationMethod = nullptr;
    s.scene.Input().PressKey(host::Key::Escape);
    s.scene.RunFrame();
    EXPECT_EQ(s.Shown(), "A");
}

TEST(PanelNavigationButton, ClickRequestsItsTargetAndDoesNothingWithoutController) {
    NavScene s;
    s.Start(&s.a);
    Object& o = s.root.CreateChild("Go");
    // Kept off while it is wired, so the navigation button is first enabled with its controller
    // and target in place.
    o.SetActive(false);
    auto& button = o.AddComponent<host::Button>();
    auto& nav = o.AddComponent<screens::PanelNavigationButton>();
    nav.controller = &s.controller;
    nav.panel = &s.c;
    o.SetActive(true);
    button.Click();
    EXPECT_EQ(s.Shown(), "C");
    // Removed after a click has worked, so the click handler is still bound and has to cope with
    // the missing controller itself. A as the new target would show up if the request went
    // through.
    nav.controller = nullptr;
    nav.panel = &s.a;
    button.Click();
    EXPECT_EQ(s.Shown(), "C");
    EXPECT_EQ(s.panelChanged, 1);
}

TEST(PanelDependentButtonActivation, FollowsTheActivePanel) {
    struct Case {
        bool inclusive;
        std::string active;  // "" : no panel visible
        bool interactable;
    };
    // A and B are the panels the button depends on. Inclusive makes it usable while one of them is
    // active, exclusive while neither is. No visible panel counts as neither, so inclusive gives
    // false and exclusive true.
    const std::vector<Case> cases = {
        {true, "A", true},   {true, "C", false}, {true, "", false},
        {false, "A", false}, {false, "C", true}, {false, "", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE((k.inclusive ? "inclusive, active " : "exclusive, active ") + k.active);
        NavScene s;
        s.Start();
        Object& o = s.root.CreateChild("Dependent");
        o.SetActive(false);
        auto& button = o.AddComponent<host::Button>();
        auto& dependent = o.AddComponent<screens::PanelDependentButtonActivation>();
        dependent.controller = &s.controller;
        dependent.panels = {&s.a, &s.b};
        dependent.inclusiveActivation = k.inclusive;
        o.SetActive(true);
        // Starts from the opposite of the expected state, so the check passes only if the panel
        // switch really sets the button.
        button.SetInteractable(!k.interactable);
        s.controller.SetActivePanel(s.Find(k.active), true);
        EXPECT_EQ(button.Interactable(), k.interactable);
    }
}

TEST(PanelDependentButtonActivation, WithoutControllerNeverTouchesItsButton) {
    NavScene s;
    s.Start();
    Object& o = s.root.CreateChild("Dependent");
    o.SetActive(false);
    auto& button = o.AddComponent<host::Button>();
    o.AddComponent<screens::PanelDependentButtonActivation>();
    // This value has to survive both the enabling and the panel switch below. The capture spans
    // both and allows one error in total.
    button.SetInteractable(false);
    LogCapture log;
    o.SetActive(true);
    s.controller.SetActivePanel(&s.a, true);
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

namespace {
// A concrete component type for the test; what it does comes entirely from the base template.
class OwnerOfB : public screens::PanelController<Panel> {
    HOST_COMPONENT(OwnerOfB)
};
}  // namespace

TEST(PanelController, FindsItsPanelBelowItselfAndSearchesAgainOnceItIsGone) {
    host::Scene scene;
    Object& owner = scene.CreateObject("Owner");
    Object& first = owner.CreateChild("First");
    first.SetActive(false);  // hidden panels are found too
    auto& firstPanel = first.AddComponent<Panel>();
    auto& controller = owner.AddComponent<OwnerOfB>();
    EXPECT_EQ(controller.GetPanel(), &firstPanel);
    // Added while First still exists, so the second lookup has a panel left to find.
    auto& second = owner.CreateChild("Second").AddComponent<Panel>();
    first.Destroy();
    // Gives the destruction a frame to take effect. The panel found before is gone after it, so
    // GetPanel has to search again and not hand out the old pointer.
    scene.RunFrame();
    EXPECT_EQ(controller.GetPanel(), &second);
}
