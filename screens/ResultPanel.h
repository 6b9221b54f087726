#pragma once

// Scene wiring (object name "ResultPanel"): set chapterTitleText, scoreText,
// scoreFlavourText (the grade word), correctOutOfTotalText (three lines:
// "5 uit 7", "vragen", "goed"), explanationText and themeNavLister (a
// ThemeLister of ThemeDot tiles). DynamicColorers below take the theme
// colour (ThemeColor) or the result colour (ChapterResultColor), hidden
// ones too. The quiz controller's resultPanel points here.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ThemeEntry.h"
#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "host/gui/TextGraphic.h"
#include "quiz/Day.h"
#include "quiz/Quiz.h"
#include "quiz/QuizResult.h"
#include "screens/AnsweredQuestion.h"
#include "screens/Panel.h"
#include "screens/ThemeLister.h"

namespace screens {

// The result at the end of a quiz: its title, score, count of right answers,
// grade word and the explanation addressed to the pupil.
class ResultPanel : public Panel {
    HOST_COMPONENT(ResultPanel)

public:
    ResultPanel() = default;

    host::Ref<host::TextGraphic> chapterTitleText;
    host::Ref<host::TextGraphic> scoreText;
    host::Ref<host::TextGraphic> scoreFlavourText;
    host::Ref<host::TextGraphic> correctOutOfTotalText;
    host::Ref<host::TextGraphic> explanationText;
    host::Ref<ThemeLister> themeNavLister;
    // Optional, wired by the scene: "Bekijk je antwoorden" and "Opnieuw".
    host::Ref<host::Button> reviewButton;
    host::Ref<host::Button> retryButton;
    // Optional: the line that says the result could not be kept on the
    // device; its object is shown only then.
    host::Ref<host::TextGraphic> notSavedText;

    static constexpr const char* NOT_SAVED_TEXT = "Je resultaat kon niet worden bewaard.";

    // Fills and opens the panel for a finished `quiz`. The score is read
    // from the quiz's stored result (`result` stands in when none can be
    // read); everything else comes from `result`.
    virtual void ShowResult(std::shared_ptr<quiz::Quiz> quiz, const quiz::QuizResult& result);
    // The end of "Oefen je fouten": the count of right answers and, in the
    // explanation's place, when the questions come back. Nothing is stored.
    void ShowMistakesResult(std::shared_ptr<quiz::Quiz> quiz, const quiz::QuizResult& counted,
                            const std::vector<AnsweredQuestion>& answered, quiz::Day today);
    // What comes back when after a practice of mistakes: one line for those
    // due again today, one per later day, one for those learnt.
    static std::string ComeBackText(const std::vector<AnsweredQuestion>& answered, quiz::Day today);

    // ThemeColor colourers take the theme's colour, ChapterResultColor ones
    // the result's, hidden ones included; SecondaryThemeColor stays.
    void ColorChildren(const content::ThemeEntry& theme, const quiz::QuizResult& result);
    // Shows or hides the line that the shown result was not kept. From then
    // on the line follows the store: where what was written is kept for good
    // only later (the browser), it shows when that fails and goes when a
    // later save goes through.
    void ShowNotSaved(bool notSaved);
    void Update() override;
    bool ShowsNotSaved() const { return showsNotSaved; }

    // What the last ShowResult was given.
    const std::shared_ptr<quiz::Quiz>& ShownQuiz() const { return shownQuiz; }
    const std::optional<quiz::QuizResult>& ShownResult() const { return shownResult; }

    void VisitRefs(host::RefVisitor& visit) override;

private:
    // Keeps what is shown and sets the title; false where nothing can be shown.
    bool BeginShowing(const std::shared_ptr<quiz::Quiz>& quiz, const quiz::QuizResult& result);
    bool followsStore = false;
    std::shared_ptr<quiz::Quiz> shownQuiz;
    std::optional<quiz::QuizResult> shownResult;
    bool showsNotSaved = false;
};

}  // namespace screens
