#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainScene.h"
#include "host/driver/SceneDump.h"
#include "host/scene/Scene.h"
#include "screens/MultipleChoiceAnswersGroup.h"
#include "screens/QuestionPanel.h"
#include "storage/PlayerName.h"
#include "tests/support/EditionFixture.h"
#include "tests/support/Gui.h"

namespace {

// NORDA with one chapter of two questions: six options (the right one
// last) and five options (the right one fifth). Taps go through the real
// scene's hit-testing at the centre of what they aim at.
class TapTiming : public testsupport::EditionFixture {
protected:
    void SetUp() override {
        EditionFixture::SetUp();
        storage::SetPlayerName("Bo");
        Load("1,Taal,#7b1fa2,1\n", "11,Spelling,1,1\n",
             "1101,11,standaard,Zes opties,,,,,1,meerkeuze\n"
             "1102,11,standaard,Vijf opties,,,,,2,meerkeuze\n",
             "1,1101,een,0\n2,1101,twee,0\n3,1101,drie,0\n4,1101,vier,0\n5,1101,vijf,0\n"
             "6,1101,zes,1\n"
             "7,1102,A,0\n8,1102,B,0\n9,1102,C,0\n10,1102,D,0\n11,1102,E,1\n");
        scene.SetScreenSize({540, 960});
        parts = app::BuildMainScene(scene, db);
        Settle();
    }

    void Settle() { scene.RunFor(0.5); }

    // Where a finger would tap the button showing `text` now.
    host::Vector2 Aim(const std::string& text) {
        host::Button* button = host::FindVisibleButton(scene, text);
        EXPECT_NE(button, nullptr) << text;
        return button != nullptr ? host::CentreOf(button->Transform()) : host::Vector2{};
    }

    void Tap(host::Vector2 at) { testsupport::Tap(scene, at); }

    // Two taps 120 ms apart from press to press, on one spot.
    void DoubleTap(host::Vector2 at) {
        Tap(at);
        scene.RunFrames(5);
        Tap(at);
    }

    std::vector<std::string> Panels() { return app::VisiblePanelNames(scene); }

    screens::MultipleChoiceAnswersGroup& Answers() {
        return *parts.questionPanel->multipleChoiceGroup;
    }

    // The options shown, in order.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const auto& button : Answers().buttons)
            if (button && button->GetObject().ActiveInHierarchy()) shown.push_back(button->answer);
        return shown;
    }

    bool Answered() {
        for (const auto& button : Answers().buttons)
            if (button && button->button->IsInteractable()) return false;
        return true;
    }

    host::Scene scene;
    app::MainScene parts;
};

TEST_F(TapTiming, ADoubleTapOnATileActsOnce) {
    ASSERT_EQ(Panels(), std::vector<std::string>{"ThemePanel"});
    DoubleTap(Aim("Taal"));
    EXPECT_EQ(Panels(), std::vector<std::string>{"ChapterPanel"})
        << "the second tap lands on the chapters while they fade in and starts no quiz";
    Settle();
    EXPECT_EQ(Panels(), std::vector<std::string>{"ChapterPanel"});

    DoubleTap(Aim("Spelling"));
    EXPECT_EQ(Panels(), std::vector<std::string>{"QuestionPanel"});
    Settle();
    EXPECT_FALSE(Answered()) << "the second tap answered nothing before it was seen";
}

TEST_F(TapTiming, EveryOptionGetsAButtonAndTheLastOneCanBeTheRightOne) {
    Tap(Aim("Taal"));
    Settle();
    Tap(Aim("Spelling"));
    Settle();
    // The chapter's list is shuffled; whichever comes first, all its options show.
    const std::vector<std::string> six{"een", "twee", "drie", "vier", "vijf", "zes"};
    const std::vector<std::string> five{"A", "B", "C", "D", "E"};
    const bool sixFirst = Shown() == six;
    EXPECT_EQ(Shown(), sixFirst ? six : five);
    Tap(Aim(sixFirst ? "zes" : "E"));
    EXPECT_TRUE(Answered());
    EXPECT_FALSE(parts.questionPanel->multipleChoiceContinueButton->GetObject().ActiveSelf())
        << "right: no \"Verder\", the quiz goes on by itself";
    scene.RunFor(2.5);
    EXPECT_EQ(Shown(), sixFirst ? five : six) << "fewer options hide the buttons left over";
}

TEST_F(TapTiming, TheNextQuestionTakesNoTapWhileItSlidesIn) {
    Tap(Aim("Taal"));
    Settle();
    Tap(Aim("Spelling"));
    Settle();
    const std::string wrong = Shown().front();
    Tap(Aim(wrong));
    Settle();
    Tap(Aim("Verder"));
    // The new question slides in from the right over 0.2 s (12 frames); as
    // soon as its first option shows at the screen's right edge, a tap on
    // it there does nothing.
    host::Rect first = Answers().buttons.front()->Transform().WorldRect();
    for (int frame = 0; frame < 12 && first.x >= 520; ++frame) {
        scene.RunFrame();
        first = Answers().buttons.front()->Transform().WorldRect();
    }
    ASSERT_GT(first.x, 30) << "still sliding";
    ASSERT_LT(first.x, 520) << "the option shows at the edge";
    Tap({(first.x + 540) / 2, first.y + first.height / 2});
    EXPECT_FALSE(Answered());
    Settle();
    Tap(Aim(Shown().front()));
    EXPECT_TRUE(Answered());
}

TEST_F(TapTiming, APanelTakesATapFromTheFirstFrameTheDumpCallsItsButtonInteractable) {
    Tap(Aim("Taal"));
    // While the chapters fade in the dump must not promise a tap that the
    // panel lets through; from the first frame it does, a tap acts.
    const auto interactable = [&] {
        for (const auto& b : host::SceneDump::Of(scene, {}).buttons)
            if (b.text == "Spelling") return b.interactable;
        return false;
    };
    int frames = 0;
    for (; frames < 60 && !interactable(); ++frames) scene.RunFrame();
    ASSERT_GT(frames, 0) << "reported interactable while still fading in";
    ASSERT_LT(frames, 60);
    host::Button* tile = nullptr;
    for (host::Button* b : scene.Root(0).GetComponentsInChildren<host::Button>(false))
        if (host::FirstLabelText(b->GetObject()) == "Spelling") tile = b;
    ASSERT_NE(tile, nullptr);
    Tap(host::CentreOf(tile->Transform()));
    scene.RunFrames(2);
    EXPECT_EQ(Panels(), std::vector<std::string>{"QuestionPanel"});
}

}  // namespace
