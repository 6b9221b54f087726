#include "screens/ResultPanel.h"

namespace screens {

void ResultPanel::ShowResult(std::shared_ptr<quiz::Quiz> quiz,
                             std::optional<quiz::QuizResult> result) {
    shownQuiz = std::move(quiz);
    shownResult = std::move(result);
    Open();
}

}  // namespace screens
