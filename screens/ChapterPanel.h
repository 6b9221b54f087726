#pragma once

#include "content/ThemeEntry.h"
#include "host/core/Ref.h"
#include "host/gui/TextGraphic.h"
#include "screens/Panel.h"
#include "screens/QuizItem.h"
#include "screens/QuizLister.h"
#include "screens/ThemeLister.h"

namespace screens {

// A theme's chapter quizzes under the theme's name, with the row of theme
// dots. Filled by QuizController::OpenThemeChapters.
class ChapterPanel : public Panel {
    HOST_COMPONENT(ChapterPanel)

public:
    ChapterPanel() = default;

    host::Ref<host::TextGraphic> themeTitle;
    host::Ref<QuizLister> lister;
    host::Ref<ThemeLister> themeNavLister;
    // Optional: the "Oefen je fouten" tile of the theme, outside the list.
    host::Ref<QuizItem> mistakesItem;

    // Every ThemeColor colourer of the panel (the scene's default search,
    // which includes hidden objects).
    void ColorChildren(const content::ThemeEntry& theme);

    void VisitRefs(host::RefVisitor& visit) override;
};

}  // namespace screens
