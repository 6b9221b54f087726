/*
 * Checks three text helpers of the screens against tables of input and expected output: the score
 * text, the resource key made from a picture path, and the spoken-style description of a picture.
 * The helpers are called directly, without a scene; just the description cases go through the CSV
 * parser first, to get a real QuestionEntry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CSVParser.h"
#include "content/QuestionEntry.h"
#include "screens/ScoreText.h"
#include "screens/Utils.h"

TEST(ScoreText, GradesTakeADecimalCommaAndPercentagesAWholeNumber) {
    struct Case {
        float score;
        bool asGrade;
        std::string text;
    };
    // Rounding happens once, from the score itself: 7.149 gives 7,1, whereas going through 7.15
    // would give 7,2. A carry may add a digit, as 9.96 becomes 10,0.
    const std::vector<Case> cases = {
        {6.2f, true, "6,2"},     {10.0f, true, "10,0"}, {7.3f, true, "7,3"},
        {0.0f, true, "0,0"},     {1.0f, true, "1,0"},   {7.15f, true, "7,2"},
        {7.149f, true, "7,1"},   {0.05f, true, "0,1"},  {0.04f, true, "0,0"},
        {9.96f, true, "10,0"},   {67.0f, false, "67%"}, {0.0f, false, "0%"},
        {100.0f, false, "100%"}, {26.5f, false, "27%"}, {26.49f, false, "26%"},
        {99.5f, false, "100%"},  {0.4f, false, "0%"},   {0.5f, false, "1%"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.score));
        EXPECT_EQ(screens::FormatScore(k.score, k.asGrade), k.text);
    }
}

TEST(ScoreText, HalvesGoAwayFromZeroAfterSevenSignificantDigits) {
    // The float nearest 2.45 lies just below it (2.4499999...), and 0.125
    // is exact: both round up once taken to 7 digits, as they read.
    EXPECT_EQ(screens::FormatScore(2.45f, true), "2,5");
    // 0.25 is exact in binary, so this is a true tie; rounding halves to even would give 0,2.
    EXPECT_EQ(screens::FormatScore(0.25f, true), "0,3");
    // Adding a half and rounding down would give -2 here.
    EXPECT_EQ(screens::FormatScore(-2.5f, false), "-3%");
    EXPECT_EQ(screens::FormatScore(-0.04f, true), "0,0") << "no negative zero";
}

TEST(SanitizeResourcePath, GivesTheFolderABackslashAndTheBareFileName) {
    struct Case {
        std::string path;
        std::string key;
    };
    // The last slash becomes the backslash, runs of slashes count as one, and just the last
    // extension goes, so "kaart.v2.jpg" keeps ".v2". A backslash in the input is no separator: a
    // finished key passed in again gains another one in front.
    const std::vector<Case> cases = {
        {"/:/Pictures/kaart.png", "Pictures\\kaart"},
        {"/:/Pictures/Europa/kaart.png", "Pictures/Europa\\kaart"},
        {"Pictures/kaart.v2.jpg", "Pictures\\kaart.v2"},
        {"Pictures//kaart", "Pictures\\kaart"},
        {"a//b///c.png", "a/b\\c"},
        {"kaart.png", "\\kaart"},
        {"Pictures\\kaart", "\\Pictures\\kaart"},
        {"::kaart.png", "\\kaart"},
        {"", "\\"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path);
        EXPECT_EQ(screens::Utils::SanitizeResourcePath(k.path), k.key);
    }
}

TEST(PictureDescription, TheTablesDescriptionElseTheQuestionAndAfbeelding) {
    // The description is the twelfth column. It falls back when that column is absent or blank,
    // and a no-break space (the bytes C2 A0) counts as blank. Quotes keep a comma inside the text;
    // without them the description ends at the comma, giving "Kaart".
    const struct {
        const char* row;
        const char* described;
    } cases[] = {
        {"1,1,afbeelding,Welk land?,,,,Pictures\\kaart,0,open,Uitleg.,\"Kaart, met A op "
         "Duitsland.\"",
         "Kaart, met A op Duitsland."},
        {"1,1,afbeelding,Welk land?,,,,Pictures\\kaart,0,open,Uitleg.", "Welk land? afbeelding"},
        {"1,1,afbeelding,Welk land?,,,,Pictures\\kaart,0,open", "Welk land? afbeelding"},
        {"1,1,afbeelding,Welk land?,,,,Pictures\\kaart,0,open,Uitleg.,\" \xC2\xA0\"",
         "Welk land? afbeelding"},
        {"1,1,afbeelding,Welk land?,,,,Pictures\\kaart,0,open,Uitleg.,Kaart,later", "Kaart"},
    };
    for (const auto& c : cases) {
        const auto rows = content::CSVParser::ParseEntries<content::QuestionEntry>(c.row);
        ASSERT_TRUE(rows && rows->size() == 1) << c.row;
        EXPECT_EQ(screens::Utils::PictureDescription(*(*rows)[0]), c.described) << c.row;
    }
}
