#pragma once

#include "app/UiBuilder.h"
#include "screens/ChapterPanel.h"
#include "screens/QuizController.h"

namespace app {

struct ChapterScreen {
    screens::QuizController* controller = nullptr;  // on an object that stays active
    screens::ChapterPanel* panel = nullptr;
    host::Button* practiceTestButton = nullptr;
};

// A theme's chapters: the theme's name, the row of theme dots, one tile per
// chapter quiz (number badge, name, outline in the theme's colour) and the
// "Oefentoets" button for the theme's practice test.
ChapterScreen BuildChapterScreen(UiBuilder& ui, host::Object& parent);

}  // namespace app
