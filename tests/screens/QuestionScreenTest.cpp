/*
 * Opens single questions on the question screen and checks what it shows and how each kind of
 * answer is handled. Opening a question fills the shared panel, sets the guard and picks a handler
 * for the answer type; the handler judges the answer, and the result lands in the fixture's
 * outcomes once the screen moves on. Since one panel serves question after question, many tests
 * open several in a row to see that nothing of the last one remains. Some effects come at the end
 * of a frame or after a delay, so where a test runs the scene is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestionWorld.h"
#include "content/EntryTable.h"
#include "host/core/Log.h"
#include "host/gui/Semantics.h"
#include "host/tween/Ease.h"
#include "screens/AnswerAreas.h"
#include "screens/OpenQuestionHandler.h"

using host::LogCapture;
using host::LogLevel;
using Status = screens::MultipleChoiceAnswerButton::Status;
using Handler = screens::OpenQuestionHandler;

namespace {

class QuestionScreen : public QuestionWorld {};

// The 800 x 600 picture as wide as the content column (540 units less the
// margins on both sides), at its aspect ratio.
constexpr host::Vector2 FULL_PICTURE{492, 369};

// Sizes come out of float layout sums, hence a tolerance of a hundredth of a unit.
void ExpectSize(const host::RectTransform& rect, host::Vector2 size) {
    EXPECT_NEAR(rect.SizeDelta().x, size.x, 0.01f);
    EXPECT_NEAR(rect.SizeDelta().y, size.y, 0.01f);
}

}  // namespace

TEST_F(QuestionScreen, OpensWithItsPositionTitleThemeOptionsAndGuard) {
    // The position counts from 0, so question 2 of 15 is shown as "vraag 3 van 15".
    ASSERT_TRUE(Open(100, 2, 15));
    EXPECT_EQ(panels->GetActivePanel(), panel);
    EXPECT_EQ(panel->questionIndexText->GetText(), "vraag 3 van 15");
    EXPECT_EQ(panel->chapterTitleText->GetText(), "H1 Cellen");
    EXPECT_EQ(panel->headerText->GetText(), "Biologie");
    EXPECT_EQ(panel->questionText->GetText(), "Welke stad is de hoofdstad?");
    // Compares addresses: the controller must point at the theme entry itself and not at an equal
    // one.
    EXPECT_EQ(quizzes->openedTheme, &Theme(0));
    EXPECT_EQ(questionAccent->GetColor(), Theme(0).GetColor());
    EXPECT_EQ(dialogAccent->GetColor(), Theme(0).GetColor()) << "the dialog takes the theme too";
    EXPECT_EQ(panel->themeNavLister->items.size(), 2u);
    EXPECT_TRUE(Guarded());

    EXPECT_TRUE(panel->multipleChoiceArea->ActiveSelf());
    EXPECT_FALSE(panel->openAnswerArea->ActiveSelf());
    EXPECT_FALSE(ShowsContinue());
    const std::vector<std::string> shown = {"Amsterdam", "Rotterdam", "Utrecht"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Three options on four buttons: the fourth is hidden, but it is reset to neutral and
        // clickable like the others, so a later question with four options finds it ready.
        EXPECT_EQ(Option(i).GetObject().ActiveSelf(), i < 3);
        EXPECT_EQ(Option(i).statusImage->GetSprite(), neutral);
        EXPECT_TRUE(Option(i).button->Interactable());
        if (i < 3) {
            EXPECT_EQ(Option(i).answer, shown[i]);
            EXPECT_EQ(Option(i).answerText->GetText(), shown[i]);
        }
    }
}

TEST_F(QuestionScreen, MoreOptionsThanButtonsShowsTheFirstOnes) {
    scene->RunFrame();
    // Goes straight to the group, without a question. Buttons 0 to 3 take "a" to "d"; "e" and "f"
    // have no button and are dropped without failing.
    panel->multipleChoiceGroup->SetAnswerOptions({"a", "b", "c", "d", "e", "f"});
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Option(i).GetObject().ActiveSelf());
        EXPECT_EQ(Option(i).answer, std::string(1, char('a' + i)));
    }
    panel->multipleChoiceGroup->ShowAnswerStatus("f", true);  // on no button
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Option(i).statusImage->GetSprite(), neutral);
}

// Three questions in a row on the same panel: a picture, an article, then neither. Each step
// checks that the containers of the step before have been emptied or hidden.
TEST_F(QuestionScreen, PictureArticleOrNeither) {
    ASSERT_TRUE(Open(101));  // a picture question
    auto& picture = *panel->imageContainer;
    EXPECT_FALSE(panel->articleContainer->GetObject().ActiveSelf());
    EXPECT_FALSE(picture.image) << "the picture comes at the end of the frame";
    scene->RunFrame();
    ASSERT_TRUE(picture.image);
    ASSERT_TRUE(picture.image->GetSprite());
    EXPECT_EQ(picture.image->GetSprite()->texture->Width(), 800);
    EXPECT_EQ(picture.image->GetSprite()->pivot, (host::Vector2{0.5f, 1.0f}));
    ExpectSize(picture.Transform(), FULL_PICTURE);
    EXPECT_TRUE(panel->openAnswerField->Interactable());
    EXPECT_TRUE(panel->openAnswerArea->ActiveSelf());
    const auto* meaning = picture.GetComponent<host::Semantics>();
    ASSERT_NE(meaning, nullptr) << "a screen reader is told what the picture is";
    EXPECT_EQ(meaning->description, "Welk werelddeel zie je? afbeelding");

    ASSERT_TRUE(Open(102, 1));  // an article question
    EXPECT_TRUE(panel->articleContainer->GetObject().ActiveSelf());
    EXPECT_EQ(panel->articleContainer->articleTitle->GetText(), "Cellen delen");
    EXPECT_EQ(panel->articleContainer->articleText->GetText(), "Een cel deelt zich.");
    EXPECT_EQ(panel->articleContainer->articleSource->GetText(), "Bron: Biologie voor jou");
    // Checked before a frame runs: the old picture has to go at once, or it would show for a frame
    // next to the new question.
    EXPECT_EQ(picture.Transform().SizeDelta(), (host::Vector2{0, 0}));
    EXPECT_EQ(picture.image->GetSprite(), nullptr);

    ASSERT_TRUE(Open(100, 2));  // neither
    EXPECT_EQ(picture.Transform().SizeDelta(), (host::Vector2{0, 0}));
    // Picture loading finishes at the end of a frame, so the checks are repeated after one to see
    // that nothing arrives late.
    scene->RunFrame();
    EXPECT_FALSE(panel->articleContainer->GetObject().ActiveSelf());
    EXPECT_EQ(picture.Transform().SizeDelta().y, 0);
    EXPECT_EQ(picture.image->GetSprite(), nullptr);

    panel->ShowArticle("T", "X", "");
    EXPECT_EQ(panel->articleContainer->articleSource->GetText(), "Bron: ");
}

TEST_F(QuestionScreen, APictureThatCannotBeFoundLeavesAnEmptyAreaAndAWarning) {
    struct Case {
        std::optional<std::string> path;
        bool found;
    };
    const std::vector<Case> cases = {
        {std::nullopt, false},     {"", false}, {"/:/Pictures/onbekend.png", false},
        {"kaartje.png", true},  // no folder: the key starts with its backslash
        {"Pictures\\kaart", true},
    };
    auto& picture = *panel->imageContainer;
    ASSERT_TRUE(Open(101));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path.value_or("(none)"));
        // Every round starts from a picture at full size. A path that fails must then really clear
        // the area; starting from an empty one, the check would pass without any clearing.
        panel->ShowImage("/:/Pictures/kaart.png");
        scene->RunFrame();
        ASSERT_NEAR(picture.Transform().SizeDelta().x, FULL_PICTURE.x, 0.01f);
        ASSERT_NEAR(picture.Transform().SizeDelta().y, FULL_PICTURE.y, 0.01f);
        LogCapture log;
        panel->ShowImage(k.path);
        scene->RunFrame();
        // A missing picture gives exactly one warning and no error, whether the path is absent,
        // empty or unknown.
        EXPECT_EQ(log.Messages(LogLevel::Warning).size(), k.found ? 0u : 1u);
        EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
        if (k.found) {
            ASSERT_TRUE(picture.image && picture.image->GetSprite());
            EXPECT_GT(picture.Transform().SizeDelta().y, 0);
        } else {
            EXPECT_EQ(picture.Transform().SizeDelta().y, 0) << "an empty picture area";
            EXPECT_TRUE(!picture.image || !picture.image->GetSprite());
        }
    }
}

TEST_F(QuestionScreen, ARightOptionMovesOnByItselfAfterTwoSeconds) {
    ASSERT_TRUE(Open(100));
    OptionShowing("Amsterdam").button->Click();
    // The first click has already locked the buttons. This one must neither mark its option nor
    // restart the wait.
    OptionShowing("Rotterdam").button->Click();  // only the first click counts
    EXPECT_EQ(OptionShowing("Amsterdam").statusImage->GetSprite(), correct);
    EXPECT_EQ(OptionShowing("Rotterdam").statusImage->GetSprite(), neutral);
    EXPECT_FALSE(Option(0).button->Interactable());
    EXPECT_FALSE(Option(3).button->Interactable()) << "hidden buttons too";
    EXPECT_FALSE(ShowsContinue());
    // Stops just short of the 2 s with no outcome yet; the next 0.1 s brings the total to 2.05 s
    // and the result in. The 3 s at the end show that the timer fires once.
    scene->RunFor(1.95);
    EXPECT_TRUE(outcomes.empty());
    scene->RunFor(0.1);
    EXPECT_EQ(outcomes, std::vector<quiz::QuestionResult>{quiz::QuestionResult(true, true)});
    EXPECT_FALSE(Guarded());
    scene->RunFor(3);
    EXPECT_EQ(outcomes.size(), 1u);
}

// A wrong choice marks two buttons, the chosen one as wrong and the right one as correct, and
// leaves the third neutral so that the user can compare.
TEST_F(QuestionScreen, AWrongOptionMarksBothShakesAndWaitsForContinue) {
    ASSERT_TRUE(Open(100));
    auto& chosen = OptionShowing("Rotterdam");
    chosen.button->Click();
    EXPECT_EQ(chosen.statusImage->GetSprite(), wrong);
    EXPECT_EQ(OptionShowing("Amsterdam").statusImage->GetSprite(), correct);
    EXPECT_EQ(OptionShowing("Utrecht").statusImage->GetSprite(), neutral);
    EXPECT_TRUE(panel->multipleChoiceContinueButton->GetObject().ActiveSelf());

    // A few frames in, the shake must have moved the scale away from 1. After another 0.25 s it
    // has to be back at exactly 1, or the icon would keep a wrong size on the next question.
    scene->RunFrames(3);
    EXPECT_NE(chosen.statusImage->Transform().LocalScale(), (host::Vector3{1, 1, 1}))
        << "the icon shakes";
    scene->RunFor(0.25);
    EXPECT_EQ(chosen.statusImage->Transform().LocalScale(), (host::Vector3{1, 1, 1}));

    // Well past the 2 s after which a right option moves on, so a timer started by mistake would
    // show up here.
    scene->RunFor(3);
    EXPECT_TRUE(outcomes.empty()) << "no automatic continue after a wrong option";
    panel->multipleChoiceContinueButton->Click();
    EXPECT_EQ(outcomes, std::vector<quiz::QuestionResult>{quiz::QuestionResult(true, false)});
}

TEST_F(QuestionScreen, AnOpenAnswerIsJudgedOnceColouredAndLockedAtTheEndOfTheFrame) {
    ASSERT_TRUE(Open(101));
    EXPECT_EQ(panel->openAnswerText->GetPaletteColor(), Handler::TYPING_COLOR);
    // Blank input is no answer: it does not reveal the continue button, lock the field or change
    // the colour, and the user can go on typing.
    for (const std::string blank : {"", "   ", "\t", "\xC2\xA0"}) {
        Type(blank);
        scene->RunFrame();
        EXPECT_FALSE(ShowsContinue());
        EXPECT_TRUE(panel->openAnswerField->Interactable());
        EXPECT_EQ(panel->openAnswerText->GetPaletteColor(), Handler::TYPING_COLOR);
    }
    Type("Europe");  // one edit from Europa
    // The field locks at the end of the frame, so it still takes this second submit. Judged again,
    // "Azie" could turn the colour to wrong; the first verdict has to stand.
    Type("Azie");    // the same frame: not judged again
    EXPECT_TRUE(panel->openAnswerField->Interactable()) << "not inside its own submit";
    EXPECT_EQ(panel->openAnswerText->GetPaletteColor(), Handler::RIGHT_COLOR);
    EXPECT_TRUE(panel->openAnswerContinueButton->GetObject().ActiveSelf());
    scene->RunFrame();
    EXPECT_FALSE(panel->openAnswerField->Interactable());
    EXPECT_TRUE(outcomes.empty());
    panel->openAnswerContinueButton->Click();
    EXPECT_EQ(outcomes, std::vector<quiz::QuestionResult>{quiz::QuestionResult(true, true)});

    // The next question gets the same field back unlocked, empty and in the typing colour.
    ASSERT_TRUE(Open(103, 1));
    EXPECT_TRUE(panel->openAnswerField->Interactable());
    EXPECT_EQ(panel->openAnswerField->GetText(), "");
    EXPECT_EQ(panel->openAnswerText->GetPaletteColor(), Handler::TYPING_COLOR);
    Type("longblaasje");
    EXPECT_EQ(panel->openAnswerText->GetPaletteColor(), Handler::WRONG_COLOR);
    scene->RunFrame();
    EXPECT_EQ(panel->openAnswerText->GetText(), "longblaasje")
        << "the accepted answer stays hidden";
    panel->openAnswerContinueButton->Click();
    EXPECT_EQ(outcomes.back(), quiz::QuestionResult(true, false));
}

// The old question is kept as a copy that slides out to the left while the real area, already
// filled with the new question, comes in from the right. The offsets are compared as pairs,
// minimum and maximum.
TEST_F(QuestionScreen, LaterQuestionsSlideInFromTheRightAndTheOldOneOut) {
    host::RectTransform& area = panel->contentArea->Transform();
    const float w = 540;              // 720 pixels under a scale factor of 4/3
    const host::Vector2 top{0, -80};  // a resting place below a header
    area.SetOffsetMax(top);
    // The offsets of the resting place moved sideways by x. Both corners shift by the same amount,
    // so size and height stay as they were: x = 540 gives (540, 0) and (540, -80).
    const auto at = [&](float x) {
        return std::pair{host::Vector2{x, 0}, top + host::Vector2{x, 0}};
    };
    const auto offsets = [](const host::RectTransform& r) {
        return std::pair{r.OffsetMin(), r.OffsetMax()};
    };
    ASSERT_TRUE(Open(100, 0));
    EXPECT_EQ(panel->Copy(), nullptr) << "the first question does not slide";
    ASSERT_TRUE(Open(103, 1));
    host::Object* copy = panel->Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), panel->contentArea->Parent());
    EXPECT_EQ(copy->SiblingIndex(), copy->Parent()->ChildCount() - 1) << "drawn on top";
    EXPECT_EQ(copy->Find("Scroll/Content/Sides/QuestionSide/QuestionCard/QuestionText")
                  ->GetComponent<host::Text>()
                  ->GetText(),
              "Welke stad is de hoofdstad?")
        << "the copy shows the old question";
    EXPECT_EQ(panel->questionText->GetText(), "Vraag 103");
    // The area starts five widths to the right, at 2700, while the copy ends two widths to the
    // left, at -1080.
    EXPECT_EQ(offsets(area), at(5 * w));
    EXPECT_EQ(offsets(copy->Transform()), at(0)) << "the copy covers the area's place";

    scene->RunFor(0.1);  // half way; sine-in has covered 1 - cos(pi / 4) of it
    // The share of the way covered: 0 at x = 2700 and 1 at x = 0. Sine-in gives about 0.29 half
    // way, so x is then near 1900. The tolerance leaves room for time moving in whole frames.
    const float done = 1 - area.OffsetMin().x / (5 * w);
    EXPECT_NEAR(done, host::Evaluate(host::Ease::InSine, 0.5f), 0.06f);
    // Takes its x from the area itself, so it checks that the other three numbers agree with it:
    // the maximum moved along and neither y changed.
    EXPECT_EQ(offsets(area), at(area.OffsetMin().x)) << "the area keeps its size and height";
    scene->RunFor(0.15);
    EXPECT_EQ(offsets(area), at(0));
    EXPECT_EQ(offsets(copy->Transform()), at(-2 * w));
    EXPECT_FALSE(copy->ActiveSelf()) << "out of sight, switched off";

    ASSERT_TRUE(Open(104, 2));
    scene->RunFrames(2);
    // The area is still on its way when this question opens. If its position at that moment were
    // taken as the resting place, the area would come to rest off to the side and the check for
    // at(0) would fail.
    ASSERT_TRUE(Open(105, 3));  // during the slide: the resting place still holds
    scene->RunFor(0.25);
    EXPECT_EQ(offsets(area), at(0));
    EXPECT_NE(panel->Copy(), nullptr);
    std::size_t copies = 0;
    // Counts siblings with the area's name, adding 1 for a match. Two are expected: the area and
    // the copy from the latest slide.
    for (std::size_t i = 0; i < area.GetObject().Parent()->ChildCount(); ++i)
        copies += area.GetObject().Parent()->Child(i).Name() == "ContentArea";
    EXPECT_EQ(copies, 2u) << "the earlier copies are gone";
}

// The handler is looked up before anything is shown. The empty index text proves that the refused
// question did not get as far as filling the panel.
TEST_F(QuestionScreen, AQuestionWithoutHandlerChangesNothingOnScreen) {
    chapterPanel->Open();
    LogCapture log;
    EXPECT_FALSE(Open(110, 3));
    EXPECT_EQ(
        log.Messages(LogLevel::Error),
        std::vector<std::string>{"No question handler specified for Question Type: QuestionEntry"});
    EXPECT_EQ(panels->GetActivePanel(), chapterPanel);
    EXPECT_FALSE(Guarded());
    EXPECT_EQ(controller->questionHandler, nullptr);
    EXPECT_EQ(panel->questionIndexText->GetText(), "");
}

TEST_F(QuestionScreen, AnswerButtonsWiredAfterCreationOrCopiedStillAnswerOnce) {
    // Here the components start before their references are set, the reverse of wiring under a
    // switched-off parent. The frame run after the wiring gives them the chance to connect to the
    // button.
    host::Object& groupObject = scene->CreateObject("LateGroup");  // active at once
    auto& group = groupObject.AddComponent<screens::MultipleChoiceAnswersGroup>();
    host::Object& option = groupObject.CreateChild("Option");
    auto& answer = option.AddComponent<screens::MultipleChoiceAnswerButton>();
    answer.button = &option.AddComponent<host::Button>();  // set after its creation step
    answer.answer = "Amsterdam";
    group.buttons.push_back(&answer);
    scene->RunFrame();

    std::vector<std::string> chosen;
    group.OnAnswerSelected.Add([&](std::string a) { chosen.push_back("original " + a); });
    // The copy gets a listener of its own under another label. Clicking one button in each group
    // must give two entries: a missing one means a copy that was not connected, an extra one a
    // button bound twice or still tied to the other group.
    host::Object& copyObject = scene->Instantiate(groupObject, nullptr);
    auto& copy = *copyObject.GetComponent<screens::MultipleChoiceAnswersGroup>();
    copy.OnAnswerSelected.Add([&](std::string a) { chosen.push_back("copy " + a); });
    scene->RunFrame();

    answer.button->Click();
    copy.buttons[0]->button->Click();
    EXPECT_EQ(chosen, (std::vector<std::string>{"original Amsterdam", "copy Amsterdam"}));
}

// With no options there is nothing to click, so the continue button has to be there from the start
// or the quiz would be stuck. Passing over counts as answered and wrong.
TEST_F(QuestionScreen, AMultipleChoiceQuestionWithoutOptionsCanBePassedOver) {
    LogCapture log;
    ASSERT_TRUE(Open(130));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Question 130 has no options; it can only be passed over"});
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(Option(i).GetObject().ActiveSelf());
    ASSERT_TRUE(ShowsContinue());
    panel->multipleChoiceContinueButton->Click();
    EXPECT_EQ(outcomes, std::vector<quiz::QuestionResult>{quiz::QuestionResult(true, false)});
}

TEST_F(QuestionScreen, EachQuestionShowsTheAreaOfItsAnswerTypeOnly) {
    std::size_t typesSeen = 0;
    for (const int id : {100, 103, 120, 101}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Open(id, 1));
        const content::AnswerType type = Question(id).GetAnswerType();
        ASSERT_NE(screens::FindAnswerArea(type), nullptr);
        for (const screens::AnswerArea& entry : screens::AnswerAreas()) {
            // The table entry holds a pointer to a member of the panel, so this picks the area
            // object that belongs to the entry's type.
            const host::Ref<host::Object>& area = panel->*entry.area;
            ASSERT_TRUE(area);
            EXPECT_EQ(area->ActiveSelf(), entry.type == type);
            // Adds 1 when the entry matches the question's type. Four questions with one match
            // each give 4; a type listed twice would raise the sum.
            typesSeen += entry.type == type;
        }
        // Ends the question before the next one opens, so each round starts without a running
        // question.
        controller->AbortQuestion();
    }
    EXPECT_EQ(typesSeen, 4u) << "each question's type has exactly one area";
    EXPECT_EQ(screens::FindAnswerArea(content::AnswerType::None), nullptr);
}

TEST_F(QuestionScreen, TheOptionsOfALanguageThemeBreakTheirWordsInItsLanguage) {
    ASSERT_TRUE(Open(100));
    EXPECT_EQ(Option(0).answerText->Language(), "") << "Dutch, the scene's language";
    content::TableText names;
    Theme(0).Name = names.Cell("Engels");
    // The language is set when a question opens, so the renamed theme takes effect here. An empty
    // language means the scene's own.
    ASSERT_TRUE(Open(100, 1));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Option(i).answerText->Language(), "en") << i;
    EXPECT_EQ(panel->questionText->Language(), "") << "the question is asked in Dutch";
    Theme(0).Name = names.Cell("Biologie");
    // The same buttons are used again, so going back to a Dutch theme has to clear the "en" they
    // still carry.
    ASSERT_TRUE(Open(100, 2));
    EXPECT_EQ(Option(0).answerText->Language(), "");
}
