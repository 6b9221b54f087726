#include "screens/QuestionHandler.h"

#include "quiz/QuestionResult.h"
#include "screens/QuestionController.h"

namespace screens {

QuestionHandler::QuestionHandler(QuestionController& controller,
                                 const content::QuestionEntry& question)
    : controller(controller), question(question) {}

void QuestionHandler::SubmitAnswer(bool correct) {
    if (finished || controller.questionHandler.get() != this) return;
    // Kept alive for this call: the next question replaces this handler
    // inside FinishQuestion.
    const auto self = shared_from_this();
    controller.FinishQuestion(quiz::QuestionResult(true, correct));
}

QuestionPanel* QuestionHandler::Panel() const {
    return controller.GetPanel();
}

}  // namespace screens
