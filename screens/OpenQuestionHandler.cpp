/*
 * Runs a question answered by typing, from an empty field to the verdict handed on. Start resets
 * the panel and subscribes to the field and the continue button; the first submission that isn't
 * blank is judged on the spot and its colours, words, right answer and explanation appear. Locking
 * the field and letting Enter move on wait until the end of that frame. The button and Enter both
 * end in SubmitAnswer with the stored verdict, so answeredCorrect has to be set before either can
 * be used.
 */
#include "screens/OpenQuestionHandler.h"

#include "host/gui/GuiSystem.h"
#include "quiz/AnswerCheck.h"
#include "screens/Explanation.h"
#include "screens/QuestionController.h"
#include "screens/QuestionPanel.h"
#include "screens/ReadAloud.h"
#include "screens/RightAnswer.h"
#include "screens/Utils.h"
#include "ui/ScrollCue.h"

namespace screens {

OpenQuestionHandler::OpenQuestionHandler(QuestionController& controller,
                                         const content::QuestionEntry& question)
    : QuestionHandler(controller, question) {}

// Called by OpenQuestion after CheckScene has passed, so the panel is used without a null test.
// The parts tested below may be absent from a scene.
void OpenQuestionHandler::Start() {
    QuestionPanel& panel = *Panel();
    // The panel serves one question after another, so this undoes what the last judgement left
    // behind: a visible button here, a locked field below.
    panel.openAnswerContinueButton->GetObject().SetActive(false);
    panel.questionText->SetText(question.Question.value_or(""));
    panel.openAnswerField->SetInteractable(true);

    // Weak, because a strong pointer in a callback would keep the handler alive for as long as it
    // stays subscribed. Locking it holds the handler during the call, even when the answer brings
    // on the next question. weak_from_this needs a shared_ptr that already owns the handler, so
    // this can't move into the constructor.
    const std::weak_ptr<QuestionHandler> weak = weak_from_this();
    inputSubmitted =
        panel.openAnswerField->OnSubmit.Subscribe([this, weak](const std::string& input) {
            if (const auto self = weak.lock()) HandleInputSubmitted(input);
        });
    continueClicked = panel.openAnswerContinueButton->OnClick.Subscribe([this, weak] {
        if (const auto self = weak.lock()) HandleContinueClicked();
    });
    panel.openAnswerField->SetText("");
    panel.openAnswerText->SetColor(TYPING_COLOR);
    if (panel.rightAnswerText) panel.rightAnswerText->GetObject().SetActive(false);
    if (panel.judgementRow) panel.judgementRow->SetActive(false);
    if (panel.openExplanationText) panel.openExplanationText->GetObject().SetActive(false);
    // Typing goes into the answer at once, as on the login screen; a Q
    // typed there is a letter, not the key that clears the store.
    panel.openAnswerField->Select();
}

void OpenQuestionHandler::HandleInputSubmitted(const std::string& input) {
    // A blank submission keeps the subscription, so the pupil can simply try again.
    if (Utils::IsBlank(input)) return;
    QuestionPanel* panel = Panel();
    if (panel == nullptr) return;
    // One judgement per question: the field stays open until the end of the frame, and a second
    // submission before then must not be judged.
    inputSubmitted.Reset();
    // Not inside the field's own submit callback: at the end of this frame.
    auto self = std::static_pointer_cast<OpenQuestionHandler>(shared_from_this());
    controller.RunAtEndOfFrame([self] { self->DelayedDisable(); });

    // Never empty from here on, which is how Resume tells a judged answer from an open one.
    givenAnswer = input;
    answeredCorrect = quiz::CheckAnswerIsCorrect(question, input);
    if (panel->openAnswerText)
        panel->openAnswerText->SetColor(answeredCorrect ? RIGHT_COLOR : WRONG_COLOR);
    // Comes after the check above, as it reads answeredCorrect and not a parameter.
    ShowJudgement(*panel, input);
    if (!answeredCorrect && panel->rightAnswerText)
        if (const std::optional<std::string> right = RightAnswer(question)) {
            // Without a right answer to show, the line stays hidden as Start left it.
            panel->rightAnswerText->SetText(RIGHT_ANSWER_PREFIX + *right);
            panel->rightAnswerText->SetColor(RIGHT_COLOR);
            panel->rightAnswerText->GetObject().SetActive(true);
        }
    ShowExplanation(panel->openExplanationText.Get(), question);
    if (panel->openAnswerContinueButton) {
        // "Verder" scrolls in with the right answer, and the field where
        // all three fit.
        host::Object& next = panel->openAnswerContinueButton->GetObject();
        if (auto* scroll = next.GetComponent<ui::ScrollIntoViewOnEnable>()) {
            // The component stays on the button between questions, so without clearing the list
            // would grow with each judged answer. It is filled before the button is activated
            // below, because enabling is what sets off the scrolling.
            scroll->alsoShow.clear();
            if (panel->openAnswerField)
                scroll->alsoShow.emplace_back(panel->openAnswerField->Transform());
            if (panel->rightAnswerText)
                scroll->alsoShow.emplace_back(panel->rightAnswerText->Transform());
        }
        next.SetActive(true);
        host::GuiSystem::Of(controller.GetScene())
            .Keyboard()
            .Offer(*panel->openAnswerContinueButton);
    }
}

void OpenQuestionHandler::ShowJudgement(QuestionPanel& panel, const std::string& input) const {
    if (!panel.judgementRow || !panel.judgementText) return;
    std::string words = answeredCorrect ? RIGHT_WORD : WRONG_WORD;
    // The comparison is exact. If "amsterdam" is accepted and the nearest answer is "Amsterdam",
    // the words become "Goed! Zo schrijf je het: Amsterdam"; typed exactly so, they stay "Goed".
    if (answeredCorrect)
        if (const auto spelling = quiz::NearestAcceptedAnswer(question, input);
            spelling && *spelling != input)
            words = SPELLING_PREFIX + *spelling;
    panel.judgementText->SetText(words);
    panel.judgementText->SetColor(answeredCorrect ? RIGHT_COLOR : WRONG_COLOR);
    if (panel.judgementIcon)
        panel.judgementIcon->SetSprite(answeredCorrect ? panel.rightMarkSprite
                                                       : panel.wrongMarkSprite);
    panel.judgementRow->SetActive(true);
    // The row shows just "Fout", since the right answer has its own line on screen. A listener
    // gets both in one sentence, such as "Fout. Het goede antwoord is Parijs".
    const std::optional<std::string> right = answeredCorrect ? std::nullopt : RightAnswer(question);
    TellJudgement(controller.GetScene(),
                  right ? std::string(WRONG_WORD) + ". Het goede antwoord is " + *right : words);
}

void OpenQuestionHandler::DelayedDisable() {
    // After the question has ended the field belongs to the next one.
    if (IsFinished()) return;
    QuestionPanel* panel = Panel();
    if (panel != nullptr && panel->openAnswerField) panel->openAnswerField->SetInteractable(false);
    enterContinues = true;
}

void OpenQuestionHandler::HandleEnter() {
    if (enterContinues && !IsFinished()) HandleContinueClicked();
}

// Reached when the pupil chooses to stay in the leave dialog. A judged answer gets no focus, as
// its field is locked.
void OpenQuestionHandler::Resume() {
    if (IsFinished() || !givenAnswer.empty()) return;
    QuestionPanel* panel = Panel();
    if (panel != nullptr && panel->openAnswerField) panel->openAnswerField->Select();
}

void OpenQuestionHandler::HandleContinueClicked() {
    SubmitAnswer(answeredCorrect);
}

// The mark comes with dropping both subscriptions: it stops a DelayedDisable still waiting for the
// end of the frame, and the field and button go on to serve later questions.
void OpenQuestionHandler::Finish() {
    MarkFinished();
    continueClicked.Reset();
    inputSubmitted.Reset();
}

}  // namespace screens
