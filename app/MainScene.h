#pragma once

#include <string>
#include <vector>

#include "content/DatabaseManager.h"
#include "host/scene/Scene.h"
#include "screens/ChapterPanel.h"
#include "screens/ChoicePanel.h"
#include "screens/HeaderText.h"
#include "screens/LoginController.h"
#include "screens/LoginPanel.h"
#include "screens/PanelsController.h"
#include "screens/QuestionController.h"
#include "screens/QuestionPanel.h"
#include "screens/QuizController.h"
#include "screens/ResultPanel.h"
#include "screens/ResultsOverviewPanel.h"
#include "screens/SettingsController.h"
#include "screens/SettingsPanel.h"
#include "screens/ThemeController.h"
#include "screens/ThemePanel.h"

namespace app {

// The parts of the built scene that runs, tests and benchmarks reach for.
// Everything here belongs to the scene.
struct MainScene {
    host::Object* canvas = nullptr;
    screens::PanelsController* panels = nullptr;
    screens::HeaderText* header = nullptr;
    host::Object* footer = nullptr;
    screens::LoginPanel* loginPanel = nullptr;
    screens::LoginController* login = nullptr;
    screens::ThemeController* themes = nullptr;
    screens::ThemePanel* themePanel = nullptr;
    screens::QuizController* quizzes = nullptr;
    screens::ChapterPanel* chapterPanel = nullptr;
    screens::QuestionController* questions = nullptr;
    screens::QuestionPanel* questionPanel = nullptr;
    screens::ResultPanel* resultPanel = nullptr;
    screens::ResultsOverviewPanel* resultsOverviewPanel = nullptr;
    screens::ChoicePanel* dialog = nullptr;
    screens::SettingsController* settings = nullptr;
    screens::SettingsPanel* settingsPanel = nullptr;
};

// Builds the app's single scene on a portrait canvas and starts it: every
// panel hidden, the login screen shown (it passes on by itself when a name
// is stored). `database` has loaded its tables and outlives the scene.
MainScene BuildMainScene(host::Scene& scene, const content::DatabaseManager& database);

// The object names of every panel whose visible flag is set, in scene
// order, the dialog included (the driver's dump).
std::vector<std::string> VisiblePanelNames(host::Scene& scene);

}  // namespace app
