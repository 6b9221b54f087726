#pragma once

#include "app/UiBuilder.h"
#include "screens/QuestionController.h"
#include "screens/QuestionPanel.h"

namespace app {

struct QuestionScreen {
    screens::QuestionController* controller = nullptr;  // on an object that stays active
    screens::QuestionPanel* panel = nullptr;
};

// One question at a time: the theme and quiz title, "vraag 1 van 7", the
// theme dots, and in the sliding content area the question, its picture or
// article, and the answer buttons or the answer field, each with "Verder".
QuestionScreen BuildQuestionScreen(UiBuilder& ui, host::Object& parent);

}  // namespace app
