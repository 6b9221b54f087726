#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/AppName.h"
#include "quiz/Editions.h"
#include "tests/support/TestEdition.h"

using content::AppName;
using quiz::GradeResult;
using quiz::ResultColour;
using testsupport::TEST_EDITION;

namespace {

struct Row {
    int perChapter, total, correct;
    std::optional<float> score;
    std::string word;
    std::optional<int> sentence;
    std::optional<ResultColour> colour;
};

}  // namespace

TEST(Editions, AFourthEditionGradesFromItsTableEntryAlone) {
    const Row rows[] = {
        {5, 5, 0, 2.0f, "Zwak", 0, ResultColour::Red},
        {5, 5, 3, 8.0f, "Sterk", 5, ResultColour::Green},
        // Beyond the chapter table: no score, the open-ended bands still read.
        {5, 5, 5, std::nullopt, "Sterk", 5, ResultColour::Green},
        {5, 5, -2, std::nullopt, "Zwak", 0, ResultColour::Red},
        // The practice test has no word here.
        {5, 15, 7, 50.0f, "", 2, ResultColour::Orange},
        {5, 15, 9, 50.0f, "", 4, ResultColour::Green},
        // A length of neither table reads as nothing (grey).
        {5, 6, 3, std::nullopt, "", std::nullopt, std::nullopt},
        // Chapters of 15: the chapter's bands win, and a count outside the
        // chapter's scores takes the practice test's.
        {15, 15, 2, 6.0f, "Sterk", 5, ResultColour::Green},
        {15, 15, 9, 50.0f, "Sterk", 5, ResultColour::Green},
    };
    for (const Row& row : rows) {
        const std::string label = std::to_string(row.correct) + "/" + std::to_string(row.total) +
                                  " N=" + std::to_string(row.perChapter);
        const quiz::Grade grade =
            GradeResult(&TEST_EDITION.grading, row.perChapter, row.total, row.correct);
        EXPECT_EQ(grade.score, row.score) << label;
        EXPECT_EQ(grade.word, row.word) << label;
        EXPECT_EQ(grade.sentence, row.sentence) << label;
        EXPECT_EQ(grade.colour, row.colour) << label;
    }
}

TEST(Editions, NoEditionGradesNothing) {
    const quiz::Grade grade = GradeResult(nullptr, 7, 7, 7);
    EXPECT_FALSE(grade.score);
    EXPECT_EQ(grade.word, "");
    EXPECT_FALSE(grade.sentence);
    EXPECT_FALSE(grade.colour);
    EXPECT_EQ(quiz::GradingOf(TEST_EDITION.appName), nullptr)
        << "the test's edition is not shipped";
}

TEST(Editions, EveryNamedEditionHasAGradingAndItsTexts) {
    for (AppName name : content::AllAppNames()) {
        const std::string_view text = content::ToString(name);
        EXPECT_NE(quiz::GradingOf(name), nullptr) << text;
        EXPECT_EQ(content::ParseAppName(text), name) << text;
    }
    EXPECT_EQ(content::AppNameChoices(), "NORDA, TALMA_ONE, TALMA_TWO");
    EXPECT_EQ(content::FolderName(AppName::TALMA_ONE), "talma-one");
    EXPECT_FALSE(content::ParseAppName("norda"));
    EXPECT_EQ(content::ToString(TEST_EDITION.appName), "?");
}

// The build lists the editions by folder (the browser's packages, page and
// manifests, the content checks), read from the lines the names table is
// made of but named by its own rule: both must give the same folders.
TEST(Editions, TheBuildListsTheNamedEditionsByFolder) {
    std::string folders, titles;
    for (AppName name : content::AllAppNames()) {
        folders += (folders.empty() ? "" : " ") + content::FolderName(name);
        titles += (titles.empty() ? "" : ",") + content::DisplayName(name);
    }
    EXPECT_EQ(folders, QUIZ_EDITIONS);
    // The window's (the browser tab's) title and the web manifest's name.
    EXPECT_EQ(titles, QUIZ_EDITION_TITLES);
    EXPECT_EQ(content::DisplayName(AppName::TALMA_ONE), "TALMA ONE");
}
