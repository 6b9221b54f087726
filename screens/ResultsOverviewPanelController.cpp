/*
 * Refills the results overview each time it is enabled: it lists the themes and, where the panel
 * has a dueText, adds up the mistakes due today. A missing panel, lister or controller is logged
 * and ends the step early. StartQuiz hands the chosen quiz on to chaptersController.
 */
#include "screens/ResultsOverviewPanelController.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "quiz/Mistakes.h"
#include "screens/AppCalendar.h"
#include "screens/QuizController.h"
#include "screens/ThemeController.h"

namespace screens {

void ResultsOverviewPanelController::OnEnable() {
    PanelController::OnEnable();
    ResultsOverviewPanel* panel = GetPanel();
    if (panel == nullptr || !panel->lister) {
        host::Log::Error(ToString() +
                         ": no ResultsOverviewPanel with a lister below this controller");
        return;
    }
    if (!themeController) {
        host::Log::Error(ToString() + ": no themeController holding the themes");
        return;
    }
    panel->lister->List(themeController->Themes());
    if (panel->dueText) {
        const quiz::Day today = AppCalendar::CurrentDay();
        // Summed over all themes, null ones skipped: 2, 0 and 1 due give "Te oefenen: 3 vragen".
        std::size_t due = 0;
        for (const content::ThemeEntry* theme : themeController->Themes())
            if (theme != nullptr) due += quiz::ThemeMistakes(*theme, today).due->size();
        panel->dueText->SetText(DueText(due));
    }
}

std::string ResultsOverviewPanelController::DueText(std::size_t due) {
    if (due == 0) return "Te oefenen: geen vragen";
    return "Te oefenen: " + std::to_string(due) + (due == 1 ? " vraag" : " vragen");
}

// Ownership is shared, so the quiz is moved on without another copy of the pointer.
void ResultsOverviewPanelController::StartQuiz(std::shared_ptr<quiz::Quiz> quiz) {
    if (!chaptersController) {
        host::Log::Error(ToString() + ": no chaptersController to start the quiz with");
        return;
    }
    chaptersController->StartQuiz(std::move(quiz));
}

void ResultsOverviewPanelController::VisitRefs(host::RefVisitor& visit) {
    PanelController::VisitRefs(visit);
    visit(themeController, chaptersController);
}

}  // namespace screens
