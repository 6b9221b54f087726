#pragma once

#include <vector>

#include "content/DatabaseManager.h"
#include "content/ThemeEntry.h"
#include "host/core/Ref.h"
#include "screens/ThemePanel.h"
#include "ui/Singleton.h"

namespace screens {

class QuizController;

// The scene's theme list: one tile per theme each time it is enabled. The
// Q key clears every stored preference (name and results), without asking.
class ThemeController : public ui::Singleton<ThemeController> {
    HOST_COMPONENT(ThemeController)

public:
    ThemeController() = default;

    // Holds the theme records; not owned (it lives for the whole run).
    const content::DatabaseManager* databaseManager = nullptr;
    host::Ref<QuizController> chaptersController;
    host::Ref<ThemePanel> ThemesPanel;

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
