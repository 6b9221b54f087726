#include "app/PanelSetup.h"

#include "app/Style.h"
#include "host/gui/CanvasGroup.h"

namespace app {

void PreparePanel(host::Object& object, ui::VisibilityController& panel) {
    if (object.GetComponent<host::CanvasGroup>() == nullptr)
        object.AddComponent<host::CanvasGroup>();
    panel.mode = ui::AppearMode::Alpha;
    panel.tweenDuration = style::PANEL_FADE_SECONDS;
    // A second tap of a double tap must not act on the panel it opened.
    panel.blockInputWhileAnimating = true;
    object.SetActive(false);
}

}  // namespace app
