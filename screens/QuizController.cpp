/*
 * Drives a quiz by events: StartQuiz resets the run, subscribes to the question controller and
 * opens question 0, after which HandleQuestionFinished takes each outcome and opens the next
 * question or stores and shows the result. FinishQuestions ends a run on every path by dropping
 * the subscription. It leaves the quiz, its results and its answers in place, because RestartQuiz
 * and OpenReview work from them afterwards. Filling the chapter panel also sets the theme that
 * StartThemeQuiz draws from.
 */
#include "screens/QuizController.h"

#include <algorithm>
#include <optional>
#include <string>

#include "host/core/Log.h"
#include "host/io/PreferenceStore.h"
#include "host/scene/RefVisitor.h"
#include "quiz/History.h"
#include "quiz/Mistakes.h"
#include "quiz/ThemeQuizzes.h"
#include "screens/AppCalendar.h"
#include "screens/ThemeController.h"
#include "ui/ListItemError.h"

namespace screens {

void QuizController::OpenThemeChapters(const content::ThemeEntry& theme) {
    // Set before the panel is checked, so StartThemeQuiz has its theme even when the panel is
    // missing or only partly wired.
    openedTheme = &theme;
    ChapterPanel* panel = GetPanel();
    if (panel == nullptr) {
        host::Log::Error(ToString() + ": no ChapterPanel below this controller");
        return;
    }
    panel->Open();
    if (!panel->themeTitle || !panel->lister || !panel->themeNavLister) {
        host::Log::Error(panel->ToString() +
                         ": themeTitle, lister and themeNavLister must all be set");
        return;
    }
    panel->themeTitle->SetText(theme.Name.value_or(""));
    panel->lister->List(quiz::GetQuizzes(theme, false));
    if (QuizItem* mistakes = panel->mistakesItem.Get()) {
        // This tile is filled directly and not through the lister, so its errors have to be caught
        // here. A badly wired mistakes tile is logged, and the colours and the theme list below
        // are still filled in.
        try {
            mistakes->BindClick();
            mistakes->ShowContent(quiz::MistakesQuiz(theme, AppCalendar::CurrentDay()));
        } catch (const ui::ListItemError& error) {
            host::Log::Error(mistakes->ToString() + ": " + error.what());
        }
    }
    panel->ColorChildren(theme);
    ThemeController* themes = ThemeController::Instance();
    if (themes == nullptr) return;  // already logged by the lookup
    panel->themeNavLister->List(themes->Themes());
}

void QuizController::StartThemeQuiz() {
    if (openedTheme == nullptr) {
        host::Log::Error(ToString() + ": no theme is open to start its practice test");
        return;
    }
    StartQuiz(quiz::ThemeQuiz(*openedTheme));
}

void QuizController::StartMistakesPractice(const content::ThemeEntry& theme) {
    std::shared_ptr<quiz::Quiz> practice = quiz::MistakesQuiz(theme, AppCalendar::CurrentDay());
    // Asked before StartQuiz, which would replace the last quiz and its answers even when there is
    // nothing to practise.
    if (practice->GetQuestions(false)->empty()) {
        OpenThemeChapters(theme);
        return;
    }
    StartQuiz(std::move(practice));
}

// Takes the pointer by value, so RestartQuiz can hand in the member `quiz` itself: the parameter
// holds its own share while the member is overwritten. Both checks come before any state changes,
// so a refused start leaves the last quiz and its answers as they were.
void QuizController::StartQuiz(std::shared_ptr<quiz::Quiz> quizToStart) {
    if (!quizToStart) {
        host::Log::Error(ToString() + ": no quiz to start");
        return;
    }
    if (!questionsController) {
        host::Log::Error(ToString() + ": no questionsController to run the quiz");
        return;
    }
    quiz = std::move(quizToStart);
    // The list is fetched once and held for the whole run, because questionIndex, the question
    // count and the recorded answers all refer to positions in it.
    questions = quiz->GetQuestions(true);
    answeringQuestions = true;
    questionIndex = 0;
    results.clear();
    answered.clear();
    // At most one subscription, whatever an earlier start left behind: each
    // outcome must reach this quiz exactly once.
    questionFinished.Clear();
    questionFinished += questionsController->OnQuestionFinished.Subscribe(
        this, &QuizController::HandleQuestionFinished);
    if (QuestionCount() == 0) {
        host::Log::Warning("Quiz " + quiz->GetFullName() + " has no questions; it cannot start.");
        FinishQuestions();
        return;
    }
    // Subscribed before this call, so an outcome can be received from the moment the question is
    // open.
    if (!OpenQuestion(questionIndex)) {
        host::Log::Warning("The first question of quiz " + quiz->GetFullName() +
                           " could not be opened; the quiz does not start.");
        FinishQuestions();
        return;
    }
    // Raised only once the first question is open; a quiz that is empty or fails to open never
    // announces a start.
    OnQuizStarted.Raise(quiz);
}

void QuizController::RestartQuiz() {
    if (!quiz) {
        host::Log::Error(ToString() + ": no quiz to start again");
        return;
    }
    if (quiz->GetChapter() != nullptr) {
        StartQuiz(quiz);
        return;
    }
    const content::ThemeEntry* theme = quiz->GetTheme();
    if (theme == nullptr) {
        host::Log::Error("Quiz " + quiz->GetFullName() +
                         " has no theme to draw a practice test from");
        return;
    }
    // Must come before the general practice test below, or repeating a practice of mistakes would
    // draw an ordinary test from the theme instead.
    if (quiz->IsMistakesPractice()) {
        StartMistakesPractice(*theme);
        return;
    }
    StartQuiz(quiz::ThemeQuiz(*theme));
}

void QuizController::OpenReview() {
    if (!reviewPanel) {
        host::Log::Error(ToString() + ": no reviewPanel to show the answers on");
        return;
    }
    // Before any quiz has been started this shows an empty title and an empty list. During a run
    // it shows the answers given so far.
    reviewPanel->ShowReview(quiz ? quiz->GetFullName() : std::string(), answered);
}

// The index must lie between 0 and QuestionCount() - 1, as it is not checked here. False means
// that the question did not open, and the caller then has to end the run.
bool QuizController::OpenQuestion(int index) {
    const content::QuestionEntry* question = (*questions)[std::size_t(index)];
    return questionsController->OpenQuestion(*question, index, QuestionCount());
}

void QuizController::HandleQuestionFinished(quiz::QuestionResult result) {
    // An unanswered outcome ends the whole run: nothing is recorded for this question and no quiz
    // result is stored, though earlier answers stay in the history.
    if (!result.answered) {
        host::Log::Warning("Question finished, but was not answered. Aborting chapter.");
        FinishQuestions();
        return;
    }
    results.push_back(result);
    {
        // Built before questionIndex moves on, since number and question both come from it. The
        // number counts from one: index 0 becomes question 1.
        AnsweredQuestion entry;
        entry.number = questionIndex + 1;
        entry.question = (*questions)[std::size_t(questionIndex)];
        // Every judged answer is remembered at once, so a quiz cut short
        // still counts what was answered.
        quiz::History::Record(entry.question->QuestionID, result.correct,
                              quiz->IsMistakesPractice(), AppCalendar::CurrentDay());
        entry.correct = result.correct;
        // The handler that just finished is still the controller's.
        if (questionsController->questionHandler)
            entry.answer = questionsController->questionHandler->GivenAnswer();
        answered.push_back(std::move(entry));
    }
    // With 10 questions, indexes 0 to 8 lead to a next question; index 9 is not below 9 and falls
    // through to the result.
    if (questionIndex < QuestionCount() - 1) {
        ++questionIndex;
        if (!OpenQuestion(questionIndex)) {
            // Nothing is on screen to answer: end here rather than wait for
            // an outcome that never comes, and take the pupil back to the
            // quiz's chapter list instead of leaving the answered question up.
            host::Log::Warning("Question " + std::to_string(questionIndex + 1) + " of quiz " +
                               quiz->GetFullName() + " could not be opened. Aborting chapter.");
            // Ends the run before the chapter panel opens, so answeringQuestions is already false
            // during that switch. The quiz pointer survives this call, which is why its theme can
            // still be read on the next line.
            FinishQuestions();
            if (const content::ThemeEntry* theme = quiz->GetTheme()) OpenThemeChapters(*theme);
        }
        return;
    }
    FinishQuestions();
    // A leave warning still open speaks of a quiz that has now ended.
    questionsController->CloseLeaveDialog();
    // By now there is one result per question, since an unanswered one would have ended the run
    // earlier. Seven correct out of ten is counted as QuizResult(10, 7).
    const int correct = int(std::count_if(results.begin(), results.end(),
                                          [](const quiz::QuestionResult& r) { return r.correct; }));
    const quiz::QuizResult counted(QuestionCount(), correct);
    // The practice of mistakes keeps no result of its own.
    const bool kept = quiz->SetLastResult(counted);
    if (!resultPanel) {
        host::Log::Error(ToString() + ": no resultPanel to show the result on");
        return;
    }
    if (quiz->IsMistakesPractice()) {
        resultPanel->ShowMistakesResult(quiz, counted, answered, AppCalendar::CurrentDay());
        // Its answers went into the history, which may not have been kept.
        resultPanel->ShowNotSaved(host::PreferenceStore::Current().Unsaved().has_value());
        return;
    }
    // Shown as stored; should the store not give it back, as counted.
    const std::optional<quiz::QuizResult> stored = quiz->GetLastResult();
    if (!stored)
        host::Log::Warning("The result of quiz " + quiz->GetFullName() +
                           " could not be read back; it is shown as counted.");
    // The stored result can only be read back after SetLastResult above, so that order matters.
    resultPanel->ShowResult(quiz, stored.value_or(counted));
    resultPanel->ShowNotSaved(!kept);
}

void QuizController::FinishQuestions() {
    questionFinished.Clear();
    // Only the running state is cleared; questionIndex, results and answered keep their values
    // until the next StartQuiz.
    answeringQuestions = false;
}

int QuizController::QuestionCount() const {
    return questions ? int(questions->size()) : 0;
}

void QuizController::VisitRefs(host::RefVisitor& visit) {
    PanelController::VisitRefs(visit);
    // Every host::Ref field of this class is listed here; a new one has to be added by hand.
    visit(questionsController, resultPanel, stopButton, reviewPanel);
}

}  // namespace screens
