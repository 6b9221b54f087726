#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "QuizWorld.h"
#include "host/core/Log.h"
#include "host/core/Utf16.h"
#include "quiz/AnswerCheck.h"
#include "quiz/Utils.h"

using host::LogCapture;
using host::LogLevel;
using quiz::CheckAnswerIsCorrect;
using quiz::Utils;

namespace {

std::string Repeat(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// The whole (n + 1) x (m + 1) table, as plainly as it can be written.
int ReferenceDistance(std::string_view a, std::string_view b) {
    const std::u16string s = host::ToUtf16(a);
    const std::u16string t = host::ToUtf16(b);
    std::vector<std::vector<int>> d(s.size() + 1, std::vector<int>(t.size() + 1));
    for (std::size_t i = 0; i <= s.size(); ++i) d[i][0] = int(i);
    for (std::size_t j = 0; j <= t.size(); ++j) d[0][j] = int(j);
    for (std::size_t i = 1; i <= s.size(); ++i)
        for (std::size_t j = 1; j <= t.size(); ++j)
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (s[i - 1] == t[j - 1] ? 0 : 1)});
    return d[s.size()][t.size()];
}

}  // namespace

TEST(Levenshtein, CountsUtf16CodeUnits) {
    struct Case {
        std::string s, t;
        int distance;
    };
    const Case cases[] = {
        {"", "abc", 3},
        {"", "", 0},
        {"gelijk", "gelijk", 0},
        {"ab", "ba", 2},  // no transposition step
        {"kitten", "sitting", 3},
        {"amsterdam", "Amsterdam", 1},
        {"AMSTERDAM", "Amsterdam", 8},
        {"Belgie", "Belgi\u00EB", 1},
        {"Curacao", "Cura\u00E7ao", 1},
        {"\u0152uvre", "Oeuvre", 2},  // beyond Latin-1
        {"\U0001F600", "", 2},        // one emoji, two code units
        {"a\U0001F600b", "ab", 2},
        {"\U0001F600", "\U0001F601", 1},            // same high surrogate
        {Repeat("ab", 40), Repeat("ba", 40), 2},    // longer than one machine word
        {Repeat("ab", 100), Repeat("ba", 100), 2},  // longer than the stack buffers
        {Repeat("x", 300), "", 300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::ComputeLevenshteinDistance(c.s, c.t), c.distance) << c.s << " / " << c.t;
        EXPECT_EQ(Utils::ComputeLevenshteinDistance(c.t, c.s), c.distance) << c.t << " / " << c.s;
    }
}

TEST(Levenshtein, AgreesWithTheFullTableOnRandomTexts) {
    // Few distinct letters, so texts share a lot; lengths cross the word and
    // stack-buffer sizes. Stray UTF-8 bytes (a lead byte alone, a lone
    // continuation byte, a cut-off emoji) may pair up with their neighbours
    // into other characters, which the shortcuts must not get wrong. ASCII
    // and Latin-1 texts go their own byte-wide way, alone and mixed.
    const std::vector<std::vector<std::string>> alphabets = {
        {"a", "b", " ", "\u00EB", "\u0152", "\U0001F600", "\xC3", "\xAB", "\xF0\x9F"},
        {"a", "b", " "},
        {"a", "b", "\u00EB", "\u00E7", "\u00A0", "\u00E0"},  // A0 and E0: same last byte
        {"a", "\u00EB", "\xC3", "\xC2"},
    };
    std::mt19937 random(20240501);
    for (const auto& alphabet : alphabets) {
        const auto text = [&](int maxLength) {
            std::string out;
            const int length = int(random() % unsigned(maxLength + 1));
            for (int i = 0; i < length; ++i) out += alphabet[random() % alphabet.size()];
            return out;
        };
        for (int round = 0; round < 3000; ++round) {
            const int maxLength = round % 3 == 0 ? 12 : round % 3 == 1 ? 70 : 140;
            const std::string s = text(maxLength);
            std::string t = round % 2 == 0 ? text(maxLength) : s;
            // Half the pairs are near-copies, like typed answers.
            if (round % 2 == 1 && !t.empty())
                t.insert(random() % t.size(), alphabet[round % alphabet.size()]);
            ASSERT_EQ(Utils::ComputeLevenshteinDistance(s, t), ReferenceDistance(s, t))
                << "\"" << s << "\" / \"" << t << "\"";
        }
    }
}

class AnswerCheck : public QuizWorld {
protected:
    void SetUp() override {
        QuizWorld::SetUp();
        Load("1,T,#111111,0", "10,H,1,0",
             "1,10,standaard,Hoofdstad?,,,,,0,open\n"
             "2,10,standaard,Drie,,,,,0,open\n"
             "3,10,standaard,Geen,,,,,0,open\n"
             "4,10,standaard,Keuze,,,,,0,meerkeuze\n"
             "5,10,standaard,Fout,,,,,0,meerkeuze\n"
             "6,10,standaard,Vreemd,,,,,0,essay\n"
             "7,10,standaard,Jaartal,,,,,0,open\n"
             "8,10,standaard,Kort,,,,,0,open\n"
             "9,10,standaard,Land,,,,,0,open\n",
             "1,4,Rome,0\n2,4,Athene,1\n3,4,Athene,0\n4,5,Ja,0\n5,5,Nee,0",
             "1,1,Amsterdam\n2,2,vwxyz\n3,2,abcdf\n4,2,abxyz\n"
             "5,7,1914\n6,8,Ja\n7,9,Belgi\u00EB");
    }
};

TEST_F(AnswerCheck, OpenAnswersCountWithinTwoEdits) {
    struct Case {
        int questionID;
        std::string accepted, answer;
        bool right;
    };
    const Case cases[] = {
        {1, "Amsterdam", "Amsterdam", true},
        {1, "Amsterdam", "amsterdam", true},     // case is one edit
        {1, "Amsterdam", "AMSTERDAM", false},    // eight
        {1, "Amsterdam", "Amsterdam ", true},    // a trailing space is one
        {1, "Amsterdam", "Amsterdan  ", false},  // two spaces and a typo
        {1, "Amsterdam", "Amstredam", true},     // swapped letters are exactly two
        {1, "Amsterdam", "Amsterdam!!!", false},
        {7, "1914", "1918", true},
        {8, "Ja", "x", true},  // a short accepted answer takes any short answer
        {8, "Ja", "zz", true},
        {8, "Ja", "Nee", false},
        {9, "Belgi\u00EB", "Belgie", true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(CheckAnswerIsCorrect(Question(std::size_t(c.questionID - 1)), c.answer), c.right)
            << c.accepted << " / " << c.answer;
    }
}

TEST_F(AnswerCheck, OpenAnswerLogsEveryAcceptedAnswerWithTheRunningMinimum) {
    LogCapture log;
    EXPECT_TRUE(CheckAnswerIsCorrect(Question(1), "abcde"));
    const std::vector<host::LogRecord> expected = {
        {LogLevel::Info, "CheckAnswerIsCorrect abcde"}, {LogLevel::Info, "Open answer!"},
        {LogLevel::Info, "vwxyzmin fault: 5"},          {LogLevel::Info, "abcdfmin fault: 1"},
        {LogLevel::Info, "abxyzmin fault: 1"},
    };
    EXPECT_EQ(log.Records(), expected);

    log.Clear();
    EXPECT_FALSE(CheckAnswerIsCorrect(Question(2), "iets"));
    const std::vector<host::LogRecord> noAnswers = {
        {LogLevel::Info, "CheckAnswerIsCorrect iets"},
        {LogLevel::Info, "Open answer!"},
    };
    EXPECT_EQ(log.Records(), noAnswers);
}

// A real word within two edits of an accepted answer that the content refuses is wrong,
// however it is capitalised or spaced; typing errors of the accepted answer stay right.
class RefusedForms : public QuizWorld {
protected:
    void SetUp() override {
        QuizWorld::SetUp();
        Load("1,T,#111111,0", "10,H,1,0",
             "1,10,standaard,Kaart?,,,,,0,open\n2,10,standaard,Zonder,,,,,0,open\n", "",
             "1,1,legenda\n2,2,legenda", "11,1,agenda\n12,1,Legende");
    }
};

TEST_F(RefusedForms, AreJudgedWrongWhereTheAcceptedAnswerWouldPassThem) {
    struct Case {
        int questionID;
        std::string answer;
        bool right;
    };
    const Case cases[] = {
        {1, "legenda", true},  {1, "legnda", true},    {1, "Legenda", true},  {1, "agenda", false},
        {1, "Agenda", false},  {1, " agenda ", false}, {1, "legende", false}, {1, "LEGENDE", false},
        {1, "legendas", true}, {2, "agenda", true},  // another question refuses nothing
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(CheckAnswerIsCorrect(Question(std::size_t(c.questionID - 1)), c.answer), c.right)
            << c.questionID << " / \"" << c.answer << "\"";
    }
    LogCapture log;
    EXPECT_FALSE(CheckAnswerIsCorrect(Question(0), "Agenda"));
    const std::vector<host::LogRecord> expected = {
        {LogLevel::Info, "CheckAnswerIsCorrect Agenda"},
        {LogLevel::Info, "Open answer!"},
        {LogLevel::Info, "legendamin fault: 2"},
        {LogLevel::Info, "refused form: agenda"},
    };
    EXPECT_EQ(log.Records(), expected);
}

TEST_F(AnswerCheck, MultipleChoiceNeedsTheCorrectOptionsExactText) {
    LogCapture log;
    // The third row has the same text but is not the correct one: the text counts.
    EXPECT_TRUE(CheckAnswerIsCorrect(Question(3), "Athene"));
    EXPECT_EQ(log.Records(),
              (std::vector<host::LogRecord>{{LogLevel::Info, "CheckAnswerIsCorrect Athene"}}));
    EXPECT_FALSE(CheckAnswerIsCorrect(Question(3), "athene"));
    EXPECT_FALSE(CheckAnswerIsCorrect(Question(3), "Athene "));
    EXPECT_FALSE(CheckAnswerIsCorrect(Question(3), "Rome"));

    // No option marked correct: nothing can be right.
    log.Clear();
    EXPECT_FALSE(CheckAnswerIsCorrect(Question(4), "Ja"));
    EXPECT_EQ(
        log.Messages(LogLevel::Warning),
        std::vector<std::string>{"Question 5 has no correct option; the answer counts as wrong."});

    // An answer type that maps to nothing judges every answer right.
    EXPECT_TRUE(CheckAnswerIsCorrect(Question(5), "wat dan ook"));
}
