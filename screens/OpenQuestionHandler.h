#pragma once

#include <string>

#include "host/core/Color.h"
#include "host/core/Event.h"
#include "screens/QuestionHandler.h"

namespace screens {

// An open question: the first non-blank submission of the answer field is
// judged and coloured, the field locks at the end of that frame, and the
// continue button moves on. After a wrong answer the first accepted answer
// shows under the field ("Goed antwoord: ..."), where the scene has a line
// for it.
class OpenQuestionHandler : public QuestionHandler {
public:
    static constexpr host::Color TYPING_COLOR{0, 0, 0, 1};
    static constexpr host::Color RIGHT_COLOR{70.0f / 255.0f, 128.0f / 255.0f, 42.0f / 255.0f, 1};
    static constexpr host::Color WRONG_COLOR{1, 0, 0, 1};
    static constexpr const char* RIGHT_ANSWER_PREFIX = "Goed antwoord: ";
    static constexpr const char* RIGHT_WORD = "Goed";
    static constexpr const char* WRONG_WORD = "Fout";
    // Accepted with typing errors: the spelling follows.
    static constexpr const char* SPELLING_PREFIX = "Goed! Zo schrijf je het: ";
    // The judgement's words, on the screen's background.
    static constexpr host::Color JUDGED_RIGHT_COLOR{0.12f, 0.42f, 0.13f, 1};
    static constexpr host::Color JUDGED_WRONG_COLOR{0.72f, 0.07f, 0.07f, 1};

    OpenQuestionHandler(QuestionController& controller, const content::QuestionEntry& question);

    const content::QuestionEntry& Question() const { return question; }

    void Start() override;
    void Finish() override;
    void HandleEnter() override;
    // An answer not yet judged gets the focus back, so typing goes on.
    void Resume() override;

private:
    void HandleInputSubmitted(const std::string& input);
    void DelayedDisable();
    void ShowJudgement(QuestionPanel& panel, const std::string& input) const;
    void HandleContinueClicked();

    bool answeredCorrect = false;
    // From the end of the frame that judged the answer: the Enter that
    // submitted it must not also move on.
    bool enterContinues = false;
    host::Subscription inputSubmitted;
    host::Subscription continueClicked;
};

}  // namespace screens
