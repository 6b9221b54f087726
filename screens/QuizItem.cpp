/*
 * Fills one quiz tile and passes its click to the QuizController above it. A lister binds the
 * click through Initialize, while a tile outside a list needs BindClick called directly, as the
 * chapter panel's mistakes tile does. ShowContent then stores the quiz that the click will start
 * and picks the texts for a chapter quiz, a practice test or the practice of mistakes. Problems
 * with wiring or content are thrown as ListItemError for the caller to handle.
 */
#include "screens/QuizItem.h"

#include <string>

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "quiz/Mistakes.h"
#include "screens/AppCalendar.h"
#include "screens/QuizController.h"
#include "screens/ReadableInk.h"
#include "screens/ScoreText.h"
#include "ui/ListItemError.h"

namespace screens {

QuizController* QuizItem::Controller() const {
    return GetComponentInParent<QuizController>();
}

void QuizItem::Initialize(ui::GenericLister<std::shared_ptr<quiz::Quiz>>&) {
    BindClick();
}

void QuizItem::BindClick() {
    if (!button) throw ui::ListItemError(ToString() + ": no button to start the quiz with");
    // Old handlers go first because a tile can be bound more than once: the mistakes tile is bound
    // at every opening of the chapter panel. Without this, one click would start the quiz several
    // times.
    button->ClearCodeClickHandlers();
    clicked.Clear();
    clicked += button->OnClick.Subscribe(this, &QuizItem::HandleClicked);
}

void QuizItem::ShowContent(const std::shared_ptr<quiz::Quiz>& shown) {
    if (!shown) throw ui::ListItemError("no quiz to show");
    if (!image || !nameText || !outline || !numberText)
        throw ui::ListItemError(ToString() +
                                ": image, nameText, outline and numberText must all be set");
    // The last check before anything is changed, so a throw up to here leaves the tile showing its
    // earlier quiz.
    const content::ThemeEntry* theme = shown->GetTheme();
    if (theme == nullptr) throw ui::ListItemError("quiz " + shown->Name() + " has no theme");
    quiz = shown;
    image->SetColor(theme->GetColor());
    nameText->SetColor(host::PaletteColor::ReadableOn(theme->GetColor(), nameOn));
    outline->SetEffectColor(theme->GetColor());
    // Undoes an earlier ShowMistakes, which switches the button off when nothing is due; that
    // branch decides again below.
    if (button) button->SetInteractable(true);
    if (quiz->IsMistakesPractice()) {
        numberText->SetText("");
        if (scoreBadge) scoreBadge->SetActive(false);
        ShowMistakes(*theme);
        return;
    }
    nameText->SetText(quiz->Name());
    const content::ChapterEntry* chapter = quiz->GetChapter();
    // The index counts from zero and the label from one, so index 0 shows "1". A quiz without a
    // chapter gets no number.
    numberText->SetText(chapter ? std::to_string(chapter->GetChapterIndexInTheme() + 1) : "");
    ShowScoreBadge();
    if (chapter == nullptr) {
        ShowDetail(std::nullopt);
        return;
    }
    // With 3 of 8 questions mastered this reads "3 van 8 beheerst".
    ShowDetail(std::to_string(quiz::MasteredInChapter(*chapter)) + " van " +
               std::to_string(chapter->GetQuestions()->size()) + " beheerst");
}

// Gives the bare message when no next day is known, "morgen" when it is exactly one day after
// today, and the day's name otherwise.
std::string QuizItem::NothingDueText(std::optional<quiz::Day> next, quiz::Day today) {
    if (!next) return NOTHING_DUE;
    if (*next == today + 1) return std::string(NOTHING_DUE) + "; de volgende komt morgen";
    return std::string(NOTHING_DUE) + "; de volgende komt op " + quiz::DutchDayName(*next);
}

void QuizItem::ShowMistakes(const content::ThemeEntry& theme) {
    const quiz::Day today = AppCalendar::CurrentDay();
    const quiz::MistakesDue mistakes = quiz::ThemeMistakes(theme, today);
    const std::size_t due = mistakes.due->size();
    // The count is shown even at zero. With 4 due the name ends in "(4)" and the button works;
    // with 0 it ends in "(0)", the button is off and the detail line tells when the next one
    // comes.
    nameText->SetText(std::string(quiz::Quiz::MISTAKES_NAME) + " (" + std::to_string(due) + ")");
    if (button) button->SetInteractable(due > 0);
    ShowDetail(due > 0 ? std::nullopt
                       : std::optional<std::string>(NothingDueText(mistakes.next, today)));
}

void QuizItem::ShowDetail(const std::optional<std::string>& text) {
    if (!detailText) return;
    if (text) detailText->SetText(*text);
    // Without a text the label is hidden and keeps its old words, which are replaced before it is
    // shown again.
    detailText->GetObject().SetActive(text.has_value());
}

void QuizItem::ShowScoreBadge() {
    if (!scoreBadge) return;
    const std::optional<quiz::QuizResult> stored = quiz->GetLastResult();
    // Set both ways, so a reused tile does not keep the badge of a quiz that had a result.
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
    // The controller gathers the mistakes afresh at the click, so what is practised is what is due
    // then and not what was due when the tile was filled.
    if (quiz->IsMistakesPractice()) {
        if (const content::ThemeEntry* theme = quiz->GetTheme())
            controller->StartMistakesPractice(*theme);
        return;
    }
    controller->StartQuiz(quiz);
}

void QuizItem::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(image, nameText, button, outline, numberText, scoreBadge, scoreBadgeImage, scoreBadgeText,
          detailText);
}

}  // namespace screens
