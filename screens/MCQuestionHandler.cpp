/*
 * Runs one multiple-choice question from showing its options to submitting the verdict. Start
 * fills the panel and subscribes; the first pick locks the group, is checked and marked, and then
 * either a delayed call or the continue button submits answeredCorrect. Digits and Enter click the
 * panel's buttons, so they take the same path as a tap. Finish ends both ways of submitting.
 */
#include "screens/MCQuestionHandler.h"

#include <string>
#include <vector>

#include "content/AnswerMCEntry.h"
#include "content/ChapterEntry.h"
#include "content/ThemeEntry.h"
#include "content/ThemeLanguage.h"
#include "host/core/Log.h"
#include "host/gui/GuiSystem.h"
#include "quiz/AnswerCheck.h"
#include "screens/Explanation.h"
#include "screens/QuestionController.h"
#include "screens/QuestionPanel.h"
#include "screens/ReadAloud.h"
#include "screens/Settings.h"
#include "ui/ScrollCue.h"

namespace screens {

namespace {

// The options of a theme in another language are in that language.
std::string AnswerLanguage(const content::QuestionEntry& question) {
    // Either step up may be missing; without a chapter or a theme the language is empty.
    const content::ChapterEntry* chapter = question.GetChapter();
    const content::ThemeEntry* theme = chapter != nullptr ? chapter->GetTheme() : nullptr;
    if (theme == nullptr) return {};
    return std::string(content::ThemeLanguage(theme->Name.value_or("")));
}

}  // namespace

MCQuestionHandler::MCQuestionHandler(QuestionController& controller,
                                     const content::QuestionEntry& question)
    : QuestionHandler(controller, question) {}

// The handler must already be owned by a shared_ptr: in the constructor weak_from_this would still
// be empty and each callback would do nothing. The panel and its multiple-choice fields must be
// set; only the explanation text is optional.
void MCQuestionHandler::Start() {
    QuestionPanel& panel = *Panel();
    panel.multipleChoiceContinueButton->GetObject().SetActive(false);
    if (panel.multipleChoiceExplanationText)
        panel.multipleChoiceExplanationText->GetObject().SetActive(false);
    panel.questionText->SetText(question.Question.value_or(""));

    // Callbacks hold the handler weakly: one left behind never keeps it.
    const std::weak_ptr<QuestionHandler> weak = weak_from_this();
    answerSelected = panel.multipleChoiceGroup->OnAnswerSelected.Subscribe(
        [this, weak](const std::string& answer) {
            // The locked pointer also keeps the handler alive until the call returns.
            if (const auto self = weak.lock()) HandleAnswerSelected(answer);
        });
    continueClicked = panel.multipleChoiceContinueButton->OnClick.Subscribe([this, weak] {
        if (const auto self = weak.lock()) HandleContinueClicked();
    });

    std::vector<std::string> options;
    for (const content::AnswerMCEntry* option : *question.GetMCAnswers())
        options.push_back(option->Answer.value_or(""));
    panel.multipleChoiceGroup->SetAnswerOptions(options, AnswerLanguage(question));
    // An earlier answer in the same group left its buttons locked, so they are opened again here.
    panel.multipleChoiceGroup->SetInteractable(true);
    if (options.empty()) {
        // Nothing to click: let the pupil pass it over, counted wrong,
        // rather than leave them with no way on but leaving the quiz.
        host::Log::Error("Question " + std::to_string(question.QuestionID) +
                         " has no options; it can only be passed over");
        answerSelected.Reset();
        // answeredCorrect still has its initial false, so the continue button submits a wrong
        // answer.
        panel.multipleChoiceContinueButton->GetObject().SetActive(true);
    }
}

void MCQuestionHandler::HandleAnswerSelected(const std::string& answer) {
    QuestionPanel* panel = Panel();
    if (panel == nullptr || !panel->multipleChoiceGroup) return;
    MultipleChoiceAnswersGroup& group = *panel->multipleChoiceGroup;
    // The first pick is final: the subscription goes, answered stops the digit keys and the group
    // is locked, so no second pick can change the verdict.
    answerSelected.Reset();
    answered = true;
    group.SetInteractable(false);

    givenAnswer = answer;
    answeredCorrect = quiz::CheckAnswerIsCorrect(question, answer);
    group.ShowAnswerStatus(answer, answeredCorrect);
    ShowExplanation(panel->multipleChoiceExplanationText.Get(), question);
    const content::AnswerMCEntry* rightOption = question.GetCorrectMCAnswer();
    // A wrong pick is told together with the right option; when the record has no right option,
    // only "Fout" is told.
    TellJudgement(controller.GetScene(),
                  answeredCorrect || rightOption == nullptr
                      ? std::string(answeredCorrect ? "Goed" : "Fout")
                      : "Fout. Het goede antwoord is " + rightOption->Answer.value_or(""));
    // The continue button stays hidden on this path, so neither a click nor Enter can submit while
    // the delay runs.
    if (answeredCorrect && Settings::AutoContinue()) {
        AutoSubmitDelayed(AUTO_NEXT_ANSWER_SECONDS);
        return;
    }
    if (answeredCorrect) {
        // Moving on by itself is off: the pupil takes the time they need.
        ShowContinue(*panel, {answer});
        return;
    }
    const content::AnswerMCEntry* correct = question.GetCorrectMCAnswer();
    const std::string right = correct != nullptr ? correct->Answer.value_or("") : "";
    if (correct != nullptr) group.ShowAnswerStatus(right, true);
    ShowContinue(*panel, {answer, right});
}

void MCQuestionHandler::ShowContinue(QuestionPanel& panel,
                                     std::initializer_list<std::string> feedback) {
    if (!panel.multipleChoiceContinueButton) return;
    // "Verder" scrolls in with the feedback, the last given up last (the
    // right answer before the pick) where not all fit.
    host::Object& next = panel.multipleChoiceContinueButton->GetObject();
    if (auto* scroll = next.GetComponent<ui::ScrollIntoViewOnEnable>();
        scroll != nullptr && panel.multipleChoiceGroup) {
        // Filled before SetActive below, because the component acts when the button is enabled. It
        // is cleared first, as the panel's button may still carry the options of an earlier
        // question.
        scroll->alsoShow.clear();
        for (const std::string& shown : feedback)
            if (MultipleChoiceAnswerButton* b = panel.multipleChoiceGroup->ButtonShowing(shown))
                scroll->alsoShow.emplace_back(b->Transform());
    }
    next.SetActive(true);
    host::GuiSystem::Of(controller.GetScene())
        .Keyboard()
        .Offer(*panel.multipleChoiceContinueButton);
}

void MCQuestionHandler::AutoSubmitDelayed(float delay) {
    // Runs on the controller and keeps this handler until it has run.
    auto self = std::static_pointer_cast<MCQuestionHandler>(shared_from_this());
    controller.RunAfter(delay, [self] {
        // A question that ended meanwhile (left, or another quiz started)
        // drops its pending submission.
        if (!self->IsFinished()) self->SubmitAnswer(self->answeredCorrect);
    });
}

void MCQuestionHandler::HandleContinueClicked() {
    // Unsubscribes first, so a second click or Enter cannot submit the question twice.
    RemoveListeners();
    SubmitAnswer(answeredCorrect);
}

void MCQuestionHandler::HandleDigit(int number) {
    QuestionPanel* panel = Panel();
    // Digits count from 1 and options from 0: key 3 clicks the option at index 2. The test for
    // number < 1 keeps 0 from wrapping to a huge index in the unsigned cast.
    if (answered || panel == nullptr || !panel->multipleChoiceGroup || number < 1) return;
    panel->multipleChoiceGroup->ClickOption(std::size_t(number - 1));
}

std::string MCQuestionHandler::ReadAloudText() const {
    // The options follow the base text, numbered from 1 like the digit keys: "Parijs" and "Rome"
    // add " Keuze 1: Parijs. Keuze 2: Rome."
    std::string text = QuestionHandler::ReadAloudText();
    int number = 0;
    for (const content::AnswerMCEntry* option : *question.GetMCAnswers())
        text += " Keuze " + std::to_string(++number) + ": " + option->Answer.value_or("") + ".";
    return text;
}

void MCQuestionHandler::HandleEnter() {
    // Enter is "Verder" once it shows.
    QuestionPanel* panel = Panel();
    if (panel != nullptr && panel->multipleChoiceContinueButton &&
        panel->multipleChoiceContinueButton->IsActiveAndEnabled())
        panel->multipleChoiceContinueButton->Click();
}

void MCQuestionHandler::RemoveListeners() {
    answerSelected.Reset();
    continueClicked.Reset();
}

void MCQuestionHandler::Finish() {
    // The mark stops a submission still waiting in RunAfter, which is not a subscription and so is
    // not ended by RemoveListeners.
    MarkFinished();
    RemoveListeners();
}

}  // namespace screens
