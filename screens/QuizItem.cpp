/*
 * Fills a tile with one quiz and starts that quiz on a click. Initialize wires the button,
 * ShowContent checks and stores the quiz before drawing it, and HandleClicked hands the stored
 * quiz to the controller found above the tile. Wiring errors throw a ListItemError, while a click
 * without a controller is only logged.
 */
#include "screens/QuizItem.h"

#include <string>

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "screens/QuizController.h"
#include "screens/ReadableInk.h"
#include "screens/ScoreText.h"
#include "ui/ListItemError.h"

namespace screens {

QuizController* QuizItem::Controller() const {
    return GetComponentInParent<QuizController>();
}

void QuizItem::Initialize(ui::GenericLister<std::shared_ptr<quiz::Quiz>>&) {
    if (!button) throw ui::ListItemError(ToString() + ": no button to start the quiz with");
    button->ClearCodeClickHandlers();
    // Dropping the earlier subscription keeps a repeated Initialize from starting the quiz twice
    // on one click.
    clicked.Clear();
    clicked += button->OnClick.Subscribe(this, &QuizItem::HandleClicked);
}

void QuizItem::ShowContent(const std::shared_ptr<quiz::Quiz>& shown) {
    if (!shown) throw ui::ListItemError("no quiz to show");
    if (!image || !nameText || !outline || !numberText)
        throw ui::ListItemError(ToString() +
                                ": image, nameText, outline and numberText must all be set");
    const content::ThemeEntry* theme = shown->GetTheme();
    if (theme == nullptr) throw ui::ListItemError("quiz " + shown->Name() + " has no theme");
    // Assigned only after every check has passed, so a throw leaves the tile with its previous
    // quiz and look.
    quiz = shown;
    image->SetColor(theme->GetColor());
    nameText->SetColor(theme->GetColor());
    outline->SetEffectColor(theme->GetColor());
    nameText->SetText(quiz->Name());
    const content::ChapterEntry* chapter = quiz->GetChapter();
    // The index counts from 0, so the first chapter shows "1". A quiz without a chapter shows no
    // number.
    numberText->SetText(chapter ? std::to_string(chapter->GetChapterIndexInTheme() + 1) : "");
    ShowScoreBadge();
}

// Reads the member quiz, so ShowContent must have set it. Without a stored result the badge is
// only switched off; its old colour and text stay on it.
void QuizItem::ShowScoreBadge() {
    if (!scoreBadge) return;
    const std::optional<quiz::QuizResult> stored = quiz->GetLastResult();
    scoreBadge->SetActive(stored.has_value());
    if (!stored) return;
    const host::Color colour = stored->GetColor();
    if (scoreBadgeImage) scoreBadgeImage->SetColor(colour);
    if (scoreBadgeText) {
        scoreBadgeText->SetText(ScoreText(stored->Score()));
        scoreBadgeText->SetColor(ReadableInkOn(colour));
    }
}

void QuizItem::HandleClicked() {
    QuizController* controller = Controller();
    if (controller == nullptr) {
        host::Log::Error(ToString() + ": no QuizController above this tile");
        return;
    }
    // The quiz is still null if no content was shown yet; StartQuiz logs that and returns.
    controller->StartQuiz(quiz);
}

void QuizItem::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(image, nameText, button, outline, numberText, scoreBadge, scoreBadgeImage,
          scoreBadgeText);
}

}  // namespace screens
