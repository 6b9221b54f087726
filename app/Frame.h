#pragma once

#include "app/UiBuilder.h"
#include "screens/HeaderText.h"
#include "screens/PanelNavigationButton.h"

namespace app {

// The header band with the scene's single header label.
screens::HeaderText& BuildHeader(UiBuilder& ui, host::Object& canvas);

struct Footer {
    host::Object* object = nullptr;
    screens::PanelNavigationButton* themesButton = nullptr;   // "Thema's"
    screens::PanelNavigationButton* resultsButton = nullptr;  // "Resultaten"
};

// The footer with the two navigation buttons; their targets and activation
// are wired by the scene.
Footer BuildFooter(UiBuilder& ui, host::Object& canvas);

// The area between the header and the footer, where the panels go.
host::Object& BuildBody(UiBuilder& ui, host::Object& canvas);

}  // namespace app
