/*
 * Assembles the whole user interface and connects its parts. The screens are built first, each as
 * a child of the body, and return pointers to their panels, controllers and buttons. The wiring
 * then joins these across screens, which is why it waits until all of them exist. The canvas stays
 * inactive until the end, so components wake with their references in place. The scene owns
 * everything built here, and the returned MainScene only points into it. A second function reports
 * the visible panels by name for the runner.
 */
#include "app/MainScene.h"

#include "app/ChapterScreen.h"
#include "app/ChoiceDialog.h"
#include "app/Frame.h"
#include "app/FrameFit.h"
#include "app/HeaderTitles.h"
#include "app/LoginScreen.h"
#include "app/PanelSetup.h"
#include "app/QuestionScreen.h"
#include "app/ResultScreen.h"
#include "app/ResultsOverviewScreen.h"
#include "app/ReviewScreen.h"
#include "app/SettingsScreen.h"
#include "app/Sprites.h"
#include "app/Style.h"
#include "app/ThemeScreen.h"
#include "app/UiBuilder.h"
#include "host/gui/Canvas.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/Image.h"
#include "screens/AndroidBackButtonHook.h"
#include "screens/PanelDependentButtonActivation.h"
#include "screens/PanelNavigationButton.h"
#include "screens/PictureViewer.h"
#include "ui/Looks.h"
#include "ui/WidthCap.h"

namespace app {

namespace {

// The back key leads from `panel` to `target` while `panel` is shown.
screens::AndroidBackButtonHook& AddBackKey(screens::Panel& panel,
                                           screens::PanelsController& controller,
                                           screens::Panel& target) {
    auto& hook = panel.GetObject().AddComponent<screens::AndroidBackButtonHook>();
    hook.controller = &controller;
    hook.panel = &target;
    return hook;
}

// A question's picture full screen, over everything; a tap closes it.
screens::PictureViewer& BuildPictureViewer(UiBuilder& ui, host::Object& canvas) {
    // The viewer sits on the outer object, which stays active; only the overlay below it is
    // switched off. So the viewer component is not disabled along with the picture it shows.
    host::Object& object = ui.Fill(canvas, "PictureViewer");
    auto& viewer = object.AddComponent<screens::PictureViewer>();
    host::Object& overlay = ui.Fill(object, "Overlay");
    overlay.AddComponent<host::Image>().SetColor(style::VIEWER_BACKGROUND);
    viewer.closeButton = &overlay.AddComponent<host::Button>();
    viewer.overlay = &overlay;
    host::Object& picture = ui.Box(overlay, "Picture", {0, 0});
    viewer.picture = &picture.AddComponent<host::Image>();
    // The picture takes no taps itself, so a tap on it reaches the overlay's button as a tap
    // beside it does.
    viewer.picture->SetRaycastTarget(false);
    overlay.SetActive(false);
    return viewer;
}

// A footer button is switched off while its own screen is shown.
void DisableOn(screens::PanelNavigationButton& button, screens::PanelsController& controller,
               screens::Panel& panel) {
    auto& activation = button.GetObject().AddComponent<screens::PanelDependentButtonActivation>();
    activation.controller = &controller;
    activation.panels = {&panel};
    // False turns the list round: the panel named is where the button is off, not where it is on.
    activation.inclusiveActivation = false;
}

}  // namespace

MainScene BuildMainScene(host::Scene& scene, const content::DatabaseManager& database) {
    // The sprites live as long as the images that share them.
    const Sprites sprites = Sprites::Make();
    UiBuilder ui(scene, sprites);
    MainScene parts;
    // The app's texts and its content are Dutch, but for the options of a
    // theme in another language (content::ThemeLanguage).
    host::GuiSystem::Of(scene).SetHyphenation(std::make_shared<host::Hyphenation>(), "nl");

    // Built inactive and woken as a whole once every reference is set.
    host::Object& canvas = scene.CreateObject("Canvas");
    canvas.SetActive(false);
    canvas.AddComponent<host::Canvas>();
    parts.canvas = &canvas;
    parts.panels = &canvas.AddComponent<screens::PanelsController>();
    ui.Fill(canvas, "Background").AddComponent<host::Image>().SetColor(style::BACKGROUND);

    // The app stands in one column: the whole width of the screen, up to a
    // width that still reads well, centred beyond that. Screens split into
    // two sides where the column is wide enough (SplitLayoutGroup).
    host::Object& column = ui.Box(canvas, "Column", {style::REFERENCE_WIDTH, 0});
    // Both anchors lie on the centre line and run from bottom to top, so the zero height given
    // above means the full height of the canvas, while the width is a size of its own that
    // WidthCap can adjust.
    column.Transform().SetAnchors({0.5f, 0}, {0.5f, 1});
    column.AddComponent<ui::WidthCap>().maxWidth = style::MAX_COLUMN_WIDTH;

    host::Object& body = BuildBody(ui, column);
    const LoginScreen login = BuildLoginScreen(ui, body);
    const ThemeScreen themes = BuildThemeScreen(ui, body);
    const ChapterScreen chapters = BuildChapterScreen(ui, body);

    const QuestionScreen questions = BuildQuestionScreen(ui, body);
    parts.questions = questions.controller;
    parts.questionPanel = questions.panel;
    parts.resultPanel = &BuildResultScreen(ui, body);
    const ReviewScreen review = BuildReviewScreen(ui, body);
    const ResultsOverviewScreen overview = BuildResultsOverviewScreen(ui, body);
    const SettingsScreen settings = BuildSettingsScreen(ui, body);
    parts.settings = settings.controller;
    // The callbacks hold the scene by reference, which is sound because the controller that keeps
    // them is itself part of that scene. Speech and the system's preference are looked up at each
    // call, not stored here, so a later change is seen.
    settings.controller->canReadAloud = [&scene] {
        return host::GuiSystem::Of(scene).GetSpeech() != nullptr;
    };
    settings.controller->applyDarkTheme = [&scene](bool dark) {
        host::GuiSystem& gui = host::GuiSystem::Of(scene);
        gui.SetPalette(ui::PaletteOf(dark));
        gui.Keyboard().ringColor = ui::ByRole(ui::Role::FocusRing);
    };
    settings.controller->systemPrefersDark = [&scene] {
        return host::GuiSystem::Of(scene).SystemPrefersDark();
    };
    parts.settingsPanel = settings.panel;
    parts.resultsOverviewPanel = overview.panel;

    parts.header = &BuildHeader(ui, column);
    const Footer footer = BuildFooter(ui, column);
    // Added once header, body and footer all exist. It sits on the column because it compares the
    // column's own height with the short-screen limit.
    auto& frame = column.AddComponent<FrameFit>();
    frame.header = &parts.header->Transform();
    frame.body = &body.Transform();
    frame.footer = &footer.object->Transform();
    // Dialog and viewer are children of the canvas, made after the column, so they cover the
    // header and footer as well as the body. The viewer comes last and lies over the dialog too.
    parts.dialog = &BuildChoiceDialog(ui, canvas);
    screens::PictureViewer& viewer = BuildPictureViewer(ui, canvas);

    parts.loginPanel = login.panel;
    parts.login = login.controller;
    parts.themes = themes.controller;
    parts.themePanel = themes.panel;
    parts.quizzes = chapters.controller;
    parts.chapterPanel = chapters.panel;
    parts.footer = footer.object;

    // Wiring.
    screens::PanelsController& panels = *parts.panels;
    // Every screen built into the body is listed here. The controller starts on the login panel,
    // set just below.
    panels.panels = std::vector<host::Ref<screens::Panel>>{
        login.panel,         themes.panel,      chapters.panel,
        parts.questionPanel, parts.resultPanel, parts.resultsOverviewPanel,
        review.panel,        settings.panel};
    panels.initialPanel = login.panel;

    login.panel->footer = footer.object;
    login.startButton->controller = &panels;
    login.startButton->panel = themes.panel;

    // The database is kept by address, so it must outlive the scene. AppSession sees to that by
    // declaring it before the scene, which is therefore destroyed first.
    themes.controller->databaseManager = &database;
    themes.controller->chaptersController = chapters.controller;
    themes.controller->ThemesPanel = themes.panel;
    themes.controller->choicePanel = parts.dialog;

    // The chapter and question controllers point at each other, here and further down, so neither
    // could be completed while its own screen was being built.
    chapters.controller->questionsController = parts.questions;
    chapters.controller->resultPanel = parts.resultPanel;
    chapters.controller->reviewPanel = review.panel;
    parts.resultPanel->reviewButton->AddPersistentClick(*chapters.controller,
                                                        &screens::QuizController::OpenReview);
    parts.resultPanel->retryButton->AddPersistentClick(*chapters.controller,
                                                       &screens::QuizController::RestartQuiz);
    // The handler holds a Ref instead of a bare pointer and tests it, so a click after the result
    // panel has gone does nothing.
    review.backButton->AddPersistentClick(
        [result = host::Ref<screens::ResultPanel>(parts.resultPanel)] {
            if (result) result->Open();
        });
    chapters.practiceTestButton->AddPersistentClick(*chapters.controller,
                                                    &screens::QuizController::StartThemeQuiz);

    questions.controller->quizController = chapters.controller;
    questions.controller->panelsController = &panels;
    questions.controller->choicePanel = parts.dialog;

    overview.controller->themeController = themes.controller;
    overview.controller->chaptersController = chapters.controller;

    footer.themesButton->controller = &panels;
    footer.themesButton->panel = themes.panel;
    footer.resultsButton->controller = &panels;
    footer.resultsButton->panel = parts.resultsOverviewPanel;
    // Each footer button now carries two components on one object: one that navigates to its
    // panel, and one that switches it off while that panel is shown.
    DisableOn(*footer.themesButton, panels, *themes.panel);
    DisableOn(*footer.resultsButton, panels, *parts.resultsOverviewPanel);

    auto& openSettings =
        themes.settingsButton->GetObject().AddComponent<screens::PanelNavigationButton>();
    openSettings.controller = &panels;
    openSettings.panel = settings.panel;
    // Back leads to the themes from the settings, chapters, result and overview panels, from a
    // review to its result, and from a question to the chapters. The login and theme panels get no
    // hook here.
    AddBackKey(*settings.panel, panels, *themes.panel);
    AddBackKey(*chapters.panel, panels, *themes.panel);
    AddBackKey(*parts.resultPanel, panels, *themes.panel);
    AddBackKey(*parts.resultsOverviewPanel, panels, *themes.panel);
    AddBackKey(*review.panel, panels, *parts.resultPanel);
    // The question panel's hook is also handed to the viewer, which opens over that same panel.
    viewer.backHook = &AddBackKey(*parts.questionPanel, panels, *chapters.panel);
    viewer.source = parts.questionPanel->imageContainer;
    viewer.openButton = parts.questionPanel->imageContainer->GetComponent<host::Button>();

    auto& titles = canvas.AddComponent<HeaderTitles>();
    titles.controller = &panels;
    titles.header = parts.header;
    // These are the same eight panels as in the controller's list, so a new screen needs an entry
    // in both.
    titles.titles = {{login.panel, "Welkom"},
                     {themes.panel, "Kies een thema"},
                     {chapters.panel, "Kies een hoofdstuk"},
                     {parts.questionPanel, "Oefenen"},
                     {parts.resultPanel, "Je resultaat"},
                     {parts.resultsOverviewPanel, "Al je resultaten"},
                     {review.panel, "Je antwoorden"},
                     {settings.panel, "Instellingen"}};

    canvas.SetActive(true);
    return parts;
}

std::vector<std::string> VisiblePanelNames(host::Scene& scene) {
    std::vector<std::string> names;
    // The scene can have several roots, so each one is searched. The panel's own flag decides, not
    // whether its object is active; the result follows root order and is empty when no panel is
    // visible.
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        for (const screens::Panel* panel :
             scene.Root(i).GetComponentsInChildren<screens::Panel>(true))
            if (panel->visible) names.push_back(panel->GetObject().Name());
    return names;
}

}  // namespace app
