/*
 * Plays whole quizzes through the question screen, from starting a chapter to its stored result or
 * to leaving it halfway. While a question is open, a guard catches requests for another panel and
 * shows a dialog; Yes aborts the quiz and carries out the request, No returns to the question. The
 * tests follow this through the fixture's shared state: the quiz controller's index and results,
 * the active panel and the list of question outcomes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QuestionWorld.h"
#include "host/core/Log.h"
#include "host/io/PreferenceStore.h"

using host::LogCapture;
using host::LogLevel;

namespace {

class QuestionFlow : public QuestionWorld {
protected:
    // The quiz is shared with the controller, so a test can keep the pointer and ask for its last
    // result after the run is over.
    std::shared_ptr<quiz::Quiz> StartChapter(int chapterID) {
        auto quiz = std::make_shared<quiz::Quiz>(ChapterByID(chapterID));
        quizzes->StartQuiz(quiz);
        return quiz;
    }
    // Asks both, since visible goes false as soon as a choice is made while the object can stay
    // active through a hide animation.
    bool DialogShown() const { return dialog->visible && dialog->GetObject().ActiveSelf(); }
};

}  // namespace

TEST_F(QuestionFlow, AChapterQuizAnsweredOnScreenEndsOnItsStoredResult) {
    Store().SetString("PlayerName", "Sanne");
    auto quiz = StartChapter(10);
    // Five of the seven are right, which gives the "5 uit 7" and the score below.
    const std::vector<bool> right = {true, false, true, true, true, false, true};
    for (std::size_t i = 0; i < right.size(); ++i) {
        SCOPED_TRACE(i);
        scene->RunFrame();
        EXPECT_TRUE(scene->AsksBeforeClosing()) << "closing the app would lose the quiz";
        ASSERT_EQ(quizzes->questionIndex, int(i));
        // The index counts from 0 and the text from 1: at i = 0 the screen reads "vraag 1 van 7".
        EXPECT_EQ(panel->questionIndexText->GetText(), "vraag " + std::to_string(i + 1) + " van 7");
        EXPECT_EQ(panels->GetActivePanel(), panel);
        Answer(right[i]);
    }
    EXPECT_FALSE(quizzes->answeringQuestions);
    EXPECT_FALSE(Guarded());
    // The question before closing is checked after a frame here and in the loop, while the guard
    // is already down right after the last answer.
    scene->RunFrame();
    EXPECT_FALSE(scene->AsksBeforeClosing()) << "the result is stored: nothing to lose";
    ASSERT_TRUE(quiz->GetLastResult().has_value());
    EXPECT_EQ(quiz->GetLastResult()->correctAnswers, 5);
    EXPECT_EQ(panels->GetActivePanel(), resultPanel);
    EXPECT_EQ(resultPanel->scoreText->GetText(), "6,2");
    EXPECT_EQ(resultPanel->scoreFlavourText->GetText(), "Matig");
    EXPECT_EQ(resultPanel->correctOutOfTotalText->GetText(), "5 uit 7\nvragen\ngoed");
    // rfind with position 0 can match at the start alone, so this is a "starts with" check. The
    // text opens with the stored player name.
    EXPECT_EQ(resultPanel->explanationText->DisplayedText().rfind("Sanne, neem de lesstof", 0), 0u);
}

TEST_F(QuestionFlow, LeavingAsksFirstNoKeepsTheQuestionYesEndsTheQuizWithoutStoring) {
    auto quiz = StartChapter(10);
    // Moves on to the second question, so the quiz that is left already has one answer and must
    // still store nothing.
    Answer(true);
    const int index = quizzes->questionIndex;
    const std::string shown = panel->questionText->GetText();

    themePanel->Open();  // a footer button
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(dialog->choiceText->GetText(),
              "Let op! Als je stopt, gaan de resultaten verloren.\n\nWeet je zeker dat je wilt "
              "stoppen?");
    EXPECT_EQ(panels->GetActivePanel(), panel);
    dialog->noButton->Click();
    EXPECT_FALSE(dialog->visible);
    EXPECT_EQ(panels->GetActivePanel(), panel);
    EXPECT_EQ(panel->questionText->GetText(), shown);
    EXPECT_EQ(quizzes->questionIndex, index);
    EXPECT_TRUE(Guarded());

    // The dialog cannot be the target of a guarded request: it would have to ask about opening
    // itself.
    panels->SetActivePanel(dialog, false);  // a request for the dialog itself
    EXPECT_FALSE(DialogShown()) << "dropped";

    LogCapture log;
    chapterPanel->Open();
    themePanel->Open();  // the latest request is the one carried out
    dialog->yesButton->Click();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Question finished, but was not answered. Aborting chapter."));
    // The first value says whether the question was answered, the second whether it was right. The
    // question that was left counts as neither.
    EXPECT_EQ(outcomes.back(), quiz::QuestionResult(false, false));
    EXPECT_FALSE(Guarded());
    scene->RunFrame();
    EXPECT_FALSE(scene->AsksBeforeClosing()) << "a left quiz has nothing more to lose";
    EXPECT_FALSE(quizzes->answeringQuestions);
    EXPECT_EQ(panels->GetActivePanel(), themePanel);
    EXPECT_FALSE(quiz->GetLastResult().has_value()) << "nothing stored";
}

TEST_F(QuestionFlow, APendingAutomaticContinueOfALeftQuestionNeverSubmits) {
    StartChapter(12);
    OptionShowing("A").button->Click();  // right: moves on in 2 s
    scene->RunFor(1);
    themePanel->Open();
    dialog->yesButton->Click();
    ASSERT_FALSE(quizzes->answeringQuestions);

    auto again = StartChapter(12);  // another quiz within the 2 seconds
    // The click was 1 s before the leave, so its 2 s run out half a second into this wait. A timer
    // that survived would submit in the new quiz and move its index to 1.
    scene->RunFor(1.5);
    EXPECT_EQ(quizzes->questionIndex, 0) << "the new quiz waits for its own answer";
    EXPECT_TRUE(quizzes->results.empty());
    EXPECT_TRUE(quizzes->answeringQuestions);
    EXPECT_TRUE(Option(0).button->Interactable());
    EXPECT_EQ(outcomes.size(), 1u) << "only the leave";

    // The same when a quiz is started over a running one, which also
    // replaces the guard without asking.
    OptionShowing("A").button->Click();
    scene->RunFor(1);
    StartChapter(12);
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(Guarded());
    // The same sum as above: 1 s plus 1.5 s passes the 2 s of the click made in the replaced quiz.
    scene->RunFor(1.5);
    EXPECT_EQ(quizzes->questionIndex, 0);
    EXPECT_TRUE(quizzes->results.empty());
}

TEST_F(QuestionFlow, ARightAnswerMovesOnBehindAnOpenDialog) {
    LogCapture quiet;  // a quiz of two questions has no table score
    StartChapter(12);
    OptionShowing("A").button->Click();
    themePanel->Open();
    ASSERT_TRUE(DialogShown());
    // Just past the 2 s of a right option. The open dialog does not hold the timer back, and No
    // then returns to the second question, not to the one that was on screen when the dialog
    // opened.
    scene->RunFor(2.1);
    EXPECT_EQ(quizzes->questionIndex, 1) << "the next question opened behind the dialog";
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(panels->GetActivePanel(), panel);
    dialog->noButton->Click();
    EXPECT_TRUE(quizzes->answeringQuestions);
    EXPECT_TRUE(Guarded());
    Answer(false);
    EXPECT_EQ(panels->GetActivePanel(), resultPanel);
    EXPECT_EQ(quizzes->results, (std::vector<quiz::QuestionResult>{{true, true}, {true, false}}));
}

// The chapter panel is opened first to have a known panel to stay on. The refusal must leave no
// trace but one error: no panel change, no running quiz and no guard.
TEST_F(QuestionFlow, AQuizWithAnUnanswerableQuestionDoesNotStart) {
    chapterPanel->Open();
    LogCapture log;
    StartChapter(11);
    EXPECT_EQ(
        log.Messages(LogLevel::Error),
        std::vector<std::string>{"No question handler specified for Question Type: QuestionEntry"});
    EXPECT_EQ(panels->GetActivePanel(), chapterPanel);
    EXPECT_FALSE(quizzes->answeringQuestions);
    EXPECT_FALSE(Guarded());
}
