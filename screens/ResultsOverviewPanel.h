#pragma once

// Scene wiring (object name "ResultsOverviewPanel"): set `lister`, a
// ThemeLister whose prototype tile carries a ThemeResultItem.

#include "host/core/Ref.h"
#include "host/gui/TextGraphic.h"
#include "screens/Panel.h"
#include "screens/ThemeLister.h"

namespace screens {

// Every theme with its average score; a theme unfolds into its quizzes.
class ResultsOverviewPanel : public Panel {
    HOST_COMPONENT(ResultsOverviewPanel)

public:
    ResultsOverviewPanel() = default;

    host::Ref<ThemeLister> lister;
    // Optional: "Te oefenen: N vragen", the questions of every theme due in
    // "Oefen je fouten" today.
    host::Ref<host::TextGraphic> dueText;

    void VisitRefs(host::RefVisitor& visit) override;
};

}  // namespace screens
