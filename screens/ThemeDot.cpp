/*
 * Shows a theme through one of two images, chosen by whether the quiz controller has that theme
 * open. The choice is made only in ShowContent, so a dot follows a change of open theme when its
 * content is shown again.
 */
#include "screens/ThemeDot.h"

#include "host/scene/RefVisitor.h"
#include "screens/QuizController.h"
#include "screens/ThemeController.h"
#include "ui/ListItemError.h"

namespace screens {

ThemeController* ThemeDot::Controller() const {
    return ThemeController::Instance();
}

void ThemeDot::Initialize(ui::GenericLister<const content::ThemeEntry*>&) {}

void ThemeDot::ShowContent(const content::ThemeEntry* const& shown) {
    if (shown == nullptr) throw ui::ListItemError("no theme to show");
    if (!dot || !ring) throw ui::ListItemError(ToString() + ": dot and ring must both be set");
    theme = shown;
    const ThemeController* controller = Controller();
    const content::ThemeEntry* current = controller && controller->chaptersController
                                             ? controller->chaptersController->openedTheme
                                             : nullptr;
    // Compares addresses, so both pointers must come from the same set of records. Without a
    // controller current is null and, as theme is not, the dot is filled.
    const bool isCurrent = theme == current;
    dot->SetColor(isCurrent ? host::Color::White() : theme->GetColor());
    ring->SetColor(isCurrent ? theme->GetColor() : host::Color::White());
    dot->SetEnabled(!isCurrent);
    ring->SetEnabled(isCurrent);
}

void ThemeDot::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(dot, ring);
}

}  // namespace screens
