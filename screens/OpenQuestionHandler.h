#pragma once

#include <string>

#include "host/core/Color.h"
#include "host/core/Event.h"
#include "screens/QuestionHandler.h"
#include "ui/Looks.h"

namespace screens {

// An open question: the first non-blank submission of the answer field is
// judged and coloured, the field locks at the end of that frame, and the
// continue button moves on. After a wrong answer the first accepted answer
// shows under the field ("Goed antwoord: ..."), where the scene has a line
// for it.
class OpenQuestionHandler : public QuestionHandler {
public:
    // The typed answer's ink while typing and once judged; the same roles
    // colour the judgement's words, so that one role reads in both looks.
    static constexpr host::PaletteColor TYPING_COLOR = ui::ByRole(ui::Role::Ink);
    static constexpr host::PaletteColor RIGHT_COLOR = ui::ByRole(ui::Role::RightInk);
    static constexpr host::PaletteColor WRONG_COLOR = ui::ByRole(ui::Role::WrongInk);
    static constexpr const char* RIGHT_ANSWER_PREFIX = "Goed antwoord: ";
    static constexpr const char* RIGHT_WORD = "Goed";
    static constexpr const char* WRONG_WORD = "Fout";
    // Accepted with typing errors: the spelling follows.
    static constexpr const char* SPELLING_PREFIX = "Goed! Zo schrijf je het: ";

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
