/*
 * Checks how a quiz's last result and the player's name are written to the preference store, read
 * back and kept over a store restart, and how damaged or out-of-range text is read. The fixture
 * loads one theme with two chapters. Most tests write through SetLastResult or put raw text under
 * a chapter's key, read with GetLastResult, and then compare the stored text too, because reading
 * must not alter it. Captured log records show that a good read is silent and a bad one gives one
 * warning. The last test drives the serializer alone, without the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "host/core/Log.h"
#include "quiz/Quiz.h"
#include "quiz/QuizResult.h"
#include "storage/JSONSerializable.h"
#include "storage/PlayerName.h"
#include "tests/quiz/QuizWorld.h"

using host::LogCapture;
using host::LogLevel;
using quiz::Quiz;
using quiz::QuizResult;

namespace {

class StoredResults : public QuizWorld {
protected:
    void SetUp() override {
        QuizWorld::SetUp();
        // Theme 3 owns chapters 3 and 5; open questions 1 to 7 belong to chapter 3 and chapter 5
        // has none. Theme and chapter share the ID 3 so that a clash between their result keys
        // would show.
        Load("3,Biologie,#46802a,0", "3,Cellen,3,0\n5,Planten,3,0", Questions(3, 1, 7));
    }
};

// A record with the other field kinds the serializer keeps.
struct Note : storage::JSONSerializable<Note> {
    std::string text;
    bool done = false;
    int count = 0;
    // The order here is the order in the JSON text, and each string is the key in it; changing
    // either changes what older stored texts mean.
    static constexpr auto JSON_MEMBERS = std::tuple{storage::JsonMember{"text", &Note::text},
                                                    storage::JsonMember{"done", &Note::done},
                                                    storage::JsonMember{"count", &Note::count}};
};

}  // namespace

TEST_F(StoredResults, StoredFormIsCompactInMemberOrderUnderTheQuizKey) {
    EXPECT_EQ(QuizResult(7, 5).Serialize(), R"({"totalQuestions":7,"correctAnswers":5})");
    // A null result becomes empty text, which reads back as no result.
    EXPECT_EQ(QuizResult::Serialize(nullptr), "");

    const Quiz chapterQuiz(Chapter(0));
    const Quiz practiceTest(Theme(0));
    chapterQuiz.SetLastResult(QuizResult(7, 5));
    // Writing does not clamp: -2 reaches the store as it is, and the range is applied only on
    // reading.
    practiceTest.SetLastResult(QuizResult(15, -2));
    EXPECT_EQ(Store().GetString("chapter_3_result"), R"({"totalQuestions":7,"correctAnswers":5})");
    // Theme 3's practice test is kept under 1000003, apart from chapter 3's own result.
    EXPECT_EQ(Store().GetString("chapter_1000003_result"),
              R"({"totalQuestions":15,"correctAnswers":-2})");
    EXPECT_EQ(Store().Values().size(), 2u);
}

TEST_F(StoredResults, NameAndLastResultsSurviveARestart) {
    LogCapture log;
    EXPECT_EQ(storage::GetPlayerName(), "");
    EXPECT_FALSE(Quiz(Chapter(0)).GetLastResult());

    storage::SetPlayerName("   ");
    // A new Quiz for each call, so what is read later has to come from the store and not from an
    // object kept in between.
    Quiz(Chapter(0)).SetLastResult(QuizResult(7, 2));
    Quiz(Chapter(0)).SetLastResult(QuizResult(7, 6));  // the last one counts, not the best
    Quiz(Chapter(1)).SetLastResult(QuizResult(4, 4));
    RestartStore();

    // A name of blanks only comes back untrimmed.
    EXPECT_EQ(storage::GetPlayerName(), "   ");
    const auto first = Quiz(Chapter(0)).GetLastResult();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->totalQuestions, 7);
    EXPECT_EQ(first->correctAnswers, 6);
    const auto second = Quiz(Chapter(1)).GetLastResult();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->totalQuestions, 4);
    EXPECT_FALSE(Quiz(Theme(0)).GetLastResult());
    // The capture began before the first reads, so this also shows that a name or result never
    // stored is no reason to warn.
    EXPECT_TRUE(log.Records().empty());

    storage::SetPlayerName("");
    RestartStore();
    // An empty name is still a stored value: the key exists, although the name reads the same as
    // before any was set.
    EXPECT_TRUE(Store().HasKey(storage::PLAYER_NAME_KEY));
    EXPECT_EQ(storage::GetPlayerName(), "");
}

TEST_F(StoredResults, UnreadableStoredTextReadsAsNoResultAndStaysStored) {
    // The two counts matter only when readable is true.
    struct Case {
        std::string stored;
        bool readable;
        int total, correct;
    };
    // One bad member refuses the whole text. 7.5 is not rounded, 99999999999 does not fit an int
    // (at most 2147483647), and the byte FF never occurs in UTF-8, so that text fails although
    // both its counts are good.
    const Case cases[] = {
        {R"({"totalQuestions":7,"correctAnswers":)", false, 0, 0},  // torn
        {"garbage", false, 0, 0},
        {"   ", false, 0, 0},
        {"[7,5]", false, 0, 0},
        {"null", false, 0, 0},
        {"7", false, 0, 0},
        {"6E6666", false, 0, 0},  // a number no double holds
        {R"({"totalQuestions":1e400,"correctAnswers":5})", false, 0, 0},
        {R"({"totalQuestions":"7","correctAnswers":5})", false, 0, 0},
        {R"({"totalQuestions":7.5,"correctAnswers":5})", false, 0, 0},
        {R"({"totalQuestions":7,"correctAnswers":99999999999})", false, 0, 0},
        {R"({"totalQuestions":18446744073709551615,"correctAnswers":5})", false, 0, 0},
        {R"({"totalQuestions":true,"correctAnswers":5})", false, 0, 0},
        {R"({"totalQuestions":null,"correctAnswers":5})", false, 0, 0},
        {"{\"totalQuestions\":7,\"correctAnswers\":5,\"x\":\"\xFF\"}", false, 0, 0},
        // Lenient about what is missing or unknown, and about layout.
        {R"({"correctAnswers":0})", true, 0, 0},
        {"{}", true, 0, 0},
        {R"({"totalQuestions":7,"correctAnswers":5,"best":{"a":[1]}})", true, 7, 5},
        {" {\"correctAnswers\" : 5,\n \"totalQuestions\" : 7} ", true, 7, 5},
    };
    const Quiz quiz(Chapter(0));
    for (const Case& c : cases) {
        Store().SetString("chapter_3_result", c.stored);
        // Made anew for each case, so an earlier case's warning is not counted again.
        LogCapture log;
        const auto result = quiz.GetLastResult();
        // Stops the test on a mismatch, before an empty result could be dereferenced below.
        ASSERT_EQ(result.has_value(), c.readable) << c.stored;
        if (c.readable) {
            EXPECT_EQ(result->totalQuestions, c.total) << c.stored;
            EXPECT_EQ(result->correctAnswers, c.correct) << c.stored;
            EXPECT_TRUE(log.Records().empty()) << c.stored;
        } else {
            const auto warnings = log.Messages(LogLevel::Warning);
            ASSERT_EQ(warnings.size(), 1u) << c.stored;
            EXPECT_NE(warnings[0].find("\"chapter_3_result\""), std::string::npos) << warnings[0];
            // Counts records of every level, so nothing may be logged beside the one warning.
            EXPECT_EQ(log.Records().size(), 1u) << c.stored;
        }
        EXPECT_EQ(Store().GetString("chapter_3_result"), c.stored);
    }

    // Empty text is simply no result.
    Store().SetString("chapter_3_result", "");
    LogCapture log;
    EXPECT_FALSE(quiz.GetLastResult());
    EXPECT_TRUE(log.Records().empty());
}

// A hand-edited count outside what the quiz allows is read within it, with a
// warning, so no grade above the top or below the bottom is ever shown; what
// is stored stays as it was.
TEST_F(StoredResults, CountsOutsideTheQuizAreClampedWhenRead) {
    struct Case {
        std::string stored;
        int total, correct;
    };
    // The total is held at 0 or more and the count within 0 and that total: -7 becomes 0 and pulls
    // the 5 down with it. The bound is the stored total, not the chapter's seven questions, so 15
    // stands.
    const Case cases[] = {
        {R"({"totalQuestions":7,"correctAnswers":99})", 7, 7},
        {R"({"totalQuestions":7,"correctAnswers":-3})", 7, 0},
        {R"({"totalQuestions":-7,"correctAnswers":5})", 0, 0},
        {R"({"correctAnswers":5})", 0, 0},
        {R"({"totalQuestions":15,"correctAnswers":2147483647})", 15, 15},
    };
    const Quiz quiz(Chapter(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Store().SetString("chapter_3_result", c.stored);
        LogCapture log;
        const auto result = quiz.GetLastResult();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->totalQuestions, c.total);
        EXPECT_EQ(result->correctAnswers, c.correct);
        const auto warnings = log.Messages(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("\"chapter_3_result\""), std::string::npos) << warnings[0];
        EXPECT_EQ(Store().GetString("chapter_3_result"), c.stored);
    }
    // The tile's grade: 99 right out of 7 is the top grade, not 14,0.
    Store().SetString("chapter_3_result", R"({"totalQuestions":7,"correctAnswers":99})");
    // Compared with the score of a full result rather than a number, so the grade table may change
    // without touching this.
    EXPECT_EQ(quiz.GetLastResult()->Score(), QuizResult(7, 7).Score());
}

TEST(JSONSerializable, KeepsStringsAndFlagsAndRefusesAsAWhole) {
    Note note;
    note.text = "Zo\u00EB zei \"hoi\"\n\\";
    note.done = true;
    note.count = 3;
    const std::string json = note.Serialize();
    // Quote, line break and backslash are escaped, while the accented letter stays as its UTF-8
    // bytes.
    EXPECT_EQ(json, "{\"text\":\"Zo\u00EB zei \\\"hoi\\\"\\n\\\\\",\"done\":true,\"count\":3}");
    const auto back = Note::Deserialize(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, note.text);
    EXPECT_TRUE(back->done);
    EXPECT_EQ(back->count, 3);

    // A wrong member after good ones changes nothing.
    std::string problem;
    // Only the last member is wrong; storing members while parsing would already have put "nieuw"
    // in the note.
    EXPECT_FALSE(
        note.DeserializeOverwrite(R"({"text":"nieuw","done":false,"count":"3"})", &problem));
    EXPECT_EQ(problem, "\"count\" is not a whole number");
    EXPECT_EQ(note.text, "Zo\u00EB zei \"hoi\"\n\\");
    EXPECT_TRUE(note.done);

    // Empty text fails without a complaint, and the message left by the call before is cleared, so
    // a caller can tell nothing stored from unreadable text.
    EXPECT_FALSE(Note::Deserialize("", &problem));
    EXPECT_EQ(problem, "");
}
