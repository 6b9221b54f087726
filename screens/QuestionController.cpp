/*
 * Puts one question on the question screen, stands between the pupil and leaving it, and closes it
 * with a result. OpenQuestion checks the scene, picks a handler, fills the panel, starts the
 * handler and sets the navigation guard last. After that Update passes keys to the handler, and
 * navigation requests lead to the leave dialog. A reported result, an abort and a confirmed leave
 * all meet in FinishQuestion. questionHandler stays set after its question has ended, so a set
 * pointer alone doesn't mean that a question is running.
 */
#include "screens/QuestionController.h"

#include <string>

#include "content/ChapterEntry.h"
#include "content/ThemeEntry.h"
#include "host/core/Log.h"
#include "host/gui/GuiSystem.h"
#include "host/scene/RefVisitor.h"
#include "host/scene/Scene.h"
#include "screens/AnswerAreas.h"
#include "screens/QuizController.h"
#include "screens/ReadAloud.h"
#include "screens/ThemeController.h"
#include "screens/Utils.h"

namespace screens {

bool QuestionController::OpenQuestion(const content::QuestionEntry& question, int index,
                                      int total) {
    QuestionPanel* panel = GetPanel();
    if (!CheckScene(panel)) return false;
    // Decided before anything changes, so that a question that cannot be
    // answered leaves the pupil where they are.
    std::shared_ptr<QuestionHandler> handler = GetQuestionHandler(question);
    if (!handler) {
        questionHandler = nullptr;
        return false;
    }
    // A question replaced without having ended (a quiz started over the
    // running one) takes its guard along, and its handler must never submit
    // into the new question.
    if (questionHandler && !questionHandler->IsFinished()) {
        // Has to go before panel->Open() below, which asks PanelsController to switch: a guard
        // still in place would turn that request into a leave warning. No OnQuestionFinished is
        // raised for the replaced question.
        panelsController->InterceptNavigationMethod = nullptr;
        questionHandler->Finish();
    }

    panel->Open();
    // The first question comes in with the panel itself; from index 1 on the content area is
    // switched as well.
    if (index != 0) panel->SwitchContentArea();
    // A new question is a new screen to the keyboard: its first item.
    host::GuiSystem::Of(GetScene()).Keyboard().StartOver();
    panel->ScrollContentToTop();
    const content::ChapterEntry* chapter = question.GetChapter();
    const content::ThemeEntry* theme = chapter != nullptr ? chapter->GetTheme() : nullptr;
    // A missing theme doesn't stop the question: openedTheme, the colours and the header text are
    // just not set.
    if (theme == nullptr)
        host::Log::Error("Question " + std::to_string(question.QuestionID) +
                         " belongs to no theme; the question screen keeps its colours");
    else
        quizController->openedTheme = theme;
    if (ThemeController* themes = ThemeController::Instance())
        panel->themeNavLister->List(themes->Themes());
    // The index counts from 0 and the label from 1: index 0 of 10 reads "vraag 1 van 10".
    panel->questionIndexText->SetText("vraag " + std::to_string(index + 1) + " van " +
                                      std::to_string(total));
    panel->chapterTitleText->SetText(quizController->quiz ? quizController->quiz->GetFullName()
                                                          : std::string());

    host::GuiSystem::Of(GetScene())
        .Announce("Vraag " + std::to_string(index + 1) + " van " + std::to_string(total) + ": " +
                  question.Question.value_or(""));
    if (panel->readAloudButton)
        panel->readAloudButton->GetObject().SetActive(CanReadAloud(GetScene()));
    // The area is shown before the handler starts, because Start may give the focus to a field
    // inside it, as OpenQuestionHandler does.
    panel->ShowAnswerArea(question.GetAnswerType());
    questionHandler = std::move(handler);
    questionHandler->Start();

    if (theme != nullptr) {
        panel->ColorChildren(*theme);
        // The dialog is coloured along, since the leave warning appears during this question.
        choicePanel->ColorChildren(*theme);
        panel->headerText->SetText(theme->Name.value_or(""));
    }
    // The panel is reused, so a picture or article from an earlier question has to be hidden
    // explicitly when this one has none.
    if (question.GetQuestionType() == content::QuestionType::Picture)
        panel->ShowImage(question.ImagePath, Utils::PictureDescription(question));
    else
        panel->HideImage();
    if (question.GetQuestionType() == content::QuestionType::Article)
        panel->ShowArticle(question.ArticleTitle.value_or(""), question.ArticleText.value_or(""),
                           question.ArticleSource.value_or(""));
    else
        panel->HideArticle();

    // Set after the panel has been opened, or this question's own opening would be diverted. The
    // callback lives in another component and may outlast this controller, so it holds a Ref and
    // tests it at each call.
    panelsController->InterceptNavigationMethod =
        [self = host::Ref<QuestionController>(this)](Panel* targetPanel) {
            if (self) self->HandleNavigationIntercepted(targetPanel);
        };
    return true;
}

// OpenQuestion relies on this check and uses the members named here without testing them again.
// readAloudButton isn't among them, so it is tested where it is used.
bool QuestionController::CheckScene(QuestionPanel* panel) const {
    if (panel == nullptr) {
        host::Log::Error(ToString() + ": no QuestionPanel below this controller");
        return false;
    }
    if (!quizController || !panelsController || !choicePanel) {
        host::Log::Error(ToString() +
                         ": quizController, panelsController and choicePanel must all be set");
        return false;
    }
    bool areasComplete = true;
    // Asks about every answer area, not just the one this question needs, so a gap in the wiring
    // shows at the first question and not at the first one of that type.
    for (const AnswerArea& entry : AnswerAreas()) areasComplete &= entry.complete(*panel);
    if (!panel->chapterTitleText || !panel->questionIndexText || !panel->questionText ||
        !panel->headerText || !panel->themeNavLister || !panel->imageContainer ||
        !panel->articleContainer || !areasComplete) {
        host::Log::Error(panel->ToString() +
                         ": every label, container, area, button and the answer field must be set");
        return false;
    }
    return true;
}

// The handler follows from the answer type through the answer areas, so a new answer type needs an
// entry there and no branch here. A null result makes OpenQuestion refuse the question.
std::shared_ptr<QuestionHandler> QuestionController::GetQuestionHandler(
    const content::QuestionEntry& question) {
    if (const AnswerArea* entry = FindAnswerArea(question.GetAnswerType()))
        return entry->makeHandler(*this, question);
    host::Log::Error("No question handler specified for Question Type: QuestionEntry");
    return nullptr;
}

// Runs in place of the panel switch. The target is remembered so that the switch can still be made
// once the pupil confirms.
void QuestionController::HandleNavigationIntercepted(Panel* targetPanel) {
    interceptedTargetPanel = targetPanel;
    // A request for the dialog itself is no wish to leave the quiz, so it must not bring up the
    // warning.
    if (targetPanel == choicePanel.Get()) return;
    if (!choicePanel) {
        host::Log::Error(ToString() + ": no choicePanel to ask whether to leave the quiz");
        return;
    }
    // Marks the dialog as showing this warning, which CloseLeaveDialog checks before dismissing
    // it. Set before ShowChoice, so that an answer can't be followed by a flag that still says
    // waiting.
    askingToLeave = true;
    choicePanel->ShowChoice(LEAVE_WARNING,
                            [self = host::Ref<QuestionController>(this)](bool abort) {
                                if (self) self->HandleAbortQuizChoiceMade(abort);
                            });
}

void QuestionController::HandleAbortQuizChoiceMade(bool abort) {
    askingToLeave = false;
    if (!abort) {
        // The local copy keeps the handler alive while Resume runs, even if questionHandler is
        // replaced meanwhile.
        if (const std::shared_ptr<QuestionHandler> handler = questionHandler) handler->Resume();
        return;
    }
    // The chapter panel may still list the theme opened before this quiz
    // (or nothing, after a start from the overview): it is opened on the
    // quiz's own theme, so its list, dots and practice test agree.
    const content::ThemeEntry* quizTheme =
        quizController && quizController->quiz ? quizController->quiz->GetTheme() : nullptr;
    // Also lifts the guard; otherwise the navigation below would come back as another leave
    // warning.
    FinishQuestion(quiz::QuestionResult(false, false));
    Panel* target = interceptedTargetPanel.Get();
    if (quizTheme != nullptr && target != nullptr && quizController &&
        target == quizController->GetPanel()) {
        quizController->OpenThemeChapters(*quizTheme);
        return;
    }
    if (panelsController) panelsController->SetActivePanel(target, false);
}

void QuestionController::Update() {
    PanelController::Update();
    const host::InputState& input = GetScene().Input();
    const host::GuiSystem& gui = host::GuiSystem::Of(GetScene());
    // While a text field has the focus, digits are part of the answer and Enter submits it, so
    // neither may reach the handler from here.
    if (gui.HasTextFocus()) return;
    if (choicePanel && choicePanel->visible) return;
    const QuestionPanel* panel = GetPanel();
    if (panel == nullptr || !panel->visible) return;
    // Held: the handler may end its question and the next one replace it.
    const std::shared_ptr<QuestionHandler> handler = questionHandler;
    if (!handler || handler->IsFinished()) return;
    // An Enter that pressed the focused button was that button's.
    if (input.WentDown(host::Key::Enter) && !gui.Keyboard().Took(host::Key::Enter)) {
        handler->HandleEnter();
        return;
    }
    // Maps 1 to 9 onto Digit1 up to Digit1 + 8, which needs those key values to be consecutive. If
    // two digits go down in one frame, the lower one counts and the other is dropped.
    for (int number = 1; number <= 9; ++number)
        if (input.WentDown(
                static_cast<host::Key>(static_cast<int>(host::Key::Digit1) + number - 1))) {
            handler->HandleDigit(number);
            return;
        }
}

void QuestionController::ReadQuestionAloud() {
    // After the question has ended, questionHandler still points to its handler, so the button
    // must test for that to stay silent.
    if (const std::shared_ptr<QuestionHandler> handler = questionHandler)
        if (!handler->IsFinished()) ReadAloud(GetScene(), handler->ReadAloudText());
}

void QuestionController::CloseLeaveDialog() {
    // Without the flag this would also dismiss a dialog that was opened for some other choice.
    if (!askingToLeave) return;
    askingToLeave = false;
    if (choicePanel) choicePanel->Dismiss();
}

// The order matters. The guard goes first so that listeners of OnQuestionFinished can navigate
// freely, and the handler is finished before the event so that it is no longer active when the
// next question opens.
void QuestionController::FinishQuestion(quiz::QuestionResult result) {
    if (panelsController) panelsController->InterceptNavigationMethod = nullptr;
    // Held here: the quiz flow may open the next question, replacing it,
    // while the event is raised.
    const std::shared_ptr<QuestionHandler> finishing = questionHandler;
    if (finishing) finishing->Finish();
    OnQuestionFinished.Raise(result);
}

void QuestionController::AbortQuestion() {
    FinishQuestion(quiz::QuestionResult(false, false));
}

void QuestionController::HandleQuestionResult(quiz::QuestionResult result) {
    FinishQuestion(result);
}

void QuestionController::VisitRefs(host::RefVisitor& visit) {
    PanelController::VisitRefs(visit);
    // The question panel isn't listed here, because PanelController visits it.
    visit(quizController, panelsController, choicePanel, interceptedTargetPanel);
}

}  // namespace screens
