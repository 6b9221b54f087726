#pragma once

#include "ui/VisibilityController.h"

namespace screens {

class PanelsController;

// Base of every full-screen panel. Whether it is shown is the inherited
// `visible` flag; the scene's PanelsController decides which panel that is.
class Panel : public ui::VisibilityController {
    HOST_COMPONENT(Panel)

public:
    Panel() = default;

    // Asks the scene's PanelsController to switch to this panel (animated).
    void Open();
    // Hides this panel alone, animated; no navigation request is made.
    void Close();

private:
    // Looked up in the scene at every use: panels and controllers are made
    // in any order, and a replaced controller is picked up at once.
    PanelsController* GetPanelsController() const;
};

}  // namespace screens
