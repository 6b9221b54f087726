/*
 * Builds a small browsing scene for screen tests and gives them direct pointers to its parts.
 * BuildScene creates the canvas inactive, adds the components, wires their references, then
 * activates the canvas and runs one frame, so the components are enabled with their wiring
 * complete. A derived fixture varies the scene by overriding AddQuestionScreen, where it can also
 * supply its own dialog and further panels before the panel list is put together. The fake
 * question screen keeps the requests it accepts, and a test raises the outcome of a question
 * itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/gui/Button.h"
#include "host/gui/Image.h"
#include "host/gui/Label.h"
#include "host/gui/Outline.h"
#include "host/gui/Text.h"
#include "host/scene/Scene.h"
#include "screens/ChapterPanel.h"
#include "screens/ChoicePanel.h"
#include "screens/DynamicColorer.h"
#include "screens/PanelsController.h"
#include "screens/QuestionController.h"
#include "screens/QuizController.h"
#include "screens/QuizItem.h"
#include "screens/ResultPanel.h"
#include "screens/ThemeController.h"
#include "screens/ThemeDot.h"
#include "screens/ThemeItem.h"
#include "screens/ThemePanel.h"
#include "tests/support/EditionFixture.h"

// Stands in for the question screen: records what it is asked to open and
// raises outcomes when the test says so.
class FakeQuestions : public screens::QuestionController {
    HOST_COMPONENT(FakeQuestions)

public:
    struct Opened {
        // Points at the caller's entry instead of a copy, so a record can be read only while that
        // entry lives.
        const content::QuestionEntry* question;
        int index;
        int total;
    };
    std::vector<Opened> opened;
    // While false, requests are refused and leave no record, which lets a test play a question
    // that cannot be opened.
    bool canOpen = true;

    bool OpenQuestion(const content::QuestionEntry& question, int index, int total) override {
        if (!canOpen) return false;
        opened.push_back({&question, index, total});
        return true;
    }
    // Passes the outcome on through the base class, to whatever listens there. The two flags are
    // separate, so (false, false) is an unanswered question and (true, false) a wrong answer.
    void Finish(bool answered, bool correct) {
        RaiseQuestionFinished(quiz::QuestionResult(answered, correct));
    }
    // Keeps the order of opening and any repeats, so a test can compare a whole run with one list.
    std::vector<int> OpenedIDs() const {
        std::vector<int> ids;
        for (const Opened& o : opened) ids.push_back(o.question->QuestionID);
        return ids;
    }
};

// The edition fixture (NORDA, 7 questions per chapter quiz, an in-memory
// store), a small database and the browsing screens wired as the app wires them:
//
//   Canvas          PanelsController: ThemePanel, ChapterPanel, ResultPanel
//     Themes        ThemeController
//       ThemePanel  ThemePanel; Tiles: ThemeLister of ThemeItem tiles
//     Quizzes       QuizController (questionsController: Questions)
//       ChapterPanel  Title, Quizzes: QuizLister of QuizItem tiles,
//                     Dots: ThemeLister of ThemeDot, Accent: a ThemeColor colourer
//     ResultPanel   Title, Score, Word, Count (texts), Explanation (a rich-text
//                   label), Dots: ThemeLister of ThemeDot
//     Questions     FakeQuestions (AddQuestionScreen may build another screen)
class BrowsingWorld : public testsupport::EditionFixture {
protected:
    // The scene's components hold pointers into the base fixture, such as the database, so the
    // scene is destroyed before the base fixture clears its own state.
    void TearDown() override {
        scene.reset();
        EditionFixture::TearDown();
    }

    // Themes 1 Biologie (#336699; chapters 10 Cellen: 7 questions, 11 Planten: 1,
    // 12 Leeg: none) and 2 Geschiedenis (#aa0000; chapter 20 Rome: 30 questions).
    void LoadDefault() {
        // Questions takes a chapter id, a starting question id and a count, so Questions(11, 200,
        // 1) gives Planten its single question 200.
        Load("1,Biologie,#336699,1\n2,Geschiedenis,#aa0000,2\n",
             "10,Cellen,1,1\n11,Planten,1,2\n12,Leeg,1,3\n20,Rome,2,1\n",
             Questions(10, 100, 7) + Questions(11, 200, 1) + Questions(20, 300, 30));
    }

    // Builds and starts the scene; the theme panel is shown first.
    void BuildScene() {
        scene = std::make_unique<host::Scene>();
        host::Object& canvas = scene->CreateObject("Canvas");
        // Switched off before the first component is added. Under an active canvas the components
        // would be enabled while their references are still null.
        canvas.SetActive(false);
        panels = &canvas.AddComponent<screens::PanelsController>();

        host::Object& themesObject = canvas.CreateChild("Themes");
        themes = &themesObject.AddComponent<screens::ThemeController>();
        // The panels start hidden; the controller shows the initial one when the canvas is
        // activated.
        host::Object& themePanelObject = Hidden(themesObject.CreateChild("ThemePanel"));
        themePanel = &themePanelObject.AddComponent<screens::ThemePanel>();
        themePanel->lister = &AddThemeTiles(themePanelObject.CreateChild("Tiles"));

        host::Object& quizzesObject = canvas.CreateChild("Quizzes");
        quizzes = &quizzesObject.AddComponent<screens::QuizController>();
        host::Object& chapterObject = Hidden(quizzesObject.CreateChild("ChapterPanel"));
        chapterPanel = &chapterObject.AddComponent<screens::ChapterPanel>();
        chapterPanel->themeTitle = &chapterObject.CreateChild("Title").AddComponent<host::Text>();
        chapterPanel->lister = &AddQuizTiles(chapterObject.CreateChild("Quizzes"));
        chapterPanel->themeNavLister = &AddDots(chapterObject.CreateChild("Dots"));
        // Stays inactive so that a test can check that colouring reaches hidden children as well.
        // The colour name of its colourer is left at the default.
        host::Object& accent = Hidden(chapterObject.CreateChild("Accent"));
        accentImage = &accent.AddComponent<host::Image>();
        accent.AddComponent<screens::DynamicColorer>().graphic = accentImage;

        host::Object& resultObject = Hidden(canvas.CreateChild("ResultPanel"));
        resultPanel = &resultObject.AddComponent<screens::ResultPanel>();
        resultPanel->chapterTitleText = &AddText(resultObject, "Title");
        resultPanel->scoreText = &AddText(resultObject, "Score");
        resultPanel->scoreFlavourText = &AddText(resultObject, "Word");
        resultPanel->correctOutOfTotalText = &AddText(resultObject, "Count");
        resultPanel->explanationText =
            &resultObject.CreateChild("Explanation").AddComponent<host::Label>();
        resultPanel->themeNavLister = &AddDots(resultObject.CreateChild("Dots"));
        // Runs before the dialog check and the panel list below, so that a dialog or extra panels
        // set by an override are picked up there.
        AddQuestionScreen(canvas);
        // A dialog supplied by an override is kept. The one built here is not added to the panel
        // list, so switching panels does not hide it.
        if (dialog == nullptr) {
            host::Object& dialogObject = Hidden(canvas.CreateChild("ChoicePanel"));
            dialog = &dialogObject.AddComponent<screens::ChoicePanel>();
            dialog->choiceText = &AddText(dialogObject, "Text");
            dialog->yesButton = &dialogObject.CreateChild("Yes").AddComponent<host::Button>();
            dialog->noButton = &dialogObject.CreateChild("No").AddComponent<host::Button>();
        }

        themes->databaseManager = &db;
        themes->choicePanel = dialog;
        // This link and the next ones form the path of a click: the theme controller opens
        // chapters through the quiz controller, which asks the question controller for its
        // questions and has the result panel to show at the end.
        themes->chaptersController = quizzes;
        themes->ThemesPanel = themePanel;
        quizzes->questionsController = questionController;
        quizzes->resultPanel = resultPanel;
        // The order counts, because the controller reports the first visible panel of this list as
        // the active one.
        std::vector<host::Ref<screens::Panel>> listed{themePanel, chapterPanel, resultPanel};
        listed.insert(listed.end(), extraPanels.begin(), extraPanels.end());
        panels->panels = listed;
        panels->initialPanel = themePanel;
        // Comes after all wiring, since this is what enables the components. The frame that
        // follows lets start-up work finish before a test looks at the scene.
        canvas.SetActive(true);
        scene->RunFrame();
    }

    // The question screen; by default a fake that records what it is asked.
    virtual void AddQuestionScreen(host::Object& canvas) {
        // An override has to set questionController as well, because BuildScene hands that pointer
        // to the quiz controller.
        questions = &canvas.CreateChild("Questions").AddComponent<FakeQuestions>();
        questionController = questions;
    }

    static host::Text& AddText(host::Object& parent, std::string name) {
        return parent.CreateChild(std::move(name)).AddComponent<host::Text>();
    }

    // Returns its argument, so a new child can be switched off in the same expression that creates
    // it, before a component is added.
    static host::Object& Hidden(host::Object& o) {
        o.SetActive(false);
        return o;
    }

    // The lister is handed no reference to the tile, only the list object that contains it. The
    // tile is therefore complete, with its widgets wired, before the lister is added.
    screens::ThemeLister& AddThemeTiles(host::Object& list) {
        host::Object& tile = list.CreateChild("Tile");
        auto& item = tile.AddComponent<screens::ThemeItem>();
        item.image = &tile.AddComponent<host::Image>();
        item.button = &tile.AddComponent<host::Button>();
        item.nameText = &tile.CreateChild("Name").AddComponent<host::Text>();
        return list.AddComponent<screens::ThemeLister>();
    }

    // Built like a theme tile, with an outline and a number text added. The number text exists for
    // a practice test too, where it is left empty.
    screens::QuizLister& AddQuizTiles(host::Object& list) {
        host::Object& tile = list.CreateChild("Tile");
        auto& item = tile.AddComponent<screens::QuizItem>();
        item.image = &tile.AddComponent<host::Image>();
        item.button = &tile.AddComponent<host::Button>();
        item.outline = &tile.AddComponent<host::Outline>();
        item.nameText = &tile.CreateChild("Name").AddComponent<host::Text>();
        item.numberText = &tile.CreateChild("Number").AddComponent<host::Text>();
        return list.AddComponent<screens::QuizLister>();
    }

    // Uses the same lister type as the theme tiles, so one list of themes can fill either; the
    // component on the child decides what an item looks like. Both images are present and a dot
    // shows one by enabling it.
    screens::ThemeLister& AddDots(host::Object& list) {
        host::Object& tile = list.CreateChild("Dot");
        auto& dot = tile.AddComponent<screens::ThemeDot>();
        dot.dot = &tile.CreateChild("Filled").AddComponent<host::Image>();
        dot.ring = &tile.CreateChild("Ring").AddComponent<host::Image>();
        return list.AddComponent<screens::ThemeLister>();
    }

    // The caller names the item type, because a ThemeLister may hold tiles or dots. Empty entries
    // are skipped, so the result can be shorter than lister.items and its positions count the
    // filled entries.
    template <class Item>
    static std::vector<Item*> Items(const ui::Lister& lister) {
        std::vector<Item*> out;
        for (const auto& item : lister.items)
            if (item) out.push_back(item->GetComponent<Item>());
        return out;
    }

    // Owns the objects behind the pointers below, which dangle once TearDown has reset it.
    std::unique_ptr<host::Scene> scene;
    screens::PanelsController* panels = nullptr;
    screens::ThemeController* themes = nullptr;
    screens::ThemePanel* themePanel = nullptr;
    screens::QuizController* quizzes = nullptr;
    screens::ChapterPanel* chapterPanel = nullptr;
    host::Image* accentImage = nullptr;
    screens::ResultPanel* resultPanel = nullptr;
    // The yes-or-no dialog; the question world builds its own.
    screens::ChoicePanel* dialog = nullptr;
    // Stays null when an override builds another question screen; questionController is the
    // pointer that gets wired.
    FakeQuestions* questions = nullptr;
    screens::QuestionController* questionController = nullptr;
    // Listed after the three panels above.
    std::vector<host::Ref<screens::Panel>> extraPanels;
};
