/*
 * Checks how stored quiz results are presented: on the result panel after a quiz, and in an
 * overview of foldable theme tiles that each hold a list of quiz tiles. The fixture adds the
 * overview and the colourers while the base class builds the scene, so their pointers are null
 * until BuildScene has run. Results are written through a quiz object and read back by the
 * screens, which show grades or percentages depending on the edition. Tests of the overview
 * therefore store their results, and choose the edition, before they open it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BrowsingWorld.h"
#include "host/core/Log.h"
#include "quiz/ThemeQuizzes.h"
#include "screens/QuizResultItem.h"
#include "screens/ResultsOverviewPanel.h"
#include "screens/ResultsOverviewPanelController.h"
#include "screens/ThemeResultItem.h"
#include "ui/VisibilityController.h"

using ColorName = screens::DynamicColorer::ColorName;

namespace {

// The browsing world with a results overview (controller on the panel's own
// object) and colourers of every kind on the result panel:
//
//   ResultsOverviewPanel  ResultsOverviewPanel, ResultsOverviewPanelController
//     Themes              ThemeLister; Tile: ThemeResultItem with Name, Score,
//                         Arrow, a ThemeColor and a SecondaryThemeColor
//                         colourer, Chapters (a VisibilityController) holding
//       Quizzes           QuizLister; Tile: QuizResultItem with Name, Corner,
//                         Line, Circle (Score, a ChapterResultColor colourer),
//                         a ThemeColor colourer
class ResultScreens : public BrowsingWorld {
protected:
    // Does not build the scene, unlike a fixture with one fixed start: each test calls BuildScene
    // itself, after storing the results or choosing the edition it needs.
    void SetUp() override {
        BrowsingWorld::SetUp();
        LoadDefault();
    }

    void AddQuestionScreen(host::Object& canvas) override {
        BrowsingWorld::AddQuestionScreen(canvas);
        // Keeps the images rather than the colourers, because the tests read the colour that ends
        // up on the graphic.
        resultTheme = &AddColorer(*resultPanel->GetObject().Find("Title"), ColorName::ThemeColor);
        resultColour = &AddColorer(resultPanel->GetObject(), ColorName::ChapterResultColor);
        resultShade = &AddColorer(resultPanel->GetObject(), ColorName::SecondaryThemeColor);

        host::Object& overviewObject = Hidden(canvas.CreateChild("ResultsOverviewPanel"));
        overview = &overviewObject.AddComponent<screens::ResultsOverviewPanel>();
        overviewController =
            &overviewObject.AddComponent<screens::ResultsOverviewPanelController>();
        // These are the controllers of the shared scene, so a quiz started from an overview tile
        // runs on the same quizzes object that the tests inspect.
        overviewController->themeController = themes;
        overviewController->chaptersController = quizzes;

        host::Object& list = overviewObject.CreateChild("Themes");
        host::Object& tile = list.CreateChild("Tile");
        auto& item = tile.AddComponent<screens::ThemeResultItem>();
        item.image = &tile.AddComponent<host::Image>();
        item.button = &tile.AddComponent<host::Button>();
        item.nameText = &AddText(tile, "Name");
        item.scoreText = &AddText(tile, "Score");
        item.arrow = &tile.CreateChild("Arrow").AddComponent<host::Image>();
        AddColorer(tile, ColorName::ThemeColor);
        AddColorer(tile, ColorName::SecondaryThemeColor);
        host::Object& chapters = tile.CreateChild("Chapters");
        item.chaptersView = &chapters.AddComponent<ui::VisibilityController>();

        // The quiz list sits inside the theme tile, so each listed theme has its own: four quizzes
        // for the first theme, two for the second.
        host::Object& quizList = chapters.CreateChild("Quizzes");
        host::Object& quizTile = quizList.CreateChild("Tile");
        auto& quizItem = quizTile.AddComponent<screens::QuizResultItem>();
        quizItem.image = &quizTile.AddComponent<host::Image>();
        quizItem.button = &quizTile.AddComponent<host::Button>();
        quizItem.nameText = &AddText(quizTile, "Name");
        quizItem.topCorner = &quizTile.CreateChild("Corner");
        quizItem.topLine = &quizTile.CreateChild("Line");
        host::Object& circle = quizTile.CreateChild("Circle");
        quizItem.resultCircle = &circle;
        quizItem.scoreText = &AddText(circle, "Score");
        // The result colourer goes on the circle and the theme colourer on the tile around it, so
        // colouring the tile in the theme colour must leave the circle's result colour alone.
        AddColorer(circle, ColorName::ChapterResultColor);
        AddColorer(quizTile, ColorName::ThemeColor);
        item.quizLister = &quizList.AddComponent<screens::QuizLister>();
        overview->lister = &list.AddComponent<screens::ThemeLister>();
        extraPanels.push_back(overview);
    }

    static host::Image& AddColorer(host::Object& parent, ColorName name) {
        // The name ends in the enum's number, and Colourer finds the object by that same name. A
        // second colourer of one kind under the same parent could not be told apart.
        host::Object& object = Hidden(parent.CreateChild("Colour" + std::to_string(int(name))));
        auto& image = object.AddComponent<host::Image>();
        auto& colorer = object.AddComponent<screens::DynamicColorer>();
        colorer.graphic = &image;
        colorer.colorName = name;
        return image;
    }

    // Fetch the tiles again after the overview has been reopened, since it then lists its themes
    // anew.
    std::vector<screens::ThemeResultItem*> ThemeTiles() {
        return Items<screens::ThemeResultItem>(*overview->lister);
    }
    static std::vector<screens::QuizResultItem*> QuizTiles(screens::ThemeResultItem& tile) {
        return Items<screens::QuizResultItem>(*tile.quizLister);
    }
    // The root must have been given a colourer of this kind through AddColorer, as the found
    // object is used directly.
    static host::Image& Colourer(const host::Object& root, ColorName name) {
        return *root.Find("Colour" + std::to_string(int(name)))->GetComponent<host::Image>();
    }

    // The result outlives the object it was set on: the overview tests drop the returned quiz and
    // still find its score through the quizzes that the overview lists.
    std::shared_ptr<quiz::Quiz> Stored(std::shared_ptr<quiz::Quiz> quiz, int total, int right) {
        quiz->SetLastResult(quiz::QuizResult(total, right));
        return quiz;
    }

    host::Image* resultTheme = nullptr;
    host::Image* resultColour = nullptr;
    host::Image* resultShade = nullptr;
    screens::ResultsOverviewPanel* overview = nullptr;
    screens::ResultsOverviewPanelController* overviewController = nullptr;
};

}  // namespace

TEST_F(ResultScreens, TheResultPanelReadsByEdition) {
    struct Case {
        content::AppName edition;
        int perChapter;
        int right;
        std::string score, word;
        bool movedToZero;
    };
    // The percentages are rounded to whole numbers: 10 of 15 is 66.67, shown as 67%, and 11 of 15
    // is 73.33, shown as 73%. They come without a flavour word, and the score text moves to height
    // 0.
    const std::vector<Case> cases = {
        {content::AppName::NORDA, 7, 12, "7,3", "Voldoende", false},
        {content::AppName::NORDA, 7, 15, "10,0", "Goed", false},
        {content::AppName::TALMA_ONE, 5, 10, "67%", "", true},
        {content::AppName::TALMA_TWO, 5, 11, "73%", "", true},
    };
    BuildScene();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(content::ToString(k.edition)) + " " + std::to_string(k.right));
        // The edition changes after the scene was built, so the panel must look it up when it
        // shows a result.
        UseEdition(k.edition, k.perChapter);
        // Put back in every round, because a percentage case leaves the height at 0 and the next
        // one would then pass without moving anything.
        resultPanel->scoreText->Transform().SetLocalPosition({5, 40, 0});
        auto quiz = Stored(quiz::ThemeQuiz(Theme(0)), 15, k.right);
        resultPanel->ShowResult(quiz, *quiz->GetLastResult());
        EXPECT_EQ(panels->GetActivePanel(), resultPanel);
        EXPECT_EQ(resultPanel->chapterTitleText->GetText(), "Oefentoets Biologie");
        EXPECT_EQ(resultPanel->scoreText->GetText(), k.score);
        EXPECT_EQ(resultPanel->scoreFlavourText->GetText(), k.word);
        EXPECT_EQ(resultPanel->correctOutOfTotalText->GetText(),
                  std::to_string(k.right) + " uit 15\nvragen\ngoed");
        EXPECT_EQ(resultPanel->scoreText->Transform().LocalPosition(),
                  (host::Vector3{5, k.movedToZero ? 0.0f : 40.0f, 0}));
        EXPECT_EQ(resultPanel->themeNavLister->items.size(), 2u);
        // Leaves the result panel, so that the next round proves again that ShowResult opens it.
        themePanel->Open();
    }
}

TEST_F(ResultScreens, TheResultPanelIsColouredWhileStillHidden) {
    BuildScene();
    // White serves as a marker: any recolouring of the secondary shade would replace it.
    resultShade->SetColor(host::Color::White());
    auto quiz = Stored(std::make_shared<quiz::Quiz>(Chapter(0)), 7, 5);
    ASSERT_FALSE(resultPanel->GetObject().ActiveSelf());
    // Theme(1) is deliberately not the theme of this quiz. The colour it leaves behind makes the
    // later switch to Theme(0) by ShowResult visible.
    resultPanel->ColorChildren(Theme(1), *quiz->GetLastResult());
    EXPECT_EQ(resultTheme->GetColor(), Theme(1).GetColor());
    EXPECT_EQ(resultColour->GetColor(), quiz->GetLastResult()->GetColor());
    EXPECT_EQ(resultShade->GetColor(), host::Color::White()) << "the light shade is left alone";

    resultPanel->ShowResult(quiz, *quiz->GetLastResult());
    EXPECT_EQ(resultTheme->GetColor(), Theme(0).GetColor()) << "the quiz's own theme";
}

TEST_F(ResultScreens, ThePupilsNameShowsAsTyped) {
    BuildScene();
    // The name holds a closed tag pair and an unclosed colour tag. Neither may act as markup, or
    // characters would vanish from the displayed text and the rest of the sentence could change
    // style.
    Store().SetString("PlayerName", "<b>Piet</b> <color=#ff0000>");
    auto quiz = Stored(std::make_shared<quiz::Quiz>(Chapter(0)), 7, 7);
    resultPanel->ShowResult(quiz, *quiz->GetLastResult());
    EXPECT_EQ(resultPanel->explanationText->DisplayedText(),
              "<b>Piet</b> <color=#ff0000>, uitstekend gedaan! Als je de antwoorden niet hebt "
              "gegokt maar echt wist, beheers je de lesstof waarschijnlijk goed.");
}

TEST_F(ResultScreens, TheOverviewListsThemesFoldedWithTheirAverages) {
    Stored(std::make_shared<quiz::Quiz>(Chapter(0)), 7, 5);  // 6.2
    Stored(std::make_shared<quiz::Quiz>(Chapter(1)), 7, 6);  // 8.1
    BuildScene();
    overview->Open();
    auto tiles = ThemeTiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->nameText->GetText(), "Biologie");
    // The average covers only quizzes with a result: (6.2 + 8.1) / 2 = 7.15. Dividing by all four
    // quizzes of the theme would give about 3.6.
    EXPECT_EQ(tiles[0]->scoreText->GetText(), "7,2") << "7.15 with its half going up";
    EXPECT_EQ(tiles[1]->scoreText->GetText(), "0,0") << "no results at all";
    for (auto* tile : tiles) {
        EXPECT_FALSE(tile->chaptersView->visible);
        // An arrow at 90 degrees goes with a folded tile, one at 0 degrees with an open tile.
        EXPECT_FLOAT_EQ(tile->arrow->Transform().Rotation(), 90);
    }

    auto quizTiles = QuizTiles(*tiles[0]);
    ASSERT_EQ(quizTiles.size(), 4u);  // three chapters and the practice test
    EXPECT_EQ(quizTiles[0]->nameText->GetText(), "H1 Cellen");
    EXPECT_EQ(quizTiles[3]->nameText->GetText(), "Oefentoets Biologie");
    EXPECT_EQ(quizTiles[0]->scoreText->GetText(), "6,2");
    for (std::size_t i = 0; i < quizTiles.size(); ++i) {
        SCOPED_TRACE(i);
        host::Object& tile = quizTiles[i]->GetObject();
        // Only the first tile of a list has the corner on top. The circle further down shows only
        // for the two chapters that have a result.
        EXPECT_EQ(quizTiles[i]->topCorner->ActiveSelf(), i == 0);
        EXPECT_TRUE(quizTiles[i]->topLine->ActiveSelf());
        EXPECT_EQ(quizTiles[i]->resultCircle->ActiveSelf(), i < 2);
        // Only the result colourer keeps the result colour.
        EXPECT_EQ(Colourer(tile, ColorName::ThemeColor).GetColor(), Theme(0).GetColor());
    }
    // The circle's colour follows from the score of 5 out of 7, not from the theme.
    EXPECT_EQ(Colourer(*quizTiles[0]->resultCircle, ColorName::ChapterResultColor).GetColor(),
              quiz::QuizResult(7, 5).GetColor());
    // Here the secondary colourer does get a shade, derived from the theme colour, whereas the
    // result panel leaves its own untouched.
    EXPECT_EQ(Colourer(tiles[0]->GetObject(), ColorName::SecondaryThemeColor).GetColor(),
              screens::SecondaryShade(Theme(0).GetColor()));

    tiles[0]->button->Click();
    EXPECT_TRUE(tiles[0]->chaptersView->visible);
    EXPECT_FLOAT_EQ(tiles[0]->arrow->Transform().Rotation(), 0);
    tiles[0]->button->Click();
    EXPECT_FALSE(tiles[0]->chaptersView->visible);
    EXPECT_FLOAT_EQ(tiles[0]->arrow->Transform().Rotation(), 90);

    // Disabled and enabled again: folded, the arrow as it was.
    tiles[0]->button->Click();
    // The tile is open at this point, so disabling it has something to fold. The arrow is not
    // turned along and stays at 0 until the themes are listed again.
    tiles[0]->GetObject().SetActive(false);
    tiles[0]->GetObject().SetActive(true);
    EXPECT_FALSE(tiles[0]->chaptersView->visible);
    EXPECT_FLOAT_EQ(tiles[0]->arrow->Transform().Rotation(), 0);

    // Listed again when the overview opens again: everything folded.
    tiles[0]->button->Click();
    themePanel->Open();
    scene->RunFrame();
    overview->Open();
    for (auto* tile : ThemeTiles()) {
        EXPECT_FALSE(tile->chaptersView->visible);
        EXPECT_FLOAT_EQ(tile->arrow->Transform().Rotation(), 90);
    }
}

TEST_F(ResultScreens, TheOverviewShowsPercentagesInTheOtherEditions) {
    UseEdition(content::AppName::TALMA_ONE, 5);
    auto practice = quiz::ThemeQuiz(Theme(1));
    Stored(practice, 15, 3);                                  // 20
    // Chapters are numbered across themes: the first theme has chapters 0 to 2, so 3 is the first
    // one of the second theme.
    Stored(std::make_shared<quiz::Quiz>(Chapter(3)), 15, 5);  // 33
    BuildScene();
    overview->Open();
    auto tiles = ThemeTiles();
    ASSERT_EQ(tiles.size(), 2u);
    // Each score is rounded before averaging: 5 of 15 counts as 33, and (20 + 33) / 2 = 26.5.
    EXPECT_EQ(tiles[1]->scoreText->GetText(), "27%") << "26.5 with its half going up";
    EXPECT_FLOAT_EQ(tiles[1]->scoreText->FontSize(), 15);
    auto quizTiles = QuizTiles(*tiles[1]);
    // One chapter and the practice test, both with a result.
    ASSERT_EQ(quizTiles.size(), 2u);
    EXPECT_EQ(quizTiles[0]->scoreText->GetText(), "33%");
    EXPECT_FLOAT_EQ(quizTiles[0]->scoreText->FontSize(), 15);
    EXPECT_EQ(tiles[0]->scoreText->GetText(), "0%");
}

TEST_F(ResultScreens, AQuizTileOfTheOverviewStartsItsQuizAgain) {
    BuildScene();
    overview->Open();
    auto tiles = ThemeTiles();
    tiles[0]->button->Click();
    auto quizTiles = QuizTiles(*tiles[0]);
    quizTiles[0]->button->Click();
    ASSERT_EQ(questions->opened.size(), 1u);
    // The controller runs the very object the tile holds, which is why the new result can be read
    // from the tile's quiz below.
    EXPECT_EQ(quizzes->quiz, quizTiles[0]->quiz);
    EXPECT_TRUE(quizzes->answeringQuestions);
    // The first four of the seven answers are right, the other three wrong.
    for (int i = 0; i < 7; ++i) questions->Finish(true, i < 4);
    EXPECT_EQ(quizTiles[0]->quiz->GetLastResult()->correctAnswers, 4);
    EXPECT_EQ(panels->GetActivePanel(), resultPanel);
}
