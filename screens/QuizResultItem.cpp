/*
 * Shows one quiz with its stored score in the results overview and starts it again on a click.
 * ShowContent sets the name and the decorations first, then either hides the score circle or fills
 * and colours it. A click goes to the overview's controller, which passes the quiz on to the
 * QuizController.
 */
#include "screens/QuizResultItem.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "screens/DynamicColorer.h"
#include "screens/ReadableInk.h"
#include "screens/ResultsOverviewPanelController.h"
#include "screens/ScoreText.h"
#include "ui/ListItemError.h"

namespace screens {

ResultsOverviewPanelController* QuizResultItem::Controller() const {
    return GetComponentInParent<ResultsOverviewPanelController>();
}

void QuizResultItem::Initialize(ui::GenericLister<std::shared_ptr<quiz::Quiz>>&) {
    if (!button) throw ui::ListItemError(ToString() + ": no button to start the quiz with");
    button->ClearCodeClickHandlers();
    // Cleared first so that a second Initialize does not leave two handlers on one button.
    clicked.Clear();
    clicked += button->OnClick.Subscribe(this, &QuizResultItem::HandleClicked);
}

void QuizResultItem::ShowContent(const std::shared_ptr<quiz::Quiz>& shown) {
    if (!shown) throw ui::ListItemError("no quiz to show");
    if (!nameText || !scoreText || !resultCircle)
        throw ui::ListItemError(ToString() +
                                ": nameText, scoreText and resultCircle must all be set");
    quiz = shown;
    nameText->SetText(quiz->GetFullName());
    // The lister's prototype is its first child: the first listed tile is
    // the second child.
    const std::size_t place = GetObject().SiblingIndex();
    // Place 0, the prototype, gets neither decoration; place 1 gets corner and line; places 2 and
    // up get the line only.
    if (topCorner) topCorner->SetActive(place == 1);
    if (topLine) topLine->SetActive(place != 0);

    const std::optional<quiz::QuizResult> stored = quiz->GetLastResult();
    if (!stored) {
        // The return also skips the colourers below, which keep the colours they had.
        resultCircle->SetActive(false);
        return;
    }
    resultCircle->SetActive(true);
    scoreText->SetText(ScoreText(stored->Score()));
    // A size of 0 or less means that the layout sets none, and the label keeps its own.
    if (const float size = CurrentScoreLayout().listFontSize; size > 0)
        scoreText->SetFontSize(size);
    // The score sits on the result's colour.
    scoreText->SetColor(ReadableInkOn(stored->GetColor()));
    // Unlike ResultPanel::ColorChildren this does not look at colorName, so theme colours have to
    // be applied after it or they are overwritten.
    for (DynamicColorer* colorer : GetComponentsInChildren<DynamicColorer>(true))
        colorer->SetResultColor(stored);
}

void QuizResultItem::HandleClicked() {
    ResultsOverviewPanelController* controller = Controller();
    if (controller == nullptr) {
        host::Log::Error(ToString() + ": no ResultsOverviewPanelController above this tile");
        return;
    }
    controller->StartQuiz(quiz);
}

void QuizResultItem::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(image, nameText, button, scoreText, topCorner, topLine, resultCircle);
}

}  // namespace screens
