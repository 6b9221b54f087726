#pragma once

#include <initializer_list>
#include <string>

#include "host/core/Event.h"
#include "screens/QuestionHandler.h"

namespace screens {

// A multiple-choice question: the first click counts. A right option moves
// on by itself after AUTO_NEXT_ANSWER_SECONDS; a wrong one marks the right
// option too and waits for the continue button.
class MCQuestionHandler : public QuestionHandler {
public:
    MCQuestionHandler(QuestionController& controller, const content::QuestionEntry& question);

    const content::QuestionEntry& Question() const { return question; }

    void Start() override;
    void Finish() override;
    void HandleDigit(int number) override;
    void HandleEnter() override;
    std::string ReadAloudText() const override;

private:
    static constexpr float AUTO_NEXT_ANSWER_SECONDS = 2.0f;

    void HandleAnswerSelected(const std::string& answer);
    void AutoSubmitDelayed(float delay);
    void HandleContinueClicked();
    // Shows "Verder", scrolled in with the options showing `feedback`.
    void ShowContinue(QuestionPanel& panel, std::initializer_list<std::string> feedback);
    void RemoveListeners();

    bool answeredCorrect = false;
    host::Subscription answerSelected;
    host::Subscription continueClicked;
    bool answered = false;
};

}  // namespace screens
