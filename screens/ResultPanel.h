#pragma once

#include <memory>
#include <optional>

#include "quiz/Quiz.h"
#include "quiz/QuizResult.h"
#include "screens/Panel.h"

namespace screens {

// The result screen at the end of a quiz. So far it keeps what it was given
// and opens; its texts and colours are still to come.
class ResultPanel : public Panel {
    HOST_COMPONENT(ResultPanel)

public:
    ResultPanel() = default;

    // Fills and opens the panel for `quiz` with its stored `result` (none
    // when nothing could be read back).
    virtual void ShowResult(std::shared_ptr<quiz::Quiz> quiz,
                            std::optional<quiz::QuizResult> result);

    const std::shared_ptr<quiz::Quiz>& ShownQuiz() const { return shownQuiz; }
    const std::optional<quiz::QuizResult>& ShownResult() const { return shownResult; }

private:
    std::shared_ptr<quiz::Quiz> shownQuiz;
    std::optional<quiz::QuizResult> shownResult;
};

}  // namespace screens
