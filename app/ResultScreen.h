#pragma once

#include "app/UiBuilder.h"
#include "screens/ResultPanel.h"

namespace app {

// The result of a finished quiz: its title and the theme dots, a disc in
// the result's colour with the score (and in NORDA the grade word under
// it), the count of right answers beside it, and the explanation.
screens::ResultPanel& BuildResultScreen(UiBuilder& ui, host::Object& parent);

}  // namespace app
