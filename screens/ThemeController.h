#pragma once

#include <vector>

#include "content/DatabaseManager.h"
#include "content/ThemeEntry.h"
#include "host/core/Ref.h"
#include "screens/ChoicePanel.h"
#include "screens/ThemePanel.h"
#include "ui/Singleton.h"

namespace screens {

class QuizController;

// The scene's theme list: one tile per theme each time it is enabled. The
// Q key (outside a field) asks in the dialog whether to clear every stored
// preference (name and results); only "Ja" clears them.
class ThemeController : public ui::Singleton<ThemeController> {
    HOST_COMPONENT(ThemeController)

public:
    ThemeController() = default;

    // Holds the theme records; not owned (it lives for the whole run).
    const content::DatabaseManager* databaseManager = nullptr;
    host::Ref<QuizController> chaptersController;
    host::Ref<ThemePanel> ThemesPanel;
    host::Ref<ChoicePanel> choicePanel;

    static constexpr const char* CLEAR_QUESTION =
        "Alles wissen?\n\nJe naam en al je resultaten worden verwijderd.";

    // The theme records in the order the database holds them; empty without one.
    std::vector<const content::ThemeEntry*> Themes() const;

    // As a click on the theme's tile.
    void SelectTheme(const content::ThemeEntry& theme);

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace screens
