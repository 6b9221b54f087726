#pragma once

#include <memory>
#include <vector>

#include "content/QuestionEntry.h"
#include "content/ThemeEntry.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "quiz/QuestionResult.h"
#include "quiz/Quiz.h"
#include "screens/AnsweredQuestion.h"
#include "screens/ChapterPanel.h"
#include "screens/PanelController.h"
#include "screens/QuestionController.h"
#include "screens/ResultPanel.h"
#include "screens/ReviewPanel.h"

namespace screens {

// Runs one quiz at a time, from its first question to its stored result,
// and fills the chapter panel with a theme's quizzes.
//
// Idle -> StartQuiz -> Running (subscribed to the question controller)
// -> an answered last question (result stored and shown) or an unanswered
// one (nothing stored) -> Idle. A start whose first question cannot be
// shown goes back to Idle at once, leaving no subscription behind.
class QuizController : public PanelController<ChapterPanel> {
    HOST_COMPONENT(QuizController)

public:
    QuizController() = default;

    host::Event<QuizController, std::shared_ptr<quiz::Quiz>> OnQuizStarted;
    host::Ref<QuestionController> questionsController;
    host::Ref<ResultPanel> resultPanel;

private:
    // The running quiz's own selection (the quiz's list object).
    content::SharedList<content::QuestionEntry> questions;

public:
    // The theme on the chapter panel; the question screen sets it to the
    // theme of the question it shows. Owned by the content database.
    const content::ThemeEntry* openedTheme = nullptr;
    host::Ref<host::Button> stopButton;
    bool answeringQuestions = false;
    // Outcomes of the running (or last) quiz's answered questions, in order.
    std::vector<quiz::QuestionResult> results;
    std::shared_ptr<quiz::Quiz> quiz;
    int questionIndex = 0;
    // Optional: where the result panel's review opens.
    host::Ref<ReviewPanel> reviewPanel;
    // The running (or last) quiz's answered questions with what the pupil
    // answered, in order; the review lists them.
    std::vector<AnsweredQuestion> answered;

    // Shows the chapter panel for `theme`. The panel is filled even when
    // the switch to it is held up by a running question's guard.
    void OpenThemeChapters(const content::ThemeEntry& theme);
    // A new practice test of the open theme.
    void StartThemeQuiz();
    // "Oefen je fouten" of `theme`: its questions due today; with none due,
    // the theme's chapter panel (which says when the next one is).
    void StartMistakesPractice(const content::ThemeEntry& theme);
    void StartQuiz(std::shared_ptr<quiz::Quiz> quizToStart);
    // The last quiz once more: a chapter quiz with the same questions (the
    // same quiz), a practice test with a fresh draw, the practice of mistakes
    // with what is due now. Stored under the same key (mistakes: nothing).
    void RestartQuiz();
    // The last quiz's questions and answers on the review panel.
    void OpenReview();

    void VisitRefs(host::RefVisitor& visit) override;

private:
    bool OpenQuestion(int index);
    void HandleQuestionFinished(quiz::QuestionResult result);
    void FinishQuestions();
    int QuestionCount() const;
    host::Subscriptions questionFinished;  // while a quiz is answered
};

}  // namespace screens
