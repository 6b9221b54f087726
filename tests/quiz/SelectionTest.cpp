/*
 * Checks which questions a quiz selects and in what order, from the shuffle underneath up to the
 * list of quizzes of a theme. The shuffle tests reseed the shared random generator and compare
 * where it stands afterwards, which shows how many numbers were drawn. The selection tests load a
 * small theme and compare question pointers and list objects, because a chapter quiz works on the
 * chapter's own list while a practice test pools questions in a separate one. A quiz keeps its
 * first selection, so tests that need a new choice build a new Quiz.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "QuizWorld.h"
#include "host/core/Random.h"
#include "quiz/ListExtensions.h"
#include "quiz/Quiz.h"
#include "quiz/ThemeQuizzes.h"

using content::QuestionEntry;
using quiz::ListExtensions;
using quiz::Quiz;

namespace {

// A draw far from any list length, to tell where the generator stands.
int Marker() {
    // Marker draws a number itself and so moves the generator on. With about a billion possible
    // values, equal markers after the same seed mean that equally many draws came before.
    return host::Random::Range(0, 1 << 30);
}

// Compares questions by address, not by content. Duplicates collapse, so the size counts distinct
// questions, and the sorted order is what std::includes needs.
std::set<const QuestionEntry*> AsSet(const std::vector<QuestionEntry*>& list) {
    return {list.begin(), list.end()};
}

}  // namespace

TEST(Shuffle, DrawsOncePerPositionFromTheBackAndKeepsEveryElement) {
    host::Random::Seed(11);
    std::vector<int> list = {0, 1, 2, 3, 4};
    ListExtensions::Shuffle(list);
    const int after = Marker();
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));

    // The same generator state drawn by hand: bounds 5, 4, 3, 2, then the marker.
    host::Random::Seed(11);
    // Four draws for five elements: the last position left has nothing to swap with. One draw more
    // or less in Shuffle would make the markers differ.
    for (int n = 5; n > 1; --n) host::Random::Range(0, n);
    EXPECT_EQ(Marker(), after);

    // Nothing to permute: nothing drawn.
    host::Random::Seed(12);
    std::vector<int> empty;
    std::vector<int> single = {7};
    ListExtensions::Shuffle(empty);
    ListExtensions::Shuffle(single);
    const int untouched = Marker();
    host::Random::Seed(12);
    EXPECT_EQ(Marker(), untouched);
    EXPECT_EQ(single, std::vector<int>{7});
}

TEST(Shuffle, TwoElementsSwapExactlyWhenTheDrawIsZero) {
    int swaps = 0;
    // Seeding twice with the same value lets the test see the very draw that Shuffle is about to
    // use. From the back, position 1 swaps with the drawn position: 0 turns ab into ba, 1 leaves
    // it alone.
    for (std::uint64_t seed = 1; seed <= 4000; ++seed) {
        host::Random::Seed(seed);
        const bool drawZero = host::Random::Range(0, 2) == 0;
        host::Random::Seed(seed);
        std::vector<char> list = {'a', 'b'};
        ListExtensions::Shuffle(list);
        ASSERT_EQ(list == (std::vector<char>{'b', 'a'}), drawZero) << "seed " << seed;
        swaps += drawZero;
    }
    // Half of 4000 is expected, with a standard deviation of about 32, so 150 leaves ample room.
    // The seeds are fixed, so the count is the same on every run.
    EXPECT_NEAR(swaps, 2000, 150);
}

TEST(Shuffle, EveryPermutationOfThreeIsEquallyLikely) {
    // A bound off by one (Sattolo's variant) would never leave an element in place.
    host::Random::Seed(5);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list = {1, 2, 3};
        ListExtensions::Shuffle(list);
        ++seen[list];
    }
    // Three elements have six orders, about 1000 each in 6000 rounds. Sattolo's variant reaches
    // only the two cyclic ones and would stop here with a size of 2.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [permutation, count] : seen) EXPECT_NEAR(count, 1000, 150);
}

// Chapter(i) and Theme(i) take positions in the loaded tables, not IDs: Chapter(0) is chapter 31
// and Theme(0) is theme 4.
class Selection : public QuizWorld {
protected:
    // Theme 4 with chapters 31, 32, 33 holding a, b and c questions; theme 9
    // without chapters.
    void LoadTheme(int a, int b, int c) {
        Load("4,Geschiedenis,#46802a,0\n9,Leeg,#000000,0",
             "31,Rome,4,0\n32,Grieken,4,0\n33,Egypte,4,0",
             Questions(31, 1, a) + Questions(32, 101, b) + Questions(33, 201, c));
    }
};

TEST_F(Selection, ChapterQuizShufflesTheChaptersOwnListAndKeepsItsFirstN) {
    LoadTheme(12, 4, 0);
    // This is the chapter's live list, not a copy, so the shuffle below shows through it. The set
    // on the next line records its contents beforehand.
    const auto chapterList = Chapter(0).GetQuestions();
    const auto all = AsSet(*chapterList);

    Quiz quiz(Chapter(0));
    host::Random::Seed(3);
    const auto selection = quiz.GetQuestions(true);
    ASSERT_EQ(selection->size(), 7u);
    const auto chosen = AsSet(*selection);
    EXPECT_EQ(chosen.size(), 7u);
    EXPECT_TRUE(std::includes(all.begin(), all.end(), chosen.begin(), chosen.end()));

    // The chapter's list object itself was permuted: it still holds all 12,
    // and the selection is its head.
    EXPECT_EQ(Chapter(0).GetQuestions(), chapterList);
    EXPECT_EQ(AsSet(*chapterList), all);
    EXPECT_TRUE(std::equal(selection->begin(), selection->end(), chapterList->begin()));

    // Fixed once chosen: the same list again, nothing drawn, nothing reshuffled.
    const std::vector<QuestionEntry*> orderAfter = *chapterList;
    // Reseeding gives a known starting point: if either call drew a number, the marker would no
    // longer be the first draw after seed 8. The order is compared with a copy, since the live
    // list would always equal itself.
    host::Random::Seed(8);
    EXPECT_EQ(quiz.GetQuestions(true), selection);
    EXPECT_EQ(quiz.GetQuestions(false), selection);
    const int marker = Marker();
    host::Random::Seed(8);
    EXPECT_EQ(Marker(), marker);
    EXPECT_EQ(*chapterList, orderAfter);
}

TEST_F(Selection, ShortChapterGivesAllItsQuestionsInVaryingOrder) {
    LoadTheme(12, 4, 0);
    const auto all = AsSet(*Chapter(1).GetQuestions());
    std::set<std::vector<QuestionEntry*>> orders;
    for (int i = 0; i < 20; ++i) {
        // A new Quiz each round, because an existing one would return its first selection again.
        // Four questions are fewer than the chapter length of 7, so all are used.
        const auto selection = Quiz(Chapter(1)).GetQuestions(true);
        ASSERT_EQ(selection->size(), 4u);
        EXPECT_EQ(AsSet(*selection), all);
        orders.insert(*selection);
    }
    // Four questions have 24 orders, so twenty fair shuffles that all agree are practically
    // impossible.
    EXPECT_GT(orders.size(), 1u);
    // A chapter without questions gives an empty list, not a null pointer.
    EXPECT_TRUE(Quiz(Chapter(2)).GetQuestions(true)->empty());
}

TEST_F(Selection, UnfilteredFirstCallKeepsTheWholeSourceUnshuffled) {
    LoadTheme(12, 4, 0);
    const auto chapterList = Chapter(0).GetQuestions();
    const std::vector<QuestionEntry*> tableOrder = *chapterList;
    Quiz quiz(Chapter(0));
    // The first call decides for good. Unfiltered, it fixes the chapter's own list of 12, and the
    // later filtered call returns that same object without shortening or shuffling it. A caller
    // that wants a limited selection must therefore ask for it first.
    EXPECT_EQ(quiz.GetQuestions(false), chapterList);
    EXPECT_EQ(quiz.GetQuestions(true), chapterList);
    EXPECT_EQ(*chapterList, tableOrder);
}

TEST_F(Selection, ChapterLengthIsTheEditionsAtTheMomentOfSelection) {
    LoadTheme(12, 4, 0);
    EXPECT_EQ(Quiz(Chapter(0)).GetQuestions(true)->size(), 7u);
    // The edition changes between two separate quizzes; the first Quiz would have kept its 7
    // questions.
    UseEdition(content::AppName::TALMA_ONE, 5);
    EXPECT_EQ(Quiz(Chapter(0)).GetQuestions(true)->size(), 5u);
}

TEST_F(Selection, PracticeTestPoolsTheThemeWithoutTouchingChapterLists) {
    LoadTheme(3, 5, 4);
    // A copy of the order, to show at the end that shuffling the pool left this chapter's list
    // alone.
    const std::vector<QuestionEntry*> first = *Chapter(0).GetQuestions();

    // Unfiltered: chapters in table order, each in its current order.
    std::vector<QuestionEntry*> pooled;
    // Begin and end come from separate GetQuestions calls, which works because a chapter returns
    // the same list object each time.
    for (std::size_t i = 0; i < 3; ++i)
        pooled.insert(pooled.end(), Chapter(i).GetQuestions()->begin(),
                      Chapter(i).GetQuestions()->end());
    EXPECT_EQ(*Quiz(Theme(0)).GetQuestions(false), pooled);

    const auto selection = Quiz(Theme(0)).GetQuestions(true);
    // 3 + 5 + 4 = 12 questions, fewer than the 15 of a practice test, so the whole pool is taken.
    EXPECT_EQ(selection->size(), 12u);
    EXPECT_EQ(AsSet(*selection), AsSet(pooled));
    EXPECT_EQ(*Chapter(0).GetQuestions(), first);
}

TEST_F(Selection, PracticeTestOfALargeThemeTakesFifteenDistinctQuestions) {
    LoadTheme(10, 25, 5);
    std::set<const QuestionEntry*> theme;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto list = Chapter(i).GetQuestions();
        theme.insert(list->begin(), list->end());
    }
    for (int i = 0; i < 10; ++i) {
        const auto chosen = AsSet(*quiz::ThemeQuiz(Theme(0))->GetQuestions(true));
        // The theme holds 40 questions. A repeat among the fifteen chosen would leave a set of 14.
        EXPECT_EQ(chosen.size(), 15u);
        EXPECT_TRUE(std::includes(theme.begin(), theme.end(), chosen.begin(), chosen.end()));
    }
}

TEST_F(Selection, ThemeListsItsChapterQuizzesAndAFreshPracticeTest) {
    LoadTheme(1, 1, 1);
    const auto chapters = quiz::GetQuizzes(Theme(0), false);
    ASSERT_EQ(chapters.size(), 3u);
    EXPECT_EQ(chapters[0]->QuizID(), 31);
    EXPECT_EQ(chapters[2]->Name(), "Egypte");
    EXPECT_EQ(chapters[2]->GetFullName(), "H3 Egypte");
    EXPECT_EQ(chapters[2]->GetChapter(), &Chapter(2));
    EXPECT_EQ(chapters[2]->GetTheme(), &Theme(0));

    const auto withTest = quiz::GetQuizzes(Theme(0), true);
    ASSERT_EQ(withTest.size(), 4u);
    const Quiz& test = *withTest[3];
    // A practice test's ID is the theme's ID plus 1000000, which keeps it apart from chapter IDs
    // such as 31. Theme 9 below gives 1000009.
    EXPECT_EQ(test.QuizID(), 1000000 + 4);
    EXPECT_EQ(test.Name(), "Oefentoets Geschiedenis");
    EXPECT_EQ(test.GetFullName(), "Oefentoets Geschiedenis");
    EXPECT_EQ(test.GetChapter(), nullptr);
    EXPECT_EQ(test.GetTheme(), &Theme(0));

    // New objects on every call, each with its own selection.
    EXPECT_NE(quiz::GetQuizzes(Theme(0), false)[0], chapters[0]);
    // Both quizzes stay alive during the comparisons, so different addresses really mean different
    // objects. They share an ID but not a selection list.
    const auto a = quiz::ThemeQuiz(Theme(0));
    const auto b = quiz::ThemeQuiz(Theme(0));
    EXPECT_NE(a, b);
    EXPECT_EQ(a->QuizID(), b->QuizID());
    EXPECT_NE(a->GetQuestions(true), b->GetQuestions(true));

    // Without chapters the list is empty, unless the practice test is asked for: that one is added
    // even when the theme has no questions to put in it.
    EXPECT_TRUE(quiz::GetQuizzes(Theme(1), false).empty());
    const auto onlyTest = quiz::GetQuizzes(Theme(1), true);
    ASSERT_EQ(onlyTest.size(), 1u);
    EXPECT_EQ(onlyTest[0]->QuizID(), 1000009);
    EXPECT_EQ(onlyTest[0]->Name(), "Oefentoets Leeg");
}
