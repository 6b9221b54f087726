/*
 * Checks how a total and a count of correct answers become a score, a word, an explanation and a
 * colour. Table rows pass through one fixture method that switches the edition, builds a
 * QuizResult and compares what it reads back, while separate tests cover logging, a blank player
 * name and the average over a theme. The edition, the chapter length and the player name live
 * outside QuizResult, so a test has to set them before it reads a result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "QuizWorld.h"
#include "host/core/Color.h"
#include "host/core/Log.h"
#include "quiz/QuizResult.h"
#include "quiz/ThemeQuizzes.h"
#include "storage/PlayerName.h"

using content::AppName;
using host::LogCapture;
using host::LogLevel;
using quiz::QuizResult;

namespace {

// Each sentence starts with a comma because the player's name goes in front. The tables below
// count sentences from 1, so sentence 2 is SENTENCES[1].
const std::string SENTENCES[] = {
    ", een slechte score. Je kent de lesstof nog echt te weinig. Opnieuw aan de slag dus.",
    ", neem de lesstof en de belangrijkste opdrachten nog een keer goed door, dan heb je straks "
    "meer kans op een voldoende.",
    ", neem de lesstof en de belangrijkste opdrachten nog een keer goed door, dan heb je straks "
    "meer kans op een goed resultaat.",
    ", niet slecht, je hebt de stof al redelijk onder de knie! Kijk nog eens naar de onderdelen "
    "die je lastig vindt.",
    ", goed gedaan! Als je de antwoorden niet hebt gegokt maar echt wist, beheers je de lesstof "
    "waarschijnlijk goed.",
    ", uitstekend gedaan! Als je de antwoorden niet hebt gegokt maar echt wist, beheers je de "
    "lesstof waarschijnlijk goed.",
};

// R red, O orange, G green, X grey.
host::Color ColourOf(char letter) {
    switch (letter) {
        case 'R':
            return {1, 0, 0, 1};
        case 'O':
            return {1, 0.4607843f, 0.007843138f, 1};
        case 'G':
            return *host::Color::ParseHtml("#46802a");
        default:
            // 'X' has no case of its own and lands here, as would a mistyped letter.
            return {0.5f, 0.5f, 0.5f, 1};
    }
}

// One result with everything expected of it. The edition and chapter length belong to the row
// because the same total can match a table in one edition and none in another: 7 is a chapter for
// a length of 7, but matches nothing for a length of 5.
struct Case {
    AppName edition;
    int perChapter, total, correct;
    float score;
    std::string word;
    int sentence;  // 1 to 6; 0 for no explanation
    char colour;
    bool fallback;  // the score comes with the error message
};

// Every count of one table length: per c its word initial (S Slecht,
// O Onvoldoende, M Matig, V Voldoende, G Goed, - none), sentence and colour.
struct Sweep {
    // The position in each column is the number of correct answers, so a column needs total + 1
    // entries: eight for a total of 7, counting from 0 to 7.
    AppName edition;
    int perChapter, total;
    std::vector<float> scores;
    std::string words;
    std::vector<int> sentences;
    std::string colours;
};

std::string Word(char initial) {
    switch (initial) {
        case 'S':
            return "Slecht";
        case 'O':
            return "Onvoldoende";
        case 'M':
            return "Matig";
        case 'V':
            return "Voldoende";
        case 'G':
            return "Goed";
        default:
            return "";
    }
}

class Scoring : public QuizWorld {
protected:
    // The explanation is expected to start with "Anouk", so the calling test must store that name
    // first.
    void Check(const Case& c) {
        UseEdition(c.edition, c.perChapter);
        const QuizResult result(c.total, c.correct);
        const std::string label = std::string(content::ToString(c.edition)) +
                                  " N=" + std::to_string(c.perChapter) + " " +
                                  std::to_string(c.correct) + "/" + std::to_string(c.total);
        // The capture starts just before Score, and its errors are compared before the other
        // getters run. Whatever those getters log therefore plays no part in the comparison.
        LogCapture log;
        // An exact float comparison: the score must be the very float the literal gives, whereas
        // the colour channels below are allowed a rounding difference.
        EXPECT_EQ(result.Score(), c.score) << label;
        EXPECT_EQ(log.Messages(LogLevel::Error),
                  c.fallback ? std::vector<std::string>{"Wrong count of questions to be able to "
                                                        "give a score."}
                             : std::vector<std::string>{})
            << label;
        EXPECT_EQ(result.GetWord(), c.word) << label;
        EXPECT_EQ(result.GetExplanation(),
                  c.sentence == 0 ? "" : "Anouk" + SENTENCES[c.sentence - 1])
            << label;
        const host::Color colour = result.GetColor();
        const host::Color expected = ColourOf(c.colour);
        EXPECT_FLOAT_EQ(colour.r, expected.r) << label;
        EXPECT_FLOAT_EQ(colour.g, expected.g) << label;
        EXPECT_FLOAT_EQ(colour.b, expected.b) << label;
        EXPECT_FLOAT_EQ(colour.a, expected.a) << label;
    }
};

}  // namespace

// Word, sentence and colour are separate columns because their limits differ. For TALMA_ONE with
// 15 questions, 9 and 10 correct share sentence 3, yet 9 is red and 10 is orange. For NORDA with 7
// questions, 5 correct reads 6.2, Matig, sentence 2 and orange.
TEST_F(Scoring, EveryCountOfBothTableLengthsPerEdition) {
    storage::SetPlayerName("Anouk");
    const Sweep sweeps[] = {
        {AppName::NORDA,
         7,
         7,
         {1.0f, 1.0f, 1.0f, 2.4f, 4.3f, 6.2f, 8.1f, 10.0f},
         "SSSSOMVG",
         {1, 1, 1, 1, 1, 2, 5, 6},
         "RRRRROGG"},
        {AppName::NORDA,
         7,
         15,
         {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.1f, 2.0f, 2.9f, 3.8f, 4.7f, 5.6f, 6.4f, 7.3f, 8.2f, 9.1f,
          10.0f},
         "SSSSSSSSOOMMVVGG",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 5, 5, 6, 6},
         "RRRRRRRRRROOGGGG"},
        {AppName::TALMA_ONE,
         5,
         5,
         {0, 20, 40, 60, 80, 100},
         "------",
         {1, 1, 1, 2, 4, 6},
         "RRROGG"},
        {AppName::TALMA_TWO,
         5,
         5,
         {0, 20, 40, 60, 80, 100},
         "------",
         {1, 1, 1, 2, 4, 6},
         "RRROGG"},
        {AppName::TALMA_ONE,
         5,
         15,
         {0, 7, 13, 20, 27, 33, 40, 47, 53, 60, 67, 73, 80, 87, 93, 100},
         "----------------",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 4, 5, 5, 6, 6},
         "RRRRRRRRRROOGGGG"},
        {AppName::TALMA_TWO,
         5,
         15,
         {0, 7, 13, 20, 27, 33, 40, 47, 53, 60, 67, 73, 80, 87, 93, 100},
         "----------------",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 4, 5, 5, 6, 6},
         "RRRRRRRRRROOGGGG"},
    };
    for (const Sweep& sweep : sweeps) {
        // Sentences and colours are indexed by the same c, so they must be as long as the two
        // columns compared here.
        ASSERT_EQ(sweep.scores.size(), sweep.words.size());
        for (std::size_t c = 0; c < sweep.scores.size(); ++c)
            Check({sweep.edition, sweep.perChapter, sweep.total, int(c), sweep.scores[c],
                   Word(sweep.words[c]), sweep.sentences[c], sweep.colours[c], false});
    }
}

TEST_F(Scoring, ResultsOutsideTheTablesFallBack) {
    storage::SetPlayerName("Anouk");
    // The expected fallback score is the whole-number quotient of correct by total, cut towards
    // zero: 3 of 6 gives 0, 6 of 6 gives 1, 8 of 7 gives 1 and -1 of 7 gives 0. In the last row
    // the quotient is 2 to the power 31, one more than an int holds, but exact as a float.
    const Case cases[] = {
        // A length matching no table: no word, no explanation, grey.
        {AppName::NORDA, 7, 6, 3, 0, "", 0, 'X', true},
        {AppName::NORDA, 7, 6, 6, 1, "", 0, 'X', true},
        {AppName::TALMA_ONE, 5, 7, 7, 1, "", 0, 'X', true},
        // The chapter length is the profile's at the moment of reading.
        {AppName::NORDA, 6, 7, 5, 0, "", 0, 'X', true},
        // No questions never divides by zero.
        {AppName::NORDA, 7, 0, 0, 0, "", 0, 'X', true},
        {AppName::NORDA, 7, 0, 3, 0, "", 0, 'X', true},
        // A count beyond the table: fallback score, open-ended texts and colour.
        {AppName::NORDA, 7, 7, 8, 1, "Goed", 6, 'G', true},
        {AppName::NORDA, 7, 7, -1, 0, "Slecht", 1, 'R', true},
        {AppName::TALMA_ONE, 5, 15, 16, 1, "", 6, 'G', true},
        // A hand-edited store: the quotient that overflows 32 bits.
        {AppName::NORDA, 7, -1, INT_MIN, 2147483648.0f, "", 0, 'X', true},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(Scoring, FallbackLogsAtEveryReadAndExplanationWithoutNameStartsWithTheSentence) {
    // UseEdition is not called here, so the test leans on the fixture's starting chapter length of
    // 7. That is why 6 matches no table and 7 does.
    LogCapture log;
    const QuizResult odd(6, 3);
    odd.Score();
    odd.Score();
    // Two reads, two errors: the score is worked out again on each call, not remembered after the
    // first.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);

    // Without a name the sentence stands alone, capitalised, with no comma.
    for (const char* blank : {"", "   "}) {
        // A name of spaces only counts as no name, just like an empty one.
        storage::SetPlayerName(blank);
        EXPECT_EQ(QuizResult(7, 7).GetExplanation(),
                  "Uitstekend gedaan! Als je de antwoorden niet hebt gegokt maar echt wist, "
                  "beheers je de lesstof waarschijnlijk goed.")
            << "name \"" << blank << "\"";
        EXPECT_EQ(QuizResult(7, 0).GetExplanation(),
                  "Een slechte score. Je kent de lesstof nog echt te weinig. Opnieuw aan de slag "
                  "dus.");
    }
}

TEST_F(Scoring, ThemeAverageWeighsEveryStoredResultAlike) {
    Load("1,Aardrijkskunde,#46802a,0\n2,Leeg,#000000,0", "31,Kaarten,1,0\n32,Klimaat,1,0\n",
         Questions(31, 1, 7) + Questions(32, 11, 7));
    // Neither theme has a result yet, and the second has no chapters either. Both averages must be
    // 0 instead of a division by zero.
    EXPECT_EQ(quiz::GetAverageScore(Theme(0)), 0.0f);
    EXPECT_EQ(quiz::GetAverageScore(Theme(1)), 0.0f);

    // The two chapter quizzes come first and the practice test last, at index 2. The averages are
    // asked of the theme, not of these objects, so the results have to reach it through what
    // SetLastResult stores.
    const auto quizzes = quiz::GetQuizzes(Theme(0), true);
    quizzes[0]->SetLastResult(QuizResult(7, 5));  // 6.2
    quizzes[1]->SetLastResult(QuizResult(7, 6));  // 8.1
    // (6.2 + 8.1) / 2. The practice test has no result yet and is left out; counted as 0 it would
    // pull the average down to about 4.77.
    EXPECT_FLOAT_EQ(quiz::GetAverageScore(Theme(0)), 7.15f);

    quizzes[2]->SetLastResult(QuizResult(15, 15));  // the practice test: 10.0
    // 24.3 / 3 = 8.1: the practice test counts once, although it has 15 questions against 7.
    // Weighing by length would give about 8.62.
    EXPECT_FLOAT_EQ(quiz::GetAverageScore(Theme(0)), (6.2f + 8.1f + 10.0f) / 3);

    // A stored length that matches no table enters with its fallback score.
    quizzes[1]->SetLastResult(QuizResult(6, 6));  // 1
    // Created after SetLastResult, so only errors from the averaging are counted.
    LogCapture log;
    EXPECT_FLOAT_EQ(quiz::GetAverageScore(Theme(0)), (6.2f + 1.0f + 10.0f) / 3);
    // One of the three results falls back, and its score is read just once per average.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}
