/*
 * Drives a visibility controller through shows and hides and checks what comes of them: the
 * panel's active state, the flag, the scale and the events in the order they are raised. A table
 * of cases covers the default mode, in which a call finishes at once; the single tests run the
 * scene by frames to catch tweens under way, ended early or absent. Tests set the controller's
 * fields while the panel is inactive, since activating it can already start a show. Clearing the
 * journal before the call under test keeps the setup's own events out of the comparison.
 */
#include <gtest/gtest.h>

#include "VisibilityTestScene.h"
#include "host/core/Log.h"
#include "ui/ScaleTweener.h"

using host::LogCapture;
using host::LogLevel;
using host::Vector3;
using ui::AppearMode;

namespace {

// The flag and the active state are set apart because they can disagree, and the cases with such a
// start show which of the two a call goes by. events must match exactly, in order. name becomes
// part of the test's name, so it must be unique and made of letters and digits.
struct SetVisibleCase {
    const char* name;
    bool visibleBefore;
    bool activeBefore;
    bool beVisible;
    bool immediate;
    bool activeAfter;
    Journal events;
};

class SetVisibleInNoTweenMode : public ::testing::TestWithParam<SetVisibleCase> {};

}  // namespace

TEST_P(SetVisibleInNoTweenMode, RunsWhatTheFlagAndTheFormSay) {
    const SetVisibleCase& c = GetParam();
    VisibilityScene s;
    // With this off, an activation raises just "enabled"; left on, it would start a show of its
    // own and add a second "appearing".
    s.controller.appearOnEnable = false;
    s.panel.SetActive(c.activeBefore);
    // Written after SetActive, so that nothing the activation does to the flag can change the
    // start of the case.
    s.controller.visible = c.visibleBefore;
    s.journal.clear();

    s.controller.SetVisible(c.beVisible, c.immediate);

    EXPECT_EQ(s.panel.ActiveSelf(), c.activeAfter);
    EXPECT_EQ(s.controller.visible, c.beVisible);
    EXPECT_EQ(s.journal, c.events);
    EXPECT_EQ(s.RunningTweens(), 0u);
}

// An immediate call acts without regard to the flag and raises no "appearing" or "disappearing".
// AlreadyHiddenButActive and ImmediateHideOfAHiddenFlag start alike, flag false and panel active:
// the first leaves the panel active, the second deactivates it and logs "disabled".
INSTANTIATE_TEST_SUITE_P(
    Cases, SetVisibleInNoTweenMode,
    ::testing::Values(
        SetVisibleCase{"AlreadyShown", true, true, true, false, true, {}},
        SetVisibleCase{"AlreadyHiddenButActive", false, true, false, false, true, {}},
        SetVisibleCase{"Show", false, false, true, false, true, {"enabled", "appearing"}},
        SetVisibleCase{"Hide", true, true, false, false, false, {"disappearing", "disabled"}},
        SetVisibleCase{"ImmediateHideOfAHiddenFlag", false, true, false, true, false, {"disabled"}},
        SetVisibleCase{"ImmediateShowOfAShownFlag", true, false, true, true, true, {"enabled"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VisibilityController, ShowDuringARunningHideCompletesItIntoADisableAndShowsAgain) {
    VisibilityScene s;
    s.controller.mode = AppearMode::Scale;
    s.StartShown();

    s.controller.ToggleVisible();
    EXPECT_EQ(s.journal, (Journal{"disappearing"}));
    // Three frames of 1/60 s are 0.05 s, well inside the 0.2 s that the tween gets further down.
    s.scene.RunFrames(3);
    EXPECT_TRUE(s.panel.ActiveSelf()) << "still disappearing";
    EXPECT_FALSE(s.controller.visible);
    const float halfway = s.panel.Transform().LocalScale().x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);

    s.journal.clear();
    s.controller.ToggleVisible();
    // The show in the table logs "enabled" and then "appearing" with appearOnEnable off. Here it
    // is on, so the activation puts its own "appearing" before "enabled", and the outer show adds
    // the last one.
    EXPECT_EQ(s.journal, (Journal{"disabled", "appearing", "enabled", "appearing"}))
        << "the hide ends in a deactivation; the activation shows nested inside the show";
    EXPECT_TRUE(s.panel.ActiveSelf());
    EXPECT_TRUE(s.controller.visible);
    EXPECT_EQ(s.panel.Transform().LocalScale(), Vector3::Zero()) << "grows from the hide's end";

    s.scene.RunFor(0.2);
    EXPECT_EQ(s.panel.Transform().LocalScale(), Vector3::One());
    // Longer than a whole tween, so a deactivation left over from the first hide would have come
    // by now.
    s.scene.RunFor(0.5);
    EXPECT_TRUE(s.panel.ActiveSelf()) << "the completed hide does not strike again";
}

TEST(VisibilityController, HideDuringARunningShowStartsFromTheFullyShownState) {
    VisibilityScene s;
    s.controller.mode = AppearMode::Scale;
    s.panel.Transform().SetLocalScale(Vector3::Zero());
    s.controller.SetVisible(true, false);
    s.scene.RunFrames(3);
    // Without this the check for full scale below would also pass if the show had already ended by
    // itself.
    ASSERT_LT(s.panel.Transform().LocalScale().x, 1);

    s.journal.clear();
    s.controller.SetVisible(false, false);
    EXPECT_EQ(s.panel.Transform().LocalScale(), Vector3::One());
    EXPECT_EQ(s.journal, (Journal{"disappearing"}));
    s.scene.RunFrame();
    EXPECT_LT(s.panel.Transform().LocalScale().x, 1);

    s.scene.RunFor(0.2);
    EXPECT_FALSE(s.panel.ActiveSelf());
    EXPECT_EQ(s.panel.Transform().LocalScale(), Vector3::Zero());
    EXPECT_EQ(s.journal, (Journal{"disappearing", "disabled"}));
}

TEST(VisibilityController, CustomModeWithoutATweenerLogsAndStopsWhereItNeedsIt) {
    VisibilityScene s;
    s.controller.mode = AppearMode::Custom;
    s.controller.appearOnEnable = false;
    LogCapture log;

    s.controller.SetVisible(true, true);
    EXPECT_FALSE(s.panel.ActiveSelf()) << "an immediate show stops before activating";
    EXPECT_FALSE(s.controller.visible) << "and keeps the old flag";

    s.controller.SetVisible(true, false);
    EXPECT_TRUE(s.panel.ActiveSelf()) << "an animated show stops after the activation";
    EXPECT_TRUE(s.controller.visible);
    EXPECT_EQ(s.journal, (Journal{"enabled", "appearing"}));

    s.journal.clear();
    s.controller.SetVisible(false, true);
    EXPECT_TRUE(s.panel.ActiveSelf());
    EXPECT_TRUE(s.controller.visible);

    s.controller.SetVisible(false, false);
    EXPECT_EQ(s.journal, (Journal{"disappearing"}));
    EXPECT_FALSE(s.controller.visible);
    s.scene.RunFor(0.5);
    EXPECT_TRUE(s.panel.ActiveSelf()) << "no tween, so nothing deactivates it";

    // One error for each of the four SetVisible calls, whichever way it stopped.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 4u);
}

TEST(VisibilityController, CustomScaleTweenerAnimatesItsOwnObjectWithItsEasing) {
    VisibilityScene s;
    host::Object& content = s.panel.CreateChild("Content");
    auto& tweener = content.AddComponent<ui::ScaleTweener>();
    s.controller.mode = AppearMode::Custom;
    s.controller.customTweener = &tweener;

    s.controller.SetVisible(true, false);
    EXPECT_EQ(content.Transform().LocalScale(), Vector3::Zero()) << "a full tween grows from 0";
    // Six frames are 0.1 s, and (1 - cos(pi / 2)) / 2 gives 0.5.
    s.scene.RunFrames(6);  // half of 0.2 s
    EXPECT_NEAR(content.Transform().LocalScale().x, 0.5f, 1e-4) << "sine in-out at its middle";
    s.scene.RunFor(0.2);
    EXPECT_EQ(content.Transform().LocalScale(), Vector3::One());
    EXPECT_EQ(s.panel.Transform().LocalScale(), Vector3::One()) << "the controller's own scale";

    // Now the hide must start at the present scale of 0.5; a full tween would start at 1 and still
    // be above 0.5 after one frame.
    tweener.fullTween = false;
    content.Transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    s.controller.SetVisible(false, false);
    s.scene.RunFrame();
    EXPECT_LT(content.Transform().LocalScale().x, 0.5f) << "from where it was, not from 1";
    s.scene.RunFor(0.2);
    EXPECT_EQ(content.Transform().LocalScale(), Vector3::Zero());
    EXPECT_FALSE(s.panel.ActiveSelf()) << "the controller made the hide deactivate";

    s.controller.SetVisible(true, true);
    EXPECT_EQ(content.Transform().LocalScale(), Vector3::One()) << "the immediate look";
}
