/*
 * Checks how the text of table cells becomes record fields, from the single-cell rules through
 * AssignColumn to whole rows read by CSVParser::ParseEntries. AssignColumn reports with its result
 * whether a cell could be converted, while the type words are kept as text and only mapped when
 * GetQuestionType or GetAnswerType is called. No DatabaseManager takes part, so nothing here looks
 * up other records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/AnswerMCEntry.h"
#include "content/AnswerOpenEntry.h"
#include "content/CSVParser.h"
#include "content/CellConversion.h"
#include "content/ChapterEntry.h"
#include "content/QuestionEntry.h"
#include "content/ThemeEntry.h"

using namespace content;

// White space around the number and one leading sign are accepted; what remains must be digits
// only and fit an int. Anything else gives no value instead of a partial or clamped one: "7a" is
// not 7, and 2147483648, one past the largest int, is refused.
TEST(CellConversion, IntegerRule) {
    const struct {
        const char* cell;
        std::optional<int> value;
    } cases[] = {
        {"7", 7},
        {"+7", 7},
        {" 7 ", 7},
        {"\t7\r\n", 7},
        {"-3", -3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"7a", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"1 000", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
    };
    // The brackets in the failure message make cells of only white space visible.
    for (const auto& c : cases)
        EXPECT_EQ(ParseIntegerCell(c.cell), c.value) << "[" << c.cell << "]";
}

// Stricter than the integer rule, which accepts surrounding spaces: " 1" counts as not correct
// here. Other text is simply false, not an error.
TEST(CellConversion, IsCorrectIsExactlyOne) {
    EXPECT_TRUE(ParseIsCorrectCell("1"));
    for (const char* cell : {"0", "true", "01", "1.0", " 1", "", "ja"})
        EXPECT_FALSE(ParseIsCorrectCell(cell)) << cell;
}

TEST(Records, StartAbsentAndTakeOnlyTheirColumns) {
    QuestionEntry question;
    EXPECT_EQ(question.QuestionID, 0);
    EXPECT_FALSE(question.Question.has_value());
    EXPECT_EQ(question.GetAnswerType(), AnswerType::None);

    // Columns outside the layout change nothing, negative ones included.
    EXPECT_TRUE(question.AssignColumn(-1, "x"));
    // The layout runs from column 0 to 10, so 11 is the first position past it.
    EXPECT_TRUE(question.AssignColumn(11, "x"));
    TableText text;
    EXPECT_TRUE(question.AssignColumn(3, RowCell("", text.Cell(""))));
    EXPECT_EQ(question.Question, std::string());  // empty, not absent
    // Columns 0 and 8 hold integers, so text that is no whole number, the empty cell included, is
    // reported as a failure.
    EXPECT_FALSE(question.AssignColumn(0, "7a"));
    EXPECT_FALSE(question.AssignColumn(8, ""));

    ThemeEntry theme;
    // A theme without colour text gives Clear(), the same result as one whose text cannot be read.
    EXPECT_EQ(theme.GetColor(), host::Color::Clear());
    EXPECT_FALSE(theme.AssignColumn(3, "first"));

    AnswerMCEntry option;
    EXPECT_TRUE(option.AssignColumn(3, "1"));
    EXPECT_TRUE(option.IsCorrect);
    // A flag cell converts whatever it holds, so the call succeeds, and the earlier true is
    // overwritten with false.
    EXPECT_TRUE(option.AssignColumn(3, "1.0"));
    EXPECT_FALSE(option.IsCorrect);
}

// The words must match exactly, case included. Spaces around an unquoted cell are gone before the
// comparison, but a tab is not, so a tab before "artikel" leaves the type None. A row that ends
// early still gives a record, with None for the types it lacks.
TEST(Records, TypeWordsMapExactly) {
    const struct {
        const char* table;
        QuestionType questionType;
        AnswerType answerType;
    } cases[] = {
        // Spaces outside quotes are dropped by the reader; inside they stay.
        {"1,1,afbeelding,Q,,,,,0,meerkeuze", QuestionType::Picture, AnswerType::MultipleChoice},
        {"1,1,  afbeelding  ,Q,,,,,0, open ", QuestionType::Picture, AnswerType::Open},
        {"1,1,artikel,Q,,,,,0,open", QuestionType::Article, AnswerType::Open},
        {"1,1,standaard,Q,,,,,0,open", QuestionType::Default, AnswerType::Open},
        {"1,1,Afbeelding,Q,,,,,0,OPEN", QuestionType::None, AnswerType::None},
        {"1,1,standaard,Q,,,,,0,\"meerkeuze \"", QuestionType::Default, AnswerType::None},
        {"1,1,\tartikel,Q,,,,,0,open\t", QuestionType::None, AnswerType::None},
        {"1,1,standaard,Q,,,,,0", QuestionType::Default, AnswerType::None},  // nine cells
        {"1,1", QuestionType::None, AnswerType::None},
    };
    for (const auto& c : cases) {
        auto rows = CSVParser::ParseEntries<QuestionEntry>(c.table);
        ASSERT_TRUE(rows && rows->size() == 1) << c.table;
        EXPECT_EQ((*rows)[0]->GetQuestionType(), c.questionType) << c.table;
        EXPECT_EQ((*rows)[0]->GetAnswerType(), c.answerType) << c.table;
    }
}

// The explanation is an optional eleventh column, read in the table's own
// dialect; a row without it has none, so older tables load as they did.
TEST(Records, ExplanationIsTheOptionalLastColumn) {
    // An eleventh cell that is present but empty gives an empty text, while a row of ten cells
    // gives none. Quotes protect commas and line breaks, a doubled quote stands for one, and a
    // twelfth cell is ignored.
    const struct {
        const char* table;
        std::optional<std::string> explanation;
    } cases[] = {
        {"1,1,standaard,Q,,,,,0,open", std::nullopt},
        {"1,1,standaard,Q,,,,,0,open,", ""},
        {"1,1,standaard,Q,,,,,0,open,Een kaart is verkleind.", "Een kaart is verkleind."},
        {"1,1,standaard,Q,,,,,0,open,\"Eerst, dan \"\"later\"\"\nklaar\"",
         "Eerst, dan \"later\"\nklaar"},
        {"1,1,standaard,Q,,,,,0,open,  Spaties buiten  ", "Spaties buiten"},
        {"1,1,standaard,Q,,,,,0,open,Uitleg,extra", "Uitleg"},
    };
    for (const auto& c : cases) {
        // The table keeps the text: the read text is gone before it is looked at.
        std::string text = c.table;
        auto rows = CSVParser::ParseEntries<QuestionEntry>(text);
        std::fill(text.begin(), text.end(), '#');
        ASSERT_TRUE(rows && rows->size() == 1) << c.table;
        const QuestionEntry& question = *(*rows)[0];
        // Compared before the text, because an absent explanation and an empty one must stay
        // distinct.
        EXPECT_EQ(question.Explanation.has_value(), c.explanation.has_value()) << c.table;
        if (c.explanation) {
            EXPECT_EQ(question.Explanation, *c.explanation) << c.table;
        }
        // The extra column must not disturb the answer type in the column before it.
        EXPECT_EQ(question.GetAnswerType(), AnswerType::Open) << c.table;
    }

    // Rows with and without the column in one table each keep their own.
    auto mixed = CSVParser::ParseEntries<QuestionEntry>(
        "1,1,standaard,Q,,,,,0,open,Eerste\n2,1,standaard,Q,,,,,0,open\n"
        "3,1,standaard,Q,,,,,0,meerkeuze,Derde\n");
    ASSERT_TRUE(mixed && mixed->size() == 3);
    EXPECT_EQ((*mixed)[0]->Explanation, "Eerste");
    // The middle row must not pick up the explanation of the row before it.
    EXPECT_FALSE((*mixed)[1]->Explanation.has_value());
    EXPECT_EQ((*mixed)[2]->Explanation, "Derde");
}

// "standaard" resolves at once, so changing the text to "artikel" later has no effect. "Open" with
// a capital matches nothing and gives None, which is not kept, so the corrected "open" is found on
// the next call.
TEST(Records, ResolvedTypeIsCachedButNoneIsComparedAgain) {
    QuestionEntry question;
    TableText text;
    question.QuestionTypeString = text.Cell("standaard");
    question.AnswerTypeString = text.Cell("Open");
    EXPECT_EQ(question.GetQuestionType(), QuestionType::Default);
    EXPECT_EQ(question.GetAnswerType(), AnswerType::None);
    question.QuestionTypeString = text.Cell("artikel");
    question.AnswerTypeString = text.Cell("open");
    EXPECT_EQ(question.GetQuestionType(), QuestionType::Default);
    EXPECT_EQ(question.GetAnswerType(), AnswerType::Open);
}
