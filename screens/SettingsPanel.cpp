/*
 * Hands the four buttons to the visitor, after the base panel's own references.
 */
#include "screens/SettingsPanel.h"

#include "host/scene/RefVisitor.h"

namespace screens {

void SettingsPanel::VisitRefs(host::RefVisitor& visit) {
    Panel::VisitRefs(visit);
    visit(textSizeButton, autoContinueButton, readAloudButton, darkThemeButton);
}

}  // namespace screens
