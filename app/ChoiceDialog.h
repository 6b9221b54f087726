#pragma once

#include "app/UiBuilder.h"
#include "screens/ChoicePanel.h"

namespace app {

// The yes-or-no dialog over everything else: a dimmed screen that catches
// every tap, with a card holding the question, "Nee" and "Ja".
screens::ChoicePanel& BuildChoiceDialog(UiBuilder& ui, host::Object& parent);

}  // namespace app
