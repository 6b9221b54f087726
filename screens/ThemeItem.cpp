/*
 * Fills a theme tile and passes its click on to the theme controller. ShowContent keeps the record
 * that OnEnable and HandleClicked use later, so until a theme has been shown the tile reads no
 * share and ignores clicks.
 */
#include "screens/ThemeItem.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "quiz/Mistakes.h"
#include "screens/AppCalendar.h"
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
    nameText->SetColor(host::PaletteColor::ReadableOn(theme->GetColor(), nameOn));
    nameText->SetText(theme->Name.value_or(""));
    ShowMastered();
    // The tile can be filled again, so earlier handlers go before the new one is added; otherwise
    // one click could select the theme more than once.
    button->ClearCodeClickHandlers();
    clicked.Clear();
    clicked += button->OnClick.Subscribe(this, &ThemeItem::HandleClicked);
}

void ThemeItem::OnEnable() {
    Component::OnEnable();
    if (theme != nullptr) ShowMastered();
}

void ThemeItem::ShowMastered() {
    if (!masteredText) return;
    const quiz::MistakesDue counts = quiz::ThemeMistakes(*theme, AppCalendar::CurrentDay());
    // Halves round up: 2 of 3 gives 66.67 + 0.5, cut to 67. A theme without questions gives 0
    // rather than a division by zero.
    const int share =
        counts.questions > 0 ? int(100.0 * counts.mastered / counts.questions + 0.5) : 0;
    masteredText->SetText(std::to_string(share) + "% beheerst");
    masteredText->GetObject().SetActive(counts.mastered > 0);
}

void ThemeItem::HandleClicked() {
    ThemeController* controller = Controller();
    if (theme == nullptr || controller == nullptr) return;
    controller->SelectTheme(*theme);
}

void ThemeItem::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(image, nameText, button, masteredText);
}

}  // namespace screens
