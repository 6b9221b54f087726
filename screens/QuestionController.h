#pragma once

// Scene wiring: on an object that stays active for the whole run (its timed
// continuations stop when it is deactivated), with the QuestionPanel below
// it. Set quizController, panelsController and choicePanel. The quiz
// controller's questionsController points here.

#include <memory>

#include "content/QuestionEntry.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "quiz/QuestionResult.h"
#include "screens/ChoicePanel.h"
#include "screens/PanelController.h"
#include "screens/PanelsController.h"
#include "screens/QuestionHandler.h"
#include "screens/QuestionPanel.h"

namespace screens {

class QuizController;

// Runs one question at a time on the question screen: fills it, starts the
// answer handler for the question's answer type, guards the running quiz
// against navigation while the question is on screen, and reports the
// outcome through OnQuestionFinished.
//
// Answering -> (a right option: 2 s) or (a wrong option or a typed answer:
// continue click) -> Ended, (true, right). A confirmed leave or
// AbortQuestion -> Abandoned, (false, false). Either clears the guard.
class QuestionController : public PanelController<QuestionPanel> {
    HOST_COMPONENT(QuestionController)

public:
    static constexpr const char* LEAVE_WARNING =
        "Let op! Als je stopt, gaan de resultaten verloren.\n\nWeet je zeker dat je wilt stoppen?";

    QuestionController() = default;

    host::Ref<QuizController> quizController;
    // Raised once per question, when it ends answered or abandoned.
    host::Event<QuestionController, quiz::QuestionResult> OnQuestionFinished;
    host::Ref<PanelsController> panelsController;
    host::Ref<ChoicePanel> choicePanel;

    // The handler of the question on screen; after it ended, the last one's.
    std::shared_ptr<QuestionHandler> questionHandler;

    // Shows `question`, number `index` (from 0) of `total`, and starts its
    // handler. False when it cannot be shown (no handler for its answer
    // type, or the scene is incomplete; logged): then nothing on screen has
    // changed, no guard is set and OnQuestionFinished will not be raised
    // for it.
    virtual bool OpenQuestion(const content::QuestionEntry& question, int index, int total);
    // Ends the question on screen unanswered, without asking or navigating.
    void AbortQuestion();
    // Ends the question on screen with `result`.
    void HandleQuestionResult(quiz::QuestionResult result);
    // Takes back the question whether to leave, if it is still open: the
    // quiz it warned about has ended.
    void CloseLeaveDialog();
    // The speaker button: reads the question on screen (and its options).
    void ReadQuestionAloud();

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    // For a stand-in screen that reports outcomes without showing questions.
    void RaiseQuestionFinished(const quiz::QuestionResult& result) {
        OnQuestionFinished.Raise(result);
    }

    // Enter outside a field goes to the question on screen (a judged typed
    // answer moves on, as "Verder" does), unless the dialog is up.
    void Update() override;

private:
    friend class QuestionHandler;

    std::shared_ptr<QuestionHandler> GetQuestionHandler(const content::QuestionEntry& question);
    // The guard in PanelsController::InterceptNavigationMethod.
    void HandleNavigationIntercepted(Panel* targetPanel);
    void HandleAbortQuizChoiceMade(bool abort);
    void FinishQuestion(quiz::QuestionResult result);
    // Logs what the scene lacks for showing a question; true when complete.
    bool CheckScene(QuestionPanel* panel) const;

    host::Ref<Panel> interceptedTargetPanel;
    // The dialog shows the leave warning and waits for its answer.
    bool askingToLeave = false;
};

}  // namespace screens
