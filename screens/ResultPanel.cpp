/*
 * Fills the panel at the end of a quiz, in a graded form (ShowResult) and an ungraded one for
 * practised mistakes (ShowMistakesResult). Both pass through BeginShowing first, then set the
 * texts and colours, list the themes and call Open last. The line about an unsaved result runs
 * apart from this: the first ShowNotSaved call switches on the check in Update, which from then on
 * compares the preference store with what the line shows.
 */
#include "screens/ResultPanel.h"

#include <map>
#include <string>

#include "host/core/Log.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/RichText.h"
#include "host/io/PreferenceStore.h"
#include "host/scene/RefVisitor.h"
#include "quiz/History.h"
#include "screens/DynamicColorer.h"
#include "screens/ReadableInk.h"
#include "screens/ScoreText.h"
#include "screens/ThemeController.h"

namespace screens {

bool ResultPanel::BeginShowing(const std::shared_ptr<quiz::Quiz>& quiz,
                               const quiz::QuizResult& result) {
    // Kept before the checks, so ShownQuiz and ShownResult give the new values even when this
    // returns false.
    shownQuiz = quiz;
    shownResult = result;
    if (!quiz) {
        host::Log::Error(ToString() + ": no quiz to show the result of");
        return false;
    }
    if (!chapterTitleText || !scoreText || !scoreFlavourText || !correctOutOfTotalText ||
        !explanationText || !themeNavLister) {
        // The pupil still gets past the quiz's end.
        host::Log::Error(ToString() + ": every label and the themeNavLister must be set");
        // Opened here because both callers return at once on false and never reach their own Open.
        // Without a quiz, above, the panel is not opened at all.
        Open();
        return false;
    }
    chapterTitleText->SetText(quiz->GetFullName());
    return true;
}

void ResultPanel::ShowResult(std::shared_ptr<quiz::Quiz> quiz, const quiz::QuizResult& result) {
    if (!BeginShowing(quiz, result)) return;

    std::optional<quiz::QuizResult> stored = quiz->GetLastResult();
    if (!stored) {
        host::Log::Warning("No stored result of quiz " + quiz->GetFullName() +
                           "; its score is shown as counted");
        stored = result;
    }
    scoreText->SetText(ScoreText(stored->Score()));
    // The screen is built for grades; another layout moves the score.
    if (const quiz::ScoreLayout layout = CurrentScoreLayout();
        layout.resultScoreY != quiz::GRADE_LAYOUT.resultScoreY) {
        host::RectTransform& rect = scoreText->Transform();
        // Only y is replaced; x and z stay as the scene placed them.
        const host::Vector3 position = rect.LocalPosition();
        rect.SetLocalPosition({position.x, layout.resultScoreY, position.z});
    }
    scoreFlavourText->SetText(result.GetWord());
    correctOutOfTotalText->SetText(std::to_string(result.correctAnswers) + " uit " +
                                   std::to_string(result.totalQuestions) + "\nvragen\ngoed");
    // The pupil's name is part of the explanation: never read as markup.
    explanationText->SetText(explanationText->RichText()
                                 ? host::EscapeRichText(result.GetExplanation())
                                 : result.GetExplanation());
    // The score and the grade word sit on the disc in the result's colour.
    const host::Color ink = ReadableInkOn(result.GetColor());
    scoreText->SetColor(ink);
    scoreFlavourText->SetColor(ink);
    // Without a theme no colourer is touched, not even those that take the result's colour; the
    // panel still opens.
    if (const content::ThemeEntry* theme = quiz->GetTheme())
        ColorChildren(*theme, result);
    else
        host::Log::Error("Quiz " + quiz->GetFullName() + " has no theme to colour the result with");
    if (ThemeController* themes = ThemeController::Instance())
        themeNavLister->List(themes->Themes());
    // The score is read back from its label, so this must come after scoreText is set. The
    // announcement then gives the stored score that is on screen, which can differ from the one in
    // `result`.
    host::GuiSystem::Of(GetScene())
        .Announce("Je resultaat voor " + quiz->GetFullName() + ": " + scoreText->GetText() + ", " +
                  result.GetWord() + ". " + std::to_string(result.correctAnswers) + " uit " +
                  std::to_string(result.totalQuestions) + " vragen goed.");
    Open();
}

namespace {

std::string Questions(int n) {
    return std::to_string(n) + (n == 1 ? " vraag" : " vragen");
}

}  // namespace

// Sorts the questions by their state in History at the time of the call, not by whether the entry
// was answered correctly, so the answers must be recorded before this runs. With today as day 10
// and questions due on days 9, 11, 11 and 14 and one without a due day, the lines count 1 for
// today, 2 for tomorrow, 1 for day 14 and 1 learnt.
std::string ResultPanel::ComeBackText(const std::vector<AnsweredQuestion>& answered,
                                      quiz::Day today) {
    int again = 0, learnt = 0;
    // Ordered by day, so the lines below run from the nearest day to the furthest.
    std::map<quiz::Day, int> later;
    for (const AnsweredQuestion& entry : answered) {
        // An entry without a question counts in none of the lines.
        if (entry.question == nullptr) continue;
        const quiz::QuestionState state = quiz::History::StateOf(entry.question->QuestionID);
        if (!state.due)
            ++learnt;
        else if (*state.due <= today)
            ++again;
        else
            ++later[*state.due];
    }
    std::string text;
    // The break goes before every line but the first, so the text never ends in one, and no
    // entries give an empty text.
    const auto line = [&](const std::string& words) { text += (text.empty() ? "" : "\n") + words; };
    if (again > 0) line("Vandaag nog een keer: " + Questions(again));
    for (const auto& [day, n] : later)
        line((day == today + 1 ? std::string("Morgen terug: ")
                               : "Terug op " + quiz::DutchDayName(day) + ": ") +
             Questions(n));
    if (learnt > 0) line("Geleerd, komt niet meer terug: " + Questions(learnt));
    return text;
}

void ResultPanel::ShowMistakesResult(std::shared_ptr<quiz::Quiz> quiz,
                                     const quiz::QuizResult& counted,
                                     const std::vector<AnsweredQuestion>& answered,
                                     quiz::Day today) {
    if (!BeginShowing(quiz, counted)) return;
    // No grade: a count of what was right this time.
    scoreText->SetText(std::to_string(counted.correctAnswers) + "/" +
                       std::to_string(counted.totalQuestions));
    // Emptied because an earlier ShowResult may have left its grade word here.
    scoreFlavourText->SetText("");
    correctOutOfTotalText->SetText(std::to_string(counted.correctAnswers) + " uit " +
                                   std::to_string(counted.totalQuestions) + "\nvragen\ngoed");
    const std::string comeBack = ComeBackText(answered, today);
    explanationText->SetText(explanationText->RichText() ? host::EscapeRichText(comeBack)
                                                         : comeBack);
    if (const content::ThemeEntry* theme = quiz->GetTheme()) {
        // Unlike ColorChildren, this treats every colourer alike, whatever its colorName. The inks
        // below are therefore chosen against the theme's colour and not a result's.
        for (DynamicColorer* colorer : GetComponentsInChildren<DynamicColorer>())
            colorer->SetUngradedResultColor(*theme);
        const host::Color ink = ReadableInkOn(theme->GetColor());
        scoreText->SetColor(ink);
        scoreFlavourText->SetColor(ink);
    }
    if (ThemeController* themes = ThemeController::Instance())
        themeNavLister->List(themes->Themes());
    Open();
}

void ResultPanel::Update() {
    // Stays idle until ShowNotSaved has been called once; after that the label is touched only
    // when the store's state changes.
    if (!followsStore) return;
    const bool notSaved = host::PreferenceStore::Current().Unsaved().has_value();
    if (notSaved != showsNotSaved) ShowNotSaved(notSaved);
}

void ResultPanel::ShowNotSaved(bool notSaved) {
    followsStore = true;
    // Stored before the label is checked: otherwise, with no notSavedText, Update would find a
    // difference each time and log the same error again and again.
    showsNotSaved = notSaved;
    if (!notSavedText) {
        if (notSaved) host::Log::Error(ToString() + ": no notSavedText to say " + NOT_SAVED_TEXT);
        return;
    }
    notSavedText->SetText(NOT_SAVED_TEXT);
    notSavedText->GetObject().SetActive(notSaved);
}

void ResultPanel::ColorChildren(const content::ThemeEntry& theme, const quiz::QuizResult& result) {
    // The host's default search, which reaches the panel's hidden objects,
    // so the colours are right although the panel opens only afterwards.
    for (DynamicColorer* colorer : GetComponentsInChildren<DynamicColorer>()) {
        switch (colorer->colorName) {
            case DynamicColorer::ColorName::ThemeColor:
                colorer->SetThemeColor(theme);
                break;
            case DynamicColorer::ColorName::ChapterResultColor:
                colorer->SetResultColor(result);
                break;
            case DynamicColorer::ColorName::SecondaryThemeColor:
                break;
        }
    }
}

// Every Ref of the panel is passed on, the optional ones too; a new Ref field has to be added to
// this list.
void ResultPanel::VisitRefs(host::RefVisitor& visit) {
    Panel::VisitRefs(visit);
    visit(chapterTitleText, scoreText, scoreFlavourText, correctOutOfTotalText, explanationText,
          themeNavLister, reviewButton, retryButton, notSavedText);
}

}  // namespace screens
