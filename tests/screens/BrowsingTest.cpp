/*
 * Drives the browsing screens of a quiz app in a scene built by the shared fixture. A test loads a
 * small text database, builds the scene, then clicks tiles, opens themes or presses a key, and
 * reads back texts, colours and lists of tiles. Loading has to come before BuildScene, because the
 * theme panel fills its tiles as the scene starts. The widgets are reached through the fixture's
 * raw pointers, which are good until the scene is destroyed at tear-down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrowsingWorld.h"
#include "quiz/ThemeQuizzes.h"

using host::Color;

namespace {

using Browsing = BrowsingWorld;

std::vector<std::string> Names(const std::vector<screens::ThemeItem*>& tiles) {
    std::vector<std::string> names;
    for (const auto* tile : tiles) names.push_back(tile->nameText->GetText());
    return names;
}

// For each dot: "ring" or "dot", by which image is enabled.
std::vector<std::string> Marks(const std::vector<screens::ThemeDot*>& dots) {
    // A dot with both images on or both off gets a mark that no expectation uses, so a
    // half-switched dot fails the comparison.
    std::vector<std::string> marks;
    for (const auto* d : dots)
        marks.push_back(d->ring->Enabled() && !d->dot->Enabled()   ? "ring"
                        : d->dot->Enabled() && !d->ring->Enabled() ? "dot"
                                                                   : "both or none");
    return marks;
}

}  // namespace

TEST_F(Browsing, ThemePanelListsEveryThemeOnceInRecordOrderAndReusesTilesOnEnable) {
    // Sorting would show: by id the tiles would be Biologie, Engels, Wiskunde, and by the last
    // column Biologie, Wiskunde, Engels.
    Load("3,Wiskunde,#00ff00,2\n1,Biologie,#336699,1\n2,Engels,#aa0000,3\n", "", "");
    BuildScene();
    auto tiles = Items<screens::ThemeItem>(*themePanel->lister);
    EXPECT_EQ(Names(tiles), (std::vector<std::string>{"Wiskunde", "Biologie", "Engels"}))
        << "the table order, not the Order column";
    // Theme takes a position in the table, not an id: with the default data Theme(0) is the row
    // with id 1.
    EXPECT_EQ(tiles[1]->image->GetColor(), Theme(1).GetColor());
    EXPECT_EQ(tiles[1]->nameText->GetColor(), Theme(1).GetColor());

    themes->GetObject().SetActive(false);
    themes->GetObject().SetActive(true);
    // Compares the tile pointers themselves, so tiles that were destroyed and made again with the
    // same texts would fail here.
    EXPECT_EQ(Items<screens::ThemeItem>(*themePanel->lister), tiles);
    EXPECT_EQ(Names(tiles), (std::vector<std::string>{"Wiskunde", "Biologie", "Engels"}));
}

TEST_F(Browsing, ThemeTileOpensItsChaptersWithTitleNumbersColoursAndDots) {
    LoadDefault();
    BuildScene();
    int changes = 0;
    // Subscribed after BuildScene, so the change raised for the initial panel is not counted. A
    // click handler bound twice by the second listing would bring the count to 2.
    panels->PanelChanged.Add([&] { ++changes; });
    // Listed a second time: the tile must still open its theme only once.
    themes->GetObject().SetActive(false);
    themes->GetObject().SetActive(true);
    Items<screens::ThemeItem>(*themePanel->lister)[0]->button->Click();

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(quizzes->openedTheme, &Theme(0));
    EXPECT_EQ(panels->GetActivePanel(), chapterPanel);
    EXPECT_EQ(chapterPanel->themeTitle->GetText(), "Biologie");
    std::vector<std::string> names, numbers;
    for (const auto* tile : Items<screens::QuizItem>(*chapterPanel->lister)) {
        names.push_back(tile->nameText->GetText());
        numbers.push_back(tile->numberText->GetText());
        EXPECT_EQ(tile->image->GetColor(), Theme(0).GetColor());
        EXPECT_EQ(tile->outline->EffectColor(), Theme(0).GetColor());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Cellen", "Planten", "Leeg"}))
        << "chapter quizzes only, no practice test";
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(accentImage->GetColor(), Theme(0).GetColor()) << "a hidden colourer is reached";

    auto dots = Items<screens::ThemeDot>(*chapterPanel->themeNavLister);
    // The open theme is marked by its ring and the other one by a filled dot. The enabled image
    // carries the theme's colour and the disabled one is white.
    EXPECT_EQ(Marks(dots), (std::vector<std::string>{"ring", "dot"}));
    EXPECT_EQ(dots[0]->ring->GetColor(), Theme(0).GetColor());
    EXPECT_EQ(dots[0]->dot->GetColor(), Color::White());
    EXPECT_EQ(dots[1]->dot->GetColor(), Theme(1).GetColor());
    EXPECT_EQ(dots[1]->ring->GetColor(), Color::White());

    themes->SelectTheme(Theme(1));
    // These are the dots fetched before the switch, so the existing objects have to be marked anew
    // in place.
    EXPECT_EQ(Marks(dots), (std::vector<std::string>{"dot", "ring"}));
    EXPECT_EQ(chapterPanel->themeTitle->GetText(), "Geschiedenis");
    // Rome is the one chapter of this theme, so the list has to shrink from three tiles to one.
    EXPECT_EQ(Items<screens::QuizItem>(*chapterPanel->lister).size(), 1u);
}

TEST_F(Browsing, BeforeAnyThemeIsOpenEveryDotIsFilled) {
    LoadDefault();
    BuildScene();
    // Lists the dots directly instead of opening a theme, so there is no open theme for a dot to
    // match.
    chapterPanel->themeNavLister->List(themes->Themes());
    auto dots = Items<screens::ThemeDot>(*chapterPanel->themeNavLister);
    EXPECT_EQ(Marks(dots), (std::vector<std::string>{"dot", "dot"}));
    EXPECT_EQ(dots[1]->dot->GetColor(), Theme(1).GetColor());
}

TEST_F(Browsing, PracticeTestTileHasNoNumberAndTheOefentoetsName) {
    LoadDefault();
    BuildScene();
    // Passing true adds the practice test behind the chapter quizzes: Rome becomes tile 0 and the
    // practice test tile 1.
    chapterPanel->lister->List(quiz::GetQuizzes(Theme(1), true));
    auto tiles = Items<screens::QuizItem>(*chapterPanel->lister);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[1]->nameText->GetText(), "Oefentoets Geschiedenis");
    EXPECT_EQ(tiles[1]->numberText->GetText(), "");
    EXPECT_EQ(tiles[0]->numberText->GetText(), "1");
}

TEST_F(Browsing, ReopeningAThemeListsNewQuizzes) {
    LoadDefault();
    BuildScene();
    quizzes->OpenThemeChapters(Theme(0));
    // The quiz is taken out of the tile because reopening puts another one there. It must stay
    // usable after that, since its id is read at the end.
    auto first = Items<screens::QuizItem>(*chapterPanel->lister)[0]->quiz;
    quizzes->OpenThemeChapters(Theme(0));
    auto second = Items<screens::QuizItem>(*chapterPanel->lister)[0]->quiz;
    EXPECT_NE(first, second);
    EXPECT_EQ(first->QuizID(), second->QuizID());
}

TEST_F(Browsing, QuizTileStartsItsQuiz) {
    LoadDefault();
    BuildScene();
    quizzes->OpenThemeChapters(Theme(0));
    auto* tile = Items<screens::QuizItem>(*chapterPanel->lister)[1];
    tile->button->Click();
    EXPECT_EQ(quizzes->quiz, tile->quiz);
    ASSERT_EQ(questions->opened.size(), 1u);
    // Tile 1 is Planten, whose single question has the id 200 in the default data.
    EXPECT_EQ(questions->opened[0].question->QuestionID, 200);
}

TEST_F(Browsing, QKeyAsksBeforeEmptyingTheWholeStore) {
    LoadDefault();
    BuildScene();
    Store().SetString("PlayerName", "Anna");
    Store().SetString("chapter_10_result", R"({"totalQuestions":7,"correctAnswers":5})");
    // A copy of the values, so later changes to the store cannot alter what they are compared
    // with.
    const auto before = Store().Values();
    const auto pressQ = [&] {
        scene->Input().PressKey(host::Key::Q);
        // One frame sees the key held down. The 30 frames after the release give the dialog time
        // to finish its animation before a button is clicked.
        scene->RunFrame();
        scene->Input().ReleaseKey(host::Key::Q);
        scene->RunFrames(30);
    };

    pressQ();
    ASSERT_TRUE(dialog->visible);
    EXPECT_EQ(dialog->choiceText->GetText(),
              "Alles wissen?\n\nJe naam en al je resultaten worden verwijderd.");
    EXPECT_EQ(Store().Values(), before) << "nothing goes before the answer";
    dialog->noButton->Click();
    scene->RunFrames(30);
    EXPECT_FALSE(dialog->visible);
    EXPECT_EQ(Store().Values(), before) << "Nee keeps everything";

    pressQ();
    dialog->yesButton->Click();
    EXPECT_TRUE(Store().Values().empty()) << "Ja clears the name and every result";
}

TEST_F(Browsing, QKeyLeavesAnOpenQuestionOfTheDialogAlone) {
    LoadDefault();
    BuildScene();
    Store().SetString("PlayerName", "Anna");
    bool answered = false;
    // The dialog is already waiting with a callback of its own. If Q replaced it, the click on yes
    // would empty the store and leave answered false.
    dialog->ShowChoice("Een andere vraag", [&](bool) { answered = true; });
    scene->RunFrames(30);
    scene->Input().PressKey(host::Key::Q);
    scene->RunFrame();
    EXPECT_EQ(dialog->choiceText->GetText(), "Een andere vraag");
    dialog->yesButton->Click();
    EXPECT_TRUE(answered);
    EXPECT_EQ(Store().GetString("PlayerName", ""), "Anna");
}
