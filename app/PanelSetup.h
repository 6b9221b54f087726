#pragma once

#include "host/scene/Object.h"
#include "ui/VisibilityController.h"

namespace app {

// Every full-screen panel and the dialog fade in and out over a canvas
// group, and start hidden: the PanelsController shows the first one.
void PreparePanel(host::Object& object, ui::VisibilityController& panel);

}  // namespace app
