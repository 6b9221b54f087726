#pragma once

#include "app/UiBuilder.h"
#include "host/gui/Button.h"
#include "screens/ReviewPanel.h"

namespace app {

struct ReviewScreen {
    screens::ReviewPanel* panel = nullptr;
    host::Button* backButton = nullptr;  // "Terug", to the result panel
};

// The answers of the last quiz: its title, then one card per question with
// the question, the pupil's answer, a mark and where wrong the right answer;
// the list scrolls above a back button.
ReviewScreen BuildReviewScreen(UiBuilder& ui, host::Object& parent);

}  // namespace app
