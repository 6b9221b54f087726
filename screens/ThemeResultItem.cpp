/*
 * Shows a theme's name and average score on a tile whose quiz list unfolds on a click. Initialize
 * connects the button, ShowContent fills the tile and folds it, and later clicks toggle the fold.
 * Whether the tile is unfolded is kept in chaptersView alone; TurnArrow reads it there, so it must
 * run after the toggle.
 */
#include "screens/ThemeResultItem.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "quiz/ThemeQuizzes.h"
#include "screens/DynamicColorer.h"
#include "screens/ReadableInk.h"
#include "screens/ScoreText.h"
#include "ui/ListItemError.h"

namespace screens {

void ThemeResultItem::Initialize(ui::GenericLister<const content::ThemeEntry*>&) {
    if (!button) throw ui::ListItemError(ToString() + ": no button to fold the tile with");
    // Clearing first keeps a repeated Initialize from leaving two handlers, which would toggle the
    // fold twice per click.
    button->ClearCodeClickHandlers();
    clicked.Clear();
    clicked += button->OnClick.Subscribe(this, &ThemeResultItem::HandleClicked);
}

void ThemeResultItem::ShowContent(const content::ThemeEntry* const& shown) {
    if (shown == nullptr) throw ui::ListItemError("no theme to show");
    if (!quizLister || !chaptersView || !nameText || !scoreText || !arrow)
        throw ui::ListItemError(
            ToString() +
            ": quizLister, chaptersView, nameText, scoreText and arrow must all be set");
    theme = shown;
    nameText->SetText(theme->Name.value_or(""));
    scoreText->SetText(ScoreText(quiz::GetAverageScore(*theme)));
    // A layout size of 0 or less leaves the text's own font size alone.
    if (const float size = CurrentScoreLayout().listFontSize; size > 0)
        scoreText->SetFontSize(size);
    // The average sits on the theme's colour.
    scoreText->SetColor(ReadableInkOn(theme->GetColor()));
    quizLister->List(quiz::GetQuizzes(*theme, true));
    // A reused tile may still be unfolded from its previous theme.
    chaptersView->SetVisible(false, true);
    // After the quiz tiles took their result colours: the theme's colours
    // win everywhere but on the result colourers.
    for (DynamicColorer* colorer : GetComponentsInChildren<DynamicColorer>(true))
        colorer->SetThemeColor(*theme);
    TurnArrow();
}

void ThemeResultItem::HandleClicked() {
    if (!chaptersView) {
        host::Log::Error(ToString() + ": no chaptersView to fold");
        return;
    }
    chaptersView->ToggleVisible();
    TurnArrow();
}

void ThemeResultItem::OnDisable() {
    Component::OnDisable();
    // Disabling can come before ShowContent has checked the references, so chaptersView may be
    // unset here.
    if (chaptersView) chaptersView->SetVisible(false, true);
}

void ThemeResultItem::TurnArrow() {
    // A click checks only chaptersView, so the arrow can still be unset here.
    if (!arrow || !chaptersView) return;
    arrow->Transform().SetRotation(chaptersView->visible ? UNFOLDED_ARROW_DEGREES
                                                         : FOLDED_ARROW_DEGREES);
}

void ThemeResultItem::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(quizLister, chaptersView, image, nameText, button, scoreText, arrow);
}

}  // namespace screens
