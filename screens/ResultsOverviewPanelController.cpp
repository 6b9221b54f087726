/*
 * Lists the themes whenever the controller is enabled and forwards a tile's quiz to the
 * QuizController. Tiles therefore need to find only this controller, not the one that runs
 * quizzes.
 */
#include "screens/ResultsOverviewPanelController.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "screens/QuizController.h"
#include "screens/ThemeController.h"

namespace screens {

void ResultsOverviewPanelController::OnEnable() {
    PanelController::OnEnable();
    ResultsOverviewPanel* panel = GetPanel();
    if (panel == nullptr || !panel->lister) {
        host::Log::Error(ToString() +
                         ": no ResultsOverviewPanel with a lister below this controller");
        // Returning here leaves the list as it was.
        return;
    }
    if (!themeController) {
        host::Log::Error(ToString() + ": no themeController holding the themes");
        return;
    }
    panel->lister->List(themeController->Themes());
}

void ResultsOverviewPanelController::StartQuiz(std::shared_ptr<quiz::Quiz> quiz) {
    if (!chaptersController) {
        host::Log::Error(ToString() + ": no chaptersController to start the quiz with");
        return;
    }
    // A null quiz is passed on unchecked: QuizController::StartQuiz logs it and leaves its state
    // alone.
    chaptersController->StartQuiz(std::move(quiz));
}

void ResultsOverviewPanelController::VisitRefs(host::RefVisitor& visit) {
    PanelController::VisitRefs(visit);
    visit(themeController, chaptersController);
}

}  // namespace screens
