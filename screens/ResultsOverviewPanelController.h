#pragma once

// Scene wiring: put it on the ResultsOverviewPanel's own object, so that it
// lists the stored results afresh each time the panel opens (an object that
// stays active would list them once). Set themeController and
// chaptersController (the QuizController).

#include <cstddef>
#include <memory>
#include <string>

#include "host/core/Ref.h"
#include "quiz/Quiz.h"
#include "screens/PanelController.h"
#include "screens/ResultsOverviewPanel.h"

namespace screens {

class QuizController;
class ThemeController;

// Lists one ThemeResultItem per theme each time it is enabled, with the
// stored results as they are at that moment.
class ResultsOverviewPanelController : public PanelController<ResultsOverviewPanel> {
    HOST_COMPONENT(ResultsOverviewPanelController)

public:
    ResultsOverviewPanelController() = default;

    host::Ref<ThemeController> themeController;
    host::Ref<QuizController> chaptersController;

    // "Te oefenen: 3 vragen" ("geen vragen" for none).
    static std::string DueText(std::size_t due);

    // Starts `quiz` again.
    void StartQuiz(std::shared_ptr<quiz::Quiz> quiz);

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void OnEnable() override;
};

}  // namespace screens
