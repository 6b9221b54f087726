/*
 * Hands the database's theme records to the panel's lister on each enable, and passes a chosen
 * theme on to the chapters controller. Separately, the Q key leads through a dialog to deleting
 * the stored preferences. A reference that is not set is logged and ends that step.
 */
#include "screens/ThemeController.h"

#include "host/core/Log.h"
#include "host/gui/GuiSystem.h"
#include "host/io/PreferenceStore.h"
#include "host/scene/RefVisitor.h"
#include "host/scene/Scene.h"
#include "screens/QuizController.h"

namespace screens {

std::vector<const content::ThemeEntry*> ThemeController::Themes() const {
    if (databaseManager == nullptr) {
        host::Log::Error(ToString() + ": no databaseManager holding the themes");
        return {};
    }
    const auto& themes = databaseManager->ThemeEntries();
    // Copies pointers, not records, so the result is good only as long as the database keeps its
    // records.
    return {themes.begin(), themes.end()};
}

void ThemeController::SelectTheme(const content::ThemeEntry& theme) {
    if (!chaptersController) {
        host::Log::Error(ToString() + ": no chaptersController to open a theme with");
        return;
    }
    chaptersController->OpenThemeChapters(theme);
}

void ThemeController::OnEnable() {
    Singleton::OnEnable();
    if (!ThemesPanel || !ThemesPanel->lister) {
        host::Log::Error(ToString() + ": no ThemesPanel with a lister to list the themes on");
        return;
    }
    ThemesPanel->lister->List(Themes());
}

void ThemeController::Update() {
    Singleton::Update();
    // Tested first, so a missing choicePanel is logged once per key press and not every frame.
    if (!GetScene().Input().WentDown(host::Key::Q)) return;
    // A Q that goes into a field is a letter of the answer or the name.
    if (host::GuiSystem::Of(GetScene()).HasTextFocus()) return;
    if (!choicePanel) {
        host::Log::Error(ToString() + ": no choicePanel to ask before clearing the store");
        return;
    }
    // Whatever the dialog asks now (leaving a quiz) is not replaced.
    if (choicePanel->visible) return;
    // The callback captures nothing, so it does not depend on this controller still existing when
    // the answer comes.
    choicePanel->ShowChoice(CLEAR_QUESTION, [](bool clear) {
        if (clear) host::PreferenceStore::Current().DeleteAll();
    });
}

void ThemeController::VisitRefs(host::RefVisitor& visit) {
    Singleton::VisitRefs(visit);
    visit(chaptersController, ThemesPanel, choicePanel);
}

}  // namespace screens
