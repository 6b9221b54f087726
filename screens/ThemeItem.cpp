/*
 * Fills a theme tile and routes its click: the button calls HandleClicked, which hands the stored
 * record to the scene's ThemeController.
 */
#include "screens/ThemeItem.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "screens/QuizController.h"
#include "screens/ThemeController.h"
#include "ui/ListItemError.h"

namespace screens {

ThemeController* ThemeItem::Controller() const {
    return ThemeController::Instance();
}

void ThemeItem::Initialize(ui::GenericLister<const content::ThemeEntry*>&) {}

void ThemeItem::ShowContent(const content::ThemeEntry* const& shown) {
    if (shown == nullptr) throw ui::ListItemError("no theme to show");
    if (!image || !nameText || !button)
        throw ui::ListItemError(ToString() + ": image, nameText and button must all be set");
    theme = shown;
    image->SetColor(theme->GetColor());
    nameText->SetColor(theme->GetColor());
    // A theme without a name clears the text, so a reused tile does not keep the previous name.
    nameText->SetText(theme->Name.value_or(""));
    // Earlier handlers go first: a tile filled twice would otherwise select its theme twice per
    // click.
    button->ClearCodeClickHandlers();
    clicked.Clear();
    clicked += button->OnClick.Subscribe(this, &ThemeItem::HandleClicked);
}

void ThemeItem::HandleClicked() {
    ThemeController* controller = Controller();
    // A click before any theme is shown, or without a controller, does nothing.
    if (theme == nullptr || controller == nullptr) return;
    controller->SelectTheme(*theme);
}

void ThemeItem::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(image, nameText, button);
}

}  // namespace screens
