/*
 * Builds a DatabaseManager from short table texts and checks how records find each other by key:
 * parents list their children, children find their parent, and questions find their answers. Each
 * test calls Load first and then reaches records by row position, so most results are compared by
 * identity with the very object the manager holds. Much of the checking concerns caching: a test
 * changes a key or a list after the first lookup and asks again, which shows whether the earlier
 * result was kept.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/DatabaseManager.h"
#include "tests/support/Tables.h"

using namespace content;

namespace {

// A small loaded database, built from table texts.
class Lookups : public ::testing::Test {
protected:
    // Closed and open answers default to empty tables, so a test that needs no answers can leave
    // them out.
    void Load(const char* themes, const char* chapters, const char* questions,
              const char* closed = "", const char* open = "") {
        testsupport::LoadTables(db, themes, chapters, questions, closed, open);
    }
    // The index is the row's position in its table, not its ID: in the first test Chapter(1) is
    // the row with ID 10.
    ThemeEntry& Theme(std::size_t i) { return *db.ThemeEntries().at(i); }
    ChapterEntry& Chapter(std::size_t i) { return *db.ChapterEntries().at(i); }
    QuestionEntry& Question(std::size_t i) { return *db.QuestionEntries().at(i); }

    DatabaseManager db;
};

}  // namespace

TEST_F(Lookups, ListsKeepTableOrderAndAreOneSharedObject) {
    Load("1,A,#46802a,9\n2,B,#000000,1\n3,Leeg,#ffffff,0",
         "12,Derde,1,1\n10,Eerste,1,3\n20,Ander,2,1\n11,Tweede,1,2",
         "1,10,standaard,q1,,,,,0,open\n2,12,standaard,q2,,,,,0,open\n"
         "3,10,standaard,q3,,,,,0,open\n4,10,standaard,q4,,,,,0,open");
    const auto chapters = Theme(0).GetChapters();
    ASSERT_EQ(chapters->size(), 3u);
    EXPECT_EQ((*chapters)[0], &Chapter(0));  // table order, not Order
    // Theme 1 owns chapter rows 0, 1 and 3, whose Order values are 1, 3 and 2. Sorted by Order the
    // list would end with row 1, so the last element tells the two orders apart.
    EXPECT_EQ((*chapters)[2], &Chapter(3));
    EXPECT_EQ(Theme(0).GetChapters(), chapters);

    const auto empty = Theme(2).GetChapters();
    EXPECT_TRUE(empty->empty());
    // An empty result is cached like a filled one: the second call gives the same list object.
    EXPECT_EQ(Theme(2).GetChapters(), empty);

    // A chapter quiz shuffles the chapter's list in place; later callers see it.
    const auto questions = Chapter(1).GetQuestions();
    ASSERT_EQ(questions->size(), 3u);
    std::reverse(questions->begin(), questions->end());
    const auto again = Chapter(1).GetQuestions();
    EXPECT_EQ(again, questions);
    // Chapter 10 owns question rows 0, 2 and 3; reversed in place they read 3, 2, 0.
    EXPECT_EQ((*again)[0], &Question(3));
    EXPECT_EQ((*again)[2], &Question(0));
}

TEST_F(Lookups, SingleLookupsTakeTheFirstMatchAndRetryWhenNothingMatched) {
    // Both themes carry ID 1. Chapter 11 names theme 5, the second question names chapter 99, and
    // one answer of each kind names question 77; none of these exist.
    Load("1,Eerst,#111111,0\n1,Later,#222222,0", "10,H,1,0\n11,Wees,5,0",
         "1,10,standaard,q,,,,,0,open\n2,99,standaard,q,,,,,0,open", "1,1,a,1\n2,77,b,0",
         "1,77,c\n2,2,d");
    EXPECT_EQ(Chapter(0).GetTheme(), &Theme(0));
    EXPECT_EQ(Chapter(1).GetTheme(), nullptr);
    EXPECT_EQ(Question(0).GetChapter(), &Chapter(0));
    EXPECT_EQ(Question(1).GetChapter(), nullptr);
    // Nothing was cached for the orphan: once its key matches, it is found.
    Chapter(1).ThemeID = 1;
    EXPECT_EQ(Chapter(1).GetTheme(), &Theme(0));
    // A found record is cached and stays.
    Chapter(0).ThemeID = 7;
    EXPECT_EQ(Chapter(0).GetTheme(), &Theme(0));

    // The same for answers, whose questions the manager keeps for them.
    AnswerMCEntry& option = *db.AnswerEntries()[0];
    AnswerMCEntry& strayOption = *db.AnswerEntries()[1];
    AnswerOpenEntry& strayAnswer = *db.AnswerOpenEntries()[0];
    EXPECT_EQ(option.GetQuestion(), &Question(0));
    EXPECT_EQ(db.AnswerOpenEntries()[1]->GetQuestion(), &Question(1));
    EXPECT_EQ(strayOption.GetQuestion(), nullptr);
    EXPECT_EQ(strayAnswer.GetQuestion(), nullptr);
    strayOption.QuestionID = 2;
    strayAnswer.QuestionID = 1;
    EXPECT_EQ(strayOption.GetQuestion(), &Question(1));
    EXPECT_EQ(strayAnswer.GetQuestion(), &Question(0));
    // Question 2 does exist, so a fresh lookup would now return Question(1); getting Question(0)
    // shows the cached record was used.
    option.QuestionID = 2;
    EXPECT_EQ(option.GetQuestion(), &Question(0));
}

TEST_F(Lookups, ChapterPositionAndFullName) {
    Load("1,A,#111111,0\n2,B,#111111,0", "10,Kaarten,1,0\n20,Rome,2,0\n11,Algebra,1,0\n12,X,9,0",
         "");
    // The index counts from 0 within the theme's own chapters, and the full name shows it plus
    // one: Algebra is the third row but the second of theme 1, so index 1 becomes "H2".
    EXPECT_EQ(Chapter(0).GetChapterIndexInTheme(), 0);
    EXPECT_EQ(Chapter(0).GetFullName(), "H1 Kaarten");
    EXPECT_EQ(Chapter(2).GetChapterIndexInTheme(), 1);
    EXPECT_EQ(Chapter(2).GetFullName(), "H2 Algebra");
    EXPECT_EQ(Chapter(1).GetFullName(), "H1 Rome");
    // Theme 9 does not exist, so there is no position, and the name stays without a prefix.
    EXPECT_EQ(Chapter(3).GetChapterIndexInTheme(), -1);
    EXPECT_EQ(Chapter(3).GetFullName(), "X");
}

TEST_F(Lookups, AnswersDependOnTheResolvedAnswerType) {
    // Some rows cross over on purpose: closed answer 3 names the open question 2, and open answer
    // 2 names the multiple-choice question 1. The answer type must keep them out of the lists.
    Load("1,A,#111111,0", "10,H,1,0",
         "1,10,standaard,mc,,,,,0,meerkeuze\n2,10,standaard,open,,,,,0,open\n"
         "3,10,standaard,geen goed,,,,,0,meerkeuze\n4,10,standaard,twee goed,,,,,0,meerkeuze",
         "1,1,fout,0\n2,1,goed,1\n3,2,x,1\n4,3,a,0\n5,3,b,true\n6,4,eerste,1\n7,4,tweede,1",
         "1,2,Rome\n2,1,nee\n3,2,Roma");
    QuestionEntry& mc = Question(0);
    QuestionEntry& open = Question(1);

    // Before the answer type is resolved nothing is found or cached.
    EXPECT_TRUE(mc.GetMCAnswers()->empty());
    EXPECT_EQ(mc.GetCorrectMCAnswer(), nullptr);

    // Called for its effect: it resolves and stores the answer type that the answer lookups below
    // depend on.
    for (std::size_t i = 0; i < 4; ++i) Question(i).GetAnswerType();
    const auto options = mc.GetMCAnswers();
    ASSERT_EQ(options->size(), 2u);
    EXPECT_EQ(mc.GetMCAnswers(), options);
    EXPECT_EQ(mc.GetCorrectMCAnswer(), db.AnswerEntries()[1]);
    EXPECT_TRUE(mc.GetOpenAnswers()->empty());

    const auto accepted = open.GetOpenAnswers();
    ASSERT_EQ(accepted->size(), 2u);
    EXPECT_EQ((*accepted)[1]->Answer, "Roma");
    EXPECT_EQ(open.GetOpenAnswers(), accepted);
    const auto none1 = open.GetMCAnswers();
    // Both lists are held at once; had the first been released, the second could get the same
    // address and look like a cached one.
    const auto none2 = open.GetMCAnswers();
    EXPECT_TRUE(none1->empty());
    EXPECT_NE(none1, none2);  // a new list each time, never cached
    // Walking an uncached list straight from the call stays within its lifetime.
    for (const AnswerMCEntry* option : *open.GetMCAnswers()) ADD_FAILURE() << option->AnswerID;
    for (const AnswerOpenEntry* answer : *mc.GetOpenAnswers()) ADD_FAILURE() << answer->AnswerID;
    EXPECT_EQ(open.GetCorrectMCAnswer(), nullptr);

    EXPECT_EQ(Question(2).GetCorrectMCAnswer(), nullptr);  // "true" is not "1"
    // Answers 6 and 7 are both marked correct; the first in table order wins.
    EXPECT_EQ(Question(3).GetCorrectMCAnswer(), db.AnswerEntries()[5]);
    EXPECT_EQ(db.AnswerEntries()[5]->GetQuestion(), &Question(3));
}

TEST_F(Lookups, ThemeColour) {
    // The second theme's text is no colour and the fourth row has no colour cell; both fall back
    // to Clear().
    Load("1,A,#46802a,0\n2,B,nee,0\n3,C,#000000,0\n4,D", "", "");
    const host::Color green = Theme(0).GetColor();
    // Each pair of hex digits is one channel divided by 255: 0x46 is 70, so red is about 0.275.
    EXPECT_FLOAT_EQ(green.r, 0x46 / 255.0f);
    EXPECT_FLOAT_EQ(green.g, 0x80 / 255.0f);
    EXPECT_FLOAT_EQ(green.b, 0x2a / 255.0f);
    EXPECT_FLOAT_EQ(green.a, 1.0f);
    TableText text;
    Theme(0).ColorString = text.Cell("#ffffff");
    EXPECT_EQ(Theme(0).GetColor(), green);  // cached
    EXPECT_EQ(Theme(1).GetColor(), host::Color::Clear());
    EXPECT_EQ(Theme(2).GetColor(), host::Color::Black());
    EXPECT_EQ(Theme(3).GetColor(), host::Color::Clear());
}
