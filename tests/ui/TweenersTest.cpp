/*
 * Runs the fade and height animations, mainly through a visibility controller and in places by
 * calling a tweener directly. The controller's mode decides what is animated. SetVisible takes the
 * wanted state first and then whether to skip the animation. Running three frames stops in the
 * middle of a tween, while 0.2 seconds is enough to finish it. A finished hide started by the
 * controller deactivates the panel.
 */
#include <gtest/gtest.h>

#include "VisibilityTestScene.h"
#include "host/core/Log.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/Image.h"
#include "ui/CustomContentSizeFitter.h"
#include "ui/OpacityTweener.h"
#include "ui/VerticalContentTweener.h"

using host::LogCapture;
using host::LogLevel;
using host::Object;
using ui::AppearMode;

TEST(AlphaMode, FadesTheCanvasGroupRatherThanTheGraphic) {
    VisibilityScene s;
    auto& group = s.panel.AddComponent<host::CanvasGroup>();
    // Both kinds of target are present, so the test shows which one wins. With only the image, its
    // own alpha would fade.
    auto& image = s.panel.AddComponent<host::Image>();
    s.controller.mode = AppearMode::Alpha;
    s.StartShown();

    s.controller.SetVisible(false, false);
    s.scene.RunFrames(3);
    EXPECT_GT(group.Alpha(), 0);
    EXPECT_LT(group.Alpha(), 1);
    s.scene.RunFor(0.2);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_EQ(image.GetColor().a, 1) << "the graphic is left alone";
    EXPECT_FALSE(s.panel.ActiveSelf());
}

TEST(AlphaMode, WithOnlyAGraphicFadesItsColourAlpha) {
    VisibilityScene s;
    auto& image = s.panel.AddComponent<host::Image>();
    // An opaque red, so that the comparison after the hide shows that only the alpha changed.
    image.SetColor({1, 0, 0, 1});
    s.controller.mode = AppearMode::Alpha;
    s.StartShown();

    s.controller.SetVisible(false, false);
    s.scene.RunFor(0.2);
    EXPECT_EQ(image.GetColor(), (host::Color{1, 0, 0, 0}));
    EXPECT_FALSE(s.panel.ActiveSelf());
}

TEST(AlphaMode, WithNothingToFadeOnlyActivatesAndNeverDeactivates) {
    VisibilityScene s;
    s.controller.mode = AppearMode::Alpha;
    LogCapture log;
    s.controller.SetVisible(true, false);
    EXPECT_TRUE(s.panel.ActiveSelf());
    EXPECT_TRUE(s.controller.visible);

    s.controller.SetVisible(false, false);
    s.scene.RunFor(0.5);
    // No tween runs, so none can finish and deactivate the panel. The visible flag still becomes
    // false, so here the flag and the active state differ. Having nothing to fade is not logged as
    // an error either.
    EXPECT_TRUE(s.panel.ActiveSelf());
    EXPECT_FALSE(s.controller.visible);
    EXPECT_EQ(s.RunningTweens(), 0u);
    EXPECT_TRUE(log.Records().empty());
}

TEST(AlphaMode, AnImmediateShowAfterAHideKeepsOpacityUnlessTheEnableStepFadesIn) {
    for (bool appearOnEnable : {true, false}) {
        SCOPED_TRACE(appearOnEnable ? "appearOnEnable" : "no appearOnEnable");
        VisibilityScene s;
        auto& group = s.panel.AddComponent<host::CanvasGroup>();
        s.controller.mode = AppearMode::Alpha;
        s.StartShown();
        s.controller.SetVisible(false, false);
        s.scene.RunFor(0.3);
        ASSERT_FALSE(s.panel.ActiveSelf());

        s.controller.appearOnEnable = appearOnEnable;
        // An immediate show activates the panel but leaves the alpha at the 0 the hide ended on.
        // Only a fade started by the enable step can bring it back to 1, which is why both
        // settings are tried.
        s.controller.SetVisible(true, true);
        EXPECT_TRUE(s.panel.ActiveSelf());
        EXPECT_TRUE(s.controller.visible);
        EXPECT_EQ(group.Alpha(), 0);
        s.scene.RunFor(0.2);
        EXPECT_EQ(group.Alpha(), appearOnEnable ? 1 : 0);
    }
}

TEST(OpacityTweener, FullTweensStartFromTheOppositeEndAndPartialOnesFromHere) {
    VisibilityScene s;
    auto& group = s.panel.AddComponent<host::CanvasGroup>();
    auto& tweener = s.panel.AddComponent<ui::OpacityTweener>();
    tweener.canvasGroup = &group;
    s.controller.mode = AppearMode::Custom;
    s.controller.customTweener = &tweener;
    s.StartShown();

    // Halfway, so that a start from the opposite end can be told from a start at the current
    // value.
    group.SetAlpha(0.5f);
    s.controller.SetVisible(false, false);
    // Read before any frame runs, so the jump to 1 belongs to starting the tween.
    EXPECT_EQ(group.Alpha(), 1) << "a full hide starts from 1";
    s.scene.RunFor(0.2);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(s.panel.ActiveSelf()) << "the controller made the hide deactivate";

    tweener.fullTween = false;
    // Otherwise the enable step would start a show of its own and blur which call moved the alpha.
    s.controller.appearOnEnable = false;
    group.SetAlpha(0.5f);
    s.controller.SetVisible(true, false);
    EXPECT_EQ(group.Alpha(), 0.5f);
    s.scene.RunFrame();
    EXPECT_GT(group.Alpha(), 0.5f);
    s.scene.RunFor(0.2);
    EXPECT_EQ(group.Alpha(), 1);

    s.controller.SetVisible(false, true);
    EXPECT_EQ(group.Alpha(), 0) << "the immediate look";
}

TEST(OpacityTweener, WithoutACanvasGroupLogsAndStartsNothing) {
    VisibilityScene s;
    auto& tweener = s.panel.AddComponent<ui::OpacityTweener>();
    LogCapture log;
    // Both directions need the group, so each returns false and logs one error.
    EXPECT_FALSE(tweener.Appear());
    EXPECT_FALSE(tweener.Disappear());
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);
}

namespace {

// A fold-out list: the controller's object holds the fitter, the vertical
// content tweener and two rows of 30 and 50.
struct FoldOut : VisibilityScene {
    // The base class is constructed before these members, so panel already exists here.
    ui::CustomContentSizeFitter& fitter = panel.AddComponent<ui::CustomContentSizeFitter>();
    ui::VerticalContentTweener& tweener = panel.AddComponent<ui::VerticalContentTweener>();

    FoldOut() {
        for (float h : {30.0f, 50.0f}) panel.CreateChild("Row").Transform().SetSizeDelta({100, h});
        // Starts at height 0, as a closed list. Open, the rows make 30 + 50 = 80.
        panel.Transform().SetSizeDelta({120, 0});
        tweener.sizeFitter = &fitter;
        controller.mode = AppearMode::Custom;
        controller.customTweener = &tweener;
    }
    float Height() const { return panel.Transform().Size().y; }
};

}  // namespace

TEST(VerticalContentTweener, GrowsToTheContentWithTheFitterOffAndHandsBackToIt) {
    FoldOut f;
    f.controller.SetVisible(true, false);
    // The fitter has to be off from the first moment, because its fit after each frame would set
    // the full 80 at once.
    EXPECT_FALSE(f.fitter.Enabled());
    f.scene.RunFrames(3);
    EXPECT_GT(f.Height(), 0);
    EXPECT_LT(f.Height(), 80) << "the fitter does not snap the height mid-animation";
    // The width may change under a running show (a phone turned); the tween
    // moves only the height, so it neither keeps nor restores an old width.
    f.panel.Transform().SetSizeDelta({150, f.Height()});
    f.scene.RunFor(0.2);
    EXPECT_EQ(f.Height(), 80);
    EXPECT_TRUE(f.fitter.Enabled()) << "a finished show hands the height back to the fitter";
    EXPECT_EQ(f.panel.Transform().Size().x, 150) << "the width is never touched";

    // The show has ended, so the fitter alone takes in the new row: 80 + 20 = 100 after one frame.
    f.panel.CreateChild("Row").Transform().SetSizeDelta({100, 20});
    f.scene.RunFrame();
    EXPECT_EQ(f.Height(), 100);

    f.controller.SetVisible(false, false);
    f.scene.RunFor(0.2);
    EXPECT_EQ(f.Height(), 0);
    EXPECT_FALSE(f.panel.ActiveSelf());
    EXPECT_FALSE(f.fitter.Enabled()) << "a hide leaves the fitter off";
}

TEST(VerticalContentTweener, AShowDuringAHideCompletesItThroughTheControllerButNotDirectly) {
    {
        FoldOut f;
        f.StartShown();
        f.controller.SetVisible(false, false);
        f.scene.RunFrames(3);
        // Drops the entries of the hide's start, so that the comparison holds only what the show
        // causes.
        f.journal.clear();
        f.controller.SetVisible(true, false);
        // The running hide is first carried to its end, which deactivates the panel, and then the
        // show activates it again.
        EXPECT_EQ(f.journal, (Journal{"disabled", "appearing", "enabled", "appearing"}));
        EXPECT_EQ(f.Height(), 0) << "the hide was completed, the show grows from 0";
        f.scene.RunFor(0.2);
        EXPECT_EQ(f.Height(), 80);
        EXPECT_TRUE(f.panel.ActiveSelf());
    }
    {
        FoldOut f;
        f.StartShown();
        f.controller.SetVisible(false, false);
        f.scene.RunFrames(3);
        const float partway = f.Height();
        ASSERT_GT(partway, 0);
        // Called past the controller, this only kills the running hide. The tween then grows on
        // from the partial height to 80, and the hide's deactivation never comes.
        f.tweener.Appear();
        EXPECT_EQ(f.Height(), partway) << "killed where it was, not completed";
        f.scene.RunFor(0.5);
        EXPECT_EQ(f.Height(), 80);
        EXPECT_TRUE(f.panel.ActiveSelf()) << "the killed hide never deactivates";
    }
}

TEST(VerticalContentTweener, ImmediateFormsAndAMissingFitter) {
    FoldOut f;
    f.panel.SetActive(true);
    // Lets a show started by the activation finish, so that it cannot disturb the immediate hide.
    f.scene.RunFor(0.5);
    f.controller.SetVisible(false, true);
    EXPECT_EQ(f.Height(), 0);
    EXPECT_FALSE(f.fitter.Enabled());
    // Keeps the enable step from starting an animated show beside the immediate one.
    f.controller.appearOnEnable = false;
    f.controller.SetVisible(true, true);
    EXPECT_TRUE(f.fitter.Enabled());
    // The rows count once they are active, which is after their parent's
    // enable steps; the fitter's next fit, before drawing, has them.
    f.scene.RunFrame();
    EXPECT_EQ(f.Height(), 80);

    f.tweener.sizeFitter = nullptr;
    LogCapture log;
    EXPECT_FALSE(f.tweener.Appear());
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    log.Clear();
    // A hide always ends at height 0, so it can start without a fitter and logs nothing.
    EXPECT_TRUE(f.tweener.Disappear()) << "a hide needs no fitter";
    EXPECT_TRUE(log.Records().empty());
}
