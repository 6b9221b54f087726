/*
 * Runs quizzes through the chapters controller and checks what each outcome leads to. StartQuiz
 * opens the first question; each call to questions->Finish(answered, correct) then opens the next
 * question, aborts the quiz or ends on the result panel. The tests follow this through shared
 * state: the questions opened so far, the controller's results and running flag, the handlers on
 * OnQuestionFinished, and the active panel. The opened questions pile up within a test, so loops
 * clear them before each start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BrowsingWorld.h"
#include "host/core/Log.h"
#include "quiz/Quiz.h"

using host::LogCapture;
using host::LogLevel;

namespace {

class QuizFlow : public BrowsingWorld {
protected:
    void SetUp() override {
        BrowsingWorld::SetUp();
        LoadDefault();
        BuildScene();
        // Leaves chapterPanel as the active panel, which the tests expect to find while questions
        // are being answered and after a failed start.
        quizzes->OpenThemeChapters(Theme(0));
    }

    std::shared_ptr<quiz::Quiz> ChapterQuiz(std::size_t chapter) {
        return std::make_shared<quiz::Quiz>(Chapter(chapter));
    }

    // Expected to be 1 while a quiz runs and 0 once it has ended in whatever way. A handler left
    // behind would count the next quiz's outcomes twice.
    std::size_t Subscriptions() const { return questions->OnQuestionFinished.HandlerCount(); }
};

}  // namespace

TEST_F(QuizFlow, AllQuestionsAnsweredStoresAndShowsTheResult) {
    struct Case {
        std::size_t chapter;
        std::vector<bool> correct;  // one outcome per question
    };
    const std::vector<Case> cases = {
        {0, {true, false, true, true, false, true, true}},  // 7 questions
        {1, {false}},                                       // exactly one
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("chapter " + std::to_string(Chapter(k.chapter).ChapterID));
        questions->opened.clear();
        auto quiz = ChapterQuiz(k.chapter);
        quizzes->StartQuiz(quiz);
        const int total = int(k.correct.size());
        int right = 0;
        for (int i = 0; i < total; ++i) {
            // One question is open before each answer: StartQuiz opened the first, and every later
            // one comes from the previous Finish. It is an ASSERT because opened[i] is read right
            // below.
            ASSERT_EQ(questions->opened.size(), std::size_t(i + 1));
            EXPECT_EQ(questions->opened[i].index, i);
            EXPECT_EQ(questions->opened[i].total, total);
            // Asks the quiz for its questions again, so this also needs repeated calls to give the
            // same selection in the same order.
            EXPECT_EQ(questions->opened[i].question, (*quiz->GetQuestions(true))[i]);
            EXPECT_TRUE(quizzes->answeringQuestions);
            EXPECT_EQ(panels->GetActivePanel(), chapterPanel) << "no result before the end";
            // A bool adds 0 or 1, so the first case ends at 5 right out of 7.
            right += k.correct[i];
            questions->Finish(true, k.correct[i]);
        }
        EXPECT_EQ(questions->opened.size(), std::size_t(total)) << "nothing after the last";
        EXPECT_FALSE(quizzes->answeringQuestions);
        EXPECT_EQ(Subscriptions(), 0u);
        const auto stored = quiz->GetLastResult();
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->totalQuestions, total);
        EXPECT_EQ(stored->correctAnswers, right);
        EXPECT_EQ(resultPanel->ShownQuiz(), quiz);
        ASSERT_TRUE(resultPanel->ShownResult().has_value());
        EXPECT_EQ(resultPanel->ShownResult()->correctAnswers, right);
        EXPECT_EQ(panels->GetActivePanel(), resultPanel);
        // Leaves the result panel, since the next case expects chapterPanel to be active from its
        // first question on.
        chapterPanel->Open();
    }
}

TEST_F(QuizFlow, LeavingMidwayStoresNothingAndKeepsTheEarlierResult) {
    auto quiz = ChapterQuiz(0);
    // Six right differs from the two right answers given below, so overwriting the earlier result
    // would show.
    quiz->SetLastResult(quiz::QuizResult(7, 6));
    quizzes->StartQuiz(quiz);
    questions->Finish(true, true);
    questions->Finish(true, true);
    LogCapture log;
    questions->Finish(false, false);  // the pupil confirmed leaving at question 3
    EXPECT_EQ(
        log.Messages(LogLevel::Warning),
        std::vector<std::string>{"Question finished, but was not answered. Aborting chapter."});
    EXPECT_FALSE(quizzes->answeringQuestions);
    EXPECT_EQ(Subscriptions(), 0u);
    EXPECT_EQ(quiz->GetLastResult()->correctAnswers, 6);
    EXPECT_EQ(resultPanel->ShownQuiz(), nullptr);

    // Three questions were opened: the first and one after each answer. Only the two answered ones
    // are in results, so the abandoned question is not recorded as wrong.
    questions->Finish(true, true);  // a later outcome reaches no quiz
    EXPECT_EQ(questions->opened.size(), 3u);
    EXPECT_EQ(quizzes->results.size(), 2u);
}

TEST_F(QuizFlow, AfterAFinishedQuizLaterOutcomesReachNoQuiz) {
    auto quiz = ChapterQuiz(1);
    quizzes->StartQuiz(quiz);
    questions->Finish(true, true);
    // The chapter has a single question, so the quiz ended one call earlier and this wrong answer
    // must not change its score.
    questions->Finish(true, false);
    EXPECT_EQ(quiz->GetLastResult()->correctAnswers, 1);
    EXPECT_EQ(quizzes->results.size(), 1u);
}

TEST_F(QuizFlow, SameQuizTwiceRepeatsItsSelectionAndPracticeTestsDrawAfresh) {
    auto quiz = ChapterQuiz(0);
    std::vector<std::vector<int>> runs;
    for (int run = 0; run < 2; ++run) {
        questions->opened.clear();
        quizzes->StartQuiz(quiz);
        EXPECT_EQ(Subscriptions(), 1u);
        for (int i = 0; i < 7; ++i) questions->Finish(true, true);
        runs.push_back(questions->OpenedIDs());
    }
    EXPECT_EQ(runs[0].size(), 7u);
    EXPECT_EQ(runs[0], runs[1]) << "the same quiz object presents the same questions in order";

    // A restart while running starts over, still with one subscription.
    quizzes->StartQuiz(quiz);
    questions->Finish(true, true);
    quizzes->StartQuiz(quiz);
    EXPECT_EQ(Subscriptions(), 1u);
    // The answer given before the restart is dropped: the index is back at 0 and results is empty.
    EXPECT_EQ(quizzes->questionIndex, 0);
    EXPECT_TRUE(quizzes->results.empty());

    quizzes->OpenThemeChapters(Theme(1));  // 30 questions to draw 15 from
    std::vector<std::vector<int>> draws;
    for (int run = 0; run < 2; ++run) {
        questions->opened.clear();
        quizzes->StartThemeQuiz();
        EXPECT_EQ(quizzes->quiz->QuizID(), 2 + quiz::Quiz::THEME_QUIZ_ID_OFFSET);
        for (int i = 0; i < 15; ++i) questions->Finish(true, false);
        draws.push_back(questions->OpenedIDs());
        EXPECT_EQ(draws.back().size(), 15u);
    }
    // The lists are compared in order. Even ignoring order there are 155,117,520 ways to pick 15
    // out of 30, so two random draws hardly ever match by chance.
    EXPECT_NE(draws[0], draws[1]);
    EXPECT_EQ(resultPanel->ShownResult()->totalQuestions, 15);
}

TEST_F(QuizFlow, AQuizThatCannotOpenItsFirstQuestionLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::size_t chapter;
        bool canOpen;
    };
    // Two separate causes: chapter 2 has nothing to ask although questions could open, while
    // chapter 0 has questions but none can open.
    for (const Case& k : {Case{"no questions", 2, true}, Case{"no handler", 0, false}}) {
        SCOPED_TRACE(k.name);
        questions->opened.clear();
        questions->canOpen = k.canOpen;
        LogCapture log;
        quizzes->StartQuiz(ChapterQuiz(k.chapter));
        EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
        EXPECT_TRUE(questions->opened.empty());
        EXPECT_EQ(Subscriptions(), 0u);
        EXPECT_FALSE(quizzes->answeringQuestions);
        EXPECT_EQ(panels->GetActivePanel(), chapterPanel) << "the pupil stays where they were";

        // The next quiz hears each outcome exactly once.
        questions->canOpen = true;
        quizzes->StartQuiz(ChapterQuiz(0));
        questions->Finish(true, true);
        // Would be 2 if the failed start had left its handler subscribed.
        EXPECT_EQ(quizzes->results.size(), 1u);
        EXPECT_EQ(questions->opened.size(), 2u);
        // Aborts the running quiz, so the next case starts without a subscription and its check
        // for 0 is meaningful.
        questions->Finish(false, false);
    }
}

TEST_F(QuizFlow, OnQuizStartedCarriesTheQuizOfASuccessfulStartOnly) {
    std::vector<std::shared_ptr<quiz::Quiz>> started;
    quizzes->OnQuizStarted.Add([&](std::shared_ptr<quiz::Quiz> q) { started.push_back(q); });
    LogCapture quiet;
    // Chapter 2 has no questions, so this start fails and must not reach the list.
    quizzes->StartQuiz(ChapterQuiz(2));
    auto quiz = ChapterQuiz(1);
    quizzes->StartQuiz(quiz);
    EXPECT_EQ(started, std::vector<std::shared_ptr<quiz::Quiz>>{quiz});
}

TEST_F(QuizFlow, ChaptersOpenedDuringAGuardedQuestionAreFilledBehindTheGuard) {
    quizzes->StartQuiz(ChapterQuiz(0));
    std::vector<screens::Panel*> caught;
    // While this hook is set, a request to open a panel is handed to it instead of being carried
    // out.
    panels->InterceptNavigationMethod = [&](screens::Panel* target) { caught.push_back(target); };
    themePanel->Open();
    quizzes->OpenThemeChapters(Theme(1));
    EXPECT_EQ(caught, (std::vector<screens::Panel*>{themePanel, chapterPanel}));
    // The theme and the title change although the panel switch was caught, so the list is already
    // right if the pupil then confirms leaving.
    EXPECT_EQ(quizzes->openedTheme, &Theme(1));
    EXPECT_EQ(chapterPanel->themeTitle->GetText(), "Geschiedenis");
    EXPECT_TRUE(quizzes->answeringQuestions) << "the running quiz goes on";
}

TEST_F(QuizFlow, AQuestionThatCannotOpenMidwayEndsTheQuizOnItsChapterList) {
    auto quiz = ChapterQuiz(0);
    quiz->SetLastResult(quiz::QuizResult(7, 3));
    quizzes->StartQuiz(quiz);
    questions->Finish(true, true);
    questions->canOpen = false;
    themePanel->Open();  // where the pupil would be, were it not for this
    LogCapture log;
    // The answer itself is accepted; it is opening the third question that fails, and that ends
    // the quiz without a result.
    questions->Finish(true, true);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    EXPECT_FALSE(quizzes->answeringQuestions);
    EXPECT_EQ(Subscriptions(), 0u);
    EXPECT_EQ(panels->GetActivePanel(), chapterPanel) << "not left on an answered question";
    EXPECT_EQ(chapterPanel->themeTitle->GetText(), "Biologie");
    EXPECT_EQ(quiz->GetLastResult()->correctAnswers, 3) << "nothing stored";
}
