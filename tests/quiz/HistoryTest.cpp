/*
 * Tests the answer history kept for each question, from day arithmetic and the repetition schedule
 * to the stored text, its limits and the practice quiz built from mistakes that are due. History's
 * functions are static and take no store, so a test that records answers needs a registered store
 * in place first. Record writes to it, and StateOf, Attempts and the mistakes functions derive
 * their results from what was written. The tests pass in the day of each answer, so the expected
 * schedules do not depend on the clock. Chapter results live in the same store, and several tests
 * check that work on the history leaves them as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/Log.h"
#include "host/io/PreferenceStore.h"
#include "quiz/Day.h"
#include "quiz/History.h"
#include "quiz/Mistakes.h"
#include "quiz/QuizResult.h"
#include "tests/support/EditionFixture.h"
#include "tests/support/RegisteredStore.h"
#include "tests/support/TempFolder.h"

using quiz::Attempt;
using quiz::Day;
using quiz::History;

namespace {}  // namespace

namespace quiz {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in Day's own namespace.
// Failed comparisons then show a date instead of raw bytes.
void PrintTo(const Day& day, std::ostream* out) {
    *out << FormatDay(day);
}
}  // namespace quiz

namespace {

// An unreadable date throws from value() here, so a mistyped constant fails its test instead of
// comparing against a wrong day.
Day D(const char* text) {
    return quiz::ParseDay(text).value();
}

// An in-memory store for each test.
class HistoryTest : public ::testing::Test {
protected:
    host::PreferenceStore& Store() { return *store; }
    testsupport::RegisteredStore store;
};

}  // namespace

TEST(Day, ParseFormatAndNames) {
    EXPECT_EQ(D("1970-01-01").number, 0);
    // Day numbers count from 1970-01-01: 57 years of 365 days, 14 leap days and 4 days into
    // January give 20805 + 14 + 4 = 20823.
    EXPECT_EQ(D("2027-01-05").number, 20823);
    EXPECT_EQ(D("2028-02-29").number, 21243);
    EXPECT_EQ(quiz::FormatDay(D("2028-02-29") + 1), "2028-03-01");
    EXPECT_EQ(quiz::FormatDay(D("2027-12-31") + 1), "2028-01-01");
    EXPECT_EQ(quiz::FormatDay(Day{-1}), "1969-12-31");
    EXPECT_EQ(quiz::DutchDayName(D("2027-01-05")), "dinsdag 5 januari");
    EXPECT_EQ(quiz::DutchDayName(D("2027-01-21")), "donderdag 21 januari");
    EXPECT_EQ(quiz::DutchDayName(D("1969-12-28")), "zondag 28 december");
    // Some of these are well formed but not in the calendar, such as 29 February in a common year.
    // The others break the fixed ten-character form; "+027-01-05" has the right length, but a sign
    // where a digit belongs.
    for (const char* bad : {"2027-02-29", "2027-04-31", "2027-00-10", "2027-01-00", "2027-1-05",
                            "2027/01/05", "02027-01-05", "2027-01-05 ", "+027-01-05", ""})
        EXPECT_FALSE(quiz::ParseDay(bad)) << bad;
}

// Answer sequences and the day each leaves the question due (none: not in
// practice) and whether it counts as mastered.
TEST_F(HistoryTest, SchedulingTable) {
    struct Answer {
        int day;  // days after the start
        bool right;
        bool practice;
    };
    // The gaps run 1, 3, 7 and 16 days, each counted from the day of the practised answer. Wrong
    // and practised right on day 0 gives day 1; right on day 1 gives 1 + 3 = 4, on day 4 gives 4 +
    // 7 = 11 and on day 11 gives 11 + 16 = 27. In these rows a question is mastered exactly when
    // its last two answers were both right, whether in a quiz or in practice.
    const struct {
        const char* name;
        std::vector<Answer> answers;
        // Also in days after the start. 0 is a real due day, the start itself, so "not in
        // practice" needs the empty optional.
        std::optional<int> due;
        bool mastered;
    } cases[] = {
        {"never answered", {}, std::nullopt, false},
        {"right in a quiz", {{0, true, false}}, std::nullopt, false},
        {"twice right in quizzes", {{0, true, false}, {2, true, false}}, std::nullopt, true},
        {"wrong: due at once", {{0, false, false}}, 0, false},
        {"wrong, then right in a quiz: still due", {{0, false, false}, {1, true, false}}, 0, false},
        {"wrong, practised right: 1 day", {{0, false, false}, {0, true, true}}, 1, false},
        {"then 3 days", {{0, false, false}, {0, true, true}, {1, true, true}}, 4, true},
        {"then 7 days",
         {{0, false, false}, {0, true, true}, {1, true, true}, {4, true, true}},
         11,
         true},
        {"then 16 days",
         {{0, false, false}, {0, true, true}, {1, true, true}, {4, true, true}, {11, true, true}},
         27,
         true},
        {"right at the last step leaves the practice",
         {{0, false, false},
          {0, true, true},
          {1, true, true},
          {4, true, true},
          {11, true, true},
          {27, true, true}},
         std::nullopt,
         true},
        {"practised late: the gap counts from the answer",
         {{0, false, false}, {0, true, true}, {9, true, true}},
         12,
         true},
        {"wrong in practice: back to the start",
         {{0, false, false}, {0, true, true}, {1, true, true}, {4, false, true}},
         4,
         false},
        {"wrong in a quiz while practised: back to the start",
         {{0, false, false}, {0, true, true}, {3, false, false}},
         3,
         false},
        {"start again after a reset",
         {{0, false, false}, {0, true, true}, {1, false, true}, {1, true, true}},
         2,
         false},
        {"right in a quiz does not move a practised one on",
         {{0, false, false}, {0, true, true}, {1, true, false}},
         1,
         true},
    };
    const Day start = D("2027-01-05");
    // The cases share one store, so each takes a question number of its own; otherwise the answers
    // of one row would carry on the schedule of the row before.
    int question = 1;
    for (const auto& c : cases) {
        for (const Answer& a : c.answers)
            History::Record(question, a.right, a.practice, start + a.day);
        const quiz::QuestionState state = History::StateOf(question);
        EXPECT_EQ(state.answered, !c.answers.empty()) << c.name;
        EXPECT_EQ(state.due, c.due ? std::optional<Day>(start + *c.due) : std::nullopt) << c.name;
        EXPECT_EQ(state.mastered, c.mastered) << c.name;
        ++question;
    }
}

TEST_F(HistoryTest, StoredUnderItsOwnKeysBoundedAndRereadable) {
    Store().SetString("chapter_21_result", R"({"totalQuestions":7,"correctAnswers":5})");
    const Day day = D("2027-01-05");
    // Answers 0 to 4 fall on the first day, 5 to 9 on the second, 10 and 11 on the third; every
    // third one, from 0 on, is wrong. With eight kept, 4 to 11 remain.
    for (int i = 0; i < 12; ++i) History::Record(2101, i % 3 != 0, false, day + i / 5);
    const std::vector<Attempt> kept = History::Attempts(2101);
    ASSERT_EQ(kept.size(), History::ATTEMPTS_PER_QUESTION);
    EXPECT_EQ(kept.back().day, day + 2);
    EXPECT_TRUE(kept.back().right);             // the 12th answer: i = 11
    EXPECT_FALSE(kept[kept.size() - 3].right);  // i = 9
    // Each answer of one device and day has its own number.
    EXPECT_EQ(kept.back().sequence, 2);
    // i = 9 is the fifth answer of the second day: numbering starts again at 1 each day, and i =
    // 11 above is the second of its day.
    EXPECT_EQ(kept[kept.size() - 3].sequence, 5);
    EXPECT_EQ(History::Parse(Store().GetString("history_question_2101")).value().size(), 8u);
    EXPECT_EQ(Store().GetString("chapter_21_result"), R"({"totalQuestions":7,"correctAnswers":5})");
    const std::string device = Store().GetString("history_device");
    EXPECT_EQ(device.size(), 8u);
    EXPECT_EQ(kept.back().device, device);

    // The stored form reads back as written.
    const std::string text = Store().GetString("history_question_2101");
    EXPECT_EQ(History::Serialize(History::Parse(text).value()), text);
    // The fields are the day, f or g for wrong or right, p or q for practice or quiz, the step in
    // the schedule, then device and number joined by a dot.
    EXPECT_EQ(History::Serialize({{day, false, true, 0, "ab12", 3}}), "2027-01-05,f,p,0,ab12.3");
}

TEST_F(HistoryTest, DamagedHistoryStartsCleanWithAWarningAndResultsStay) {
    const std::string result = R"({"totalQuestions":7,"correctAnswers":5})";
    Store().SetString("chapter_21_result", result);
    // Apart from the first, each text is close to valid: no device, an unknown letter for right or
    // wrong, a day not in the calendar, a step out of range, a device in capitals, number 0, two
    // spaces between answers, or a space inside the device.
    for (const char* damaged :
         {"kapot", "2027-01-05,g,q,-", "2027-01-05,x,q,-,ab.1", "2027-02-30,g,q,-,ab.1",
          "2027-01-05,g,q,5,ab.1", "2027-01-05,g,q,-,AB.1", "2027-01-05,g,q,-,ab.0",
          "2027-01-05,g,q,-,ab.1  2027-01-05,g,q,-,ab.2", "2027-01-05,g,q,-,a b.1"}) {
        Store().SetString("history_question_7", damaged);
        // Made anew for each text, so the count of one warning starts from zero, and before the
        // first read, which is what logs it.
        host::LogCapture log;
        EXPECT_TRUE(History::Attempts(7).empty()) << damaged;
        ASSERT_EQ(log.Records().size(), 1u) << damaged;
        EXPECT_EQ(log.Records()[0].level, host::LogLevel::Warning);
        EXPECT_EQ(log.Records()[0].message,
                  "Stored history \"history_question_7\" is unreadable; the question's history "
                  "starts clean.");
        // Cleared once: the next read is quiet, and answers are kept again.
        EXPECT_TRUE(History::Attempts(7).empty());
        EXPECT_EQ(log.Records().size(), 1u);
        History::Record(7, false, false, D("2027-01-05"));
        EXPECT_EQ(History::Attempts(7).size(), 1u);
        EXPECT_EQ(Store().GetString("chapter_21_result"), result);
    }
}

// Union works on the lists alone, so no store is needed here.
TEST(History, TwoDevicesMergeByUnion) {
    const Day day = D("2027-01-05");
    const std::vector<Attempt> shared = {{day, false, false, 0, "aaaa", 1}};
    std::vector<Attempt> first = shared, second = shared;
    first.push_back({day + 1, true, true, 1, "aaaa", 1});
    second.push_back({day, true, true, 1, "bbbb", 1});
    second.push_back({day + 2, true, true, 2, "bbbb", 1});
    // Answers are told apart by day, device and number together: aaaa.1 occurs on two days and
    // both stay. Within one day, the order here follows the device.
    const std::vector<Attempt> merged = History::Union(first, second);
    ASSERT_EQ(merged.size(), 4u);  // the shared answer once
    EXPECT_EQ(History::Serialize(merged),
              "2027-01-05,f,q,0,aaaa.1 2027-01-05,g,p,1,bbbb.1 2027-01-06,g,p,1,aaaa.1 "
              "2027-01-07,g,p,2,bbbb.1");
    // Merging in a list that is already included adds nothing, so repeating a merge is harmless.
    EXPECT_EQ(History::Union(merged, first).size(), 4u);
    std::vector<Attempt> many;
    for (int i = 1; i <= 10; ++i) many.push_back({day + i, true, false, std::nullopt, "cccc", 1});
    // 4 and 10 different answers make 14, which the merge cuts back to the limit per question,
    // keeping the newest.
    const std::vector<Attempt> bounded = History::Union(merged, many);
    ASSERT_EQ(bounded.size(), History::ATTEMPTS_PER_QUESTION);
    EXPECT_EQ(bounded.back().day, day + 10);
}

TEST_F(HistoryTest, TheWholeHistoryIsCappedOldestFirst) {
    const Day day = D("2027-01-05");
    Store().SetString("chapter_21_result", "{}");
    for (int question = 1; question <= 30; ++question)
        for (int i = 0; i < 8; ++i)
            History::Record(question, true, false, day + i * 10 + question % 10);
    History::KeepWithinTotal(100);
    std::size_t total = 0;
    // Later than any day recorded here, so the first attempt read replaces it.
    Day oldestKept{1 << 30};
    for (int question = 1; question <= 30; ++question) {
        const auto attempts = History::Attempts(question);
        total += attempts.size();
        for (const Attempt& a : attempts) oldestKept = std::min(oldestKept, a.day);
        // Each question loses its oldest answers, never its newest.
        ASSERT_FALSE(attempts.empty());
        EXPECT_EQ(attempts.back().day, day + 70 + question % 10);
    }
    // 240 answers go in, three on each of 80 consecutive days. The cut goes below the 100 asked
    // for: the last 30 days remain, day + 50 to day + 79, which is three answers for each of the
    // 30 questions.
    EXPECT_EQ(total, 90u);
    EXPECT_GE(oldestKept, day + 50);
    EXPECT_EQ(Store().GetString("chapter_21_result"), "{}");
}

TEST(History, SurvivesARestartOfTheStore) {
    testsupport::TempFolder folder{"history"};
    const auto file = folder / "store.json";
    // Declared after the folder, so it is destroyed before it.
    testsupport::RegisteredStore store(std::make_unique<host::PreferenceStore>(file));
    History::Record(5, false, false, D("2027-01-05"));
    History::Record(5, true, true, D("2027-01-05"));
    // The second store is built from the file alone, so what is read below must have reached the
    // disk.
    store.Replace(std::make_unique<host::PreferenceStore>(file));
    const auto state = History::StateOf(5);
    EXPECT_EQ(state.due, D("2027-01-06"));
    EXPECT_EQ(History::Attempts(5).size(), 2u);
}

namespace {

// Two chapters of one theme, 12 questions each, on the edition fixture.
class MistakesWorld : public testsupport::EditionFixture {
protected:
    void SetUp() override {
        EditionFixture::SetUp();
        // Chapter 10 gets questions 100 to 111 and chapter 11 gets 200 to 211.
        Load("1,Rekenen,#00796b,1\n", "10,Breuken,1,1\n11,Procenten,1,2\n",
             Questions(10, 100, 12) + Questions(11, 200, 12));
    }
};

}  // namespace

TEST_F(MistakesWorld, AtMostFifteenDueMostOverdueFirstAndNothingStored) {
    const Day start = D("2027-01-05");
    // 20 mistakes over four days, the newest first in table order; one more
    // is practised on to a later day, and two are answered right twice.
    for (int i = 0; i < 20; ++i) {
        // By day, oldest first, the mistakes are 203 to 207, then 110, 111 and 200 to 202, then
        // 105 to 109, and today 100 to 104.
        const int question = i < 12 ? 100 + i : 200 + (i - 12);
        History::Record(question, false, false, start + (3 - i / 5));
    }
    // Wrong on the first day but practised right today, so it is due tomorrow and counts neither
    // as due nor as mastered.
    History::Record(211, false, false, start);
    History::Record(211, true, true, start + 3);
    History::Record(210, true, false, start);
    History::Record(210, true, false, start);
    History::Record(209, true, false, start);
    History::Record(209, true, false, start);

    const Day today = start + 3;
    const quiz::MistakesDue due = quiz::ThemeMistakes(Theme(0), today);
    EXPECT_EQ(due.due->size(), 20u);
    EXPECT_EQ(due.next, start + 4);  // 211, practised right today
    EXPECT_EQ(due.mastered, 2);
    EXPECT_EQ(due.questions, 24);

    const std::shared_ptr<quiz::Quiz> practice = quiz::MistakesQuiz(Theme(0), today);
    ASSERT_TRUE(practice->IsMistakesPractice());
    const auto questions = practice->GetQuestions(true);
    ASSERT_EQ(questions->size(), std::size_t(quiz::MISTAKES_PER_PRACTICE));
    // Answered wrong on the first day, due since then: first, in table order.
    std::vector<int> first;
    for (std::size_t i = 0; i < 5; ++i) first.push_back((*questions)[i]->QuestionID);
    EXPECT_EQ(first, (std::vector<int>{203, 204, 205, 206, 207}));
    EXPECT_EQ((*questions)[5]->QuestionID, 110);
    // The last place goes to 109, so the five mistakes made today, 100 to 104, are the ones left
    // out.
    EXPECT_EQ((*questions)[14]->QuestionID, 109);
    EXPECT_FALSE(practice->GetLastResult());
    // Setting a result on a practice must leave no key ending in "_result" in the store, where the
    // results of chapters are kept.
    practice->SetLastResult(quiz::QuizResult(15, 15));
    for (const auto& [key, value] : Store().Values()) EXPECT_FALSE(key.ends_with("_result")) << key;
    EXPECT_EQ(quiz::MasteredInChapter(Chapter(1)), 2);
    EXPECT_EQ(quiz::MasteredInChapter(Chapter(0)), 0);
}
