#pragma once

#include "app/UiBuilder.h"
#include "screens/ResultsOverviewPanel.h"
#include "screens/ResultsOverviewPanelController.h"

namespace app {

struct ResultsOverviewScreen {
    screens::ResultsOverviewPanel* panel = nullptr;
    // On the panel's own object: it lists the stored results each time the
    // panel opens.
    screens::ResultsOverviewPanelController* controller = nullptr;
};

// Every theme with its average score; a tap unfolds its quizzes, each with
// its last score in the result's colour, and a tap on a quiz starts it.
ResultsOverviewScreen BuildResultsOverviewScreen(UiBuilder& ui, host::Object& parent);

}  // namespace app
