#include "quiz/QuizResult.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/core/Log.h"
#include "quiz/CurrentEdition.h"
#include "storage/PlayerName.h"

namespace quiz {

namespace {

constexpr std::array<float, 8> GRADE_CHAPTER = {1.0f, 1.0f, 1.0f, 2.4f, 4.3f, 6.2f, 8.1f, 10.0f};
constexpr std::array<float, 16> GRADE_PRACTICE = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.1f, 2.0f, 2.9f,
                                                  3.8f, 4.7f, 5.6f, 6.4f, 7.3f, 8.2f, 9.1f, 10.0f};
constexpr std::array<float, 6> PERCENT_CHAPTER = {0, 20, 40, 60, 80, 100};
constexpr std::array<float, 16> PERCENT_PRACTICE = {0,  7,  13, 20, 27, 33, 40, 47,
                                                    53, 60, 67, 73, 80, 87, 93, 100};

constexpr host::Color RED = host::Color::Red();
// Halfway between red and the engine's standard yellow.
constexpr host::Color ORANGE = {1.0f, 117.5f / 255.0f, 2.0f / 255.0f, 1.0f};
// "#46802a"
constexpr host::Color GREEN = {70.0f / 255.0f, 128.0f / 255.0f, 42.0f / 255.0f, 1.0f};
constexpr host::Color GREY = host::Color::Grey();

constexpr std::array<std::string_view, 6> SENTENCES = {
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

enum class Group { Norda, Talma, None };
enum class Length { Chapter, Practice, Other };

// How a result reads at this moment: the edition group and which table
// length it matches (the chapter length wins when both are 15).
struct Grading {
    Group group = Group::None;
    Length length = Length::Other;
    int questionsPerChapter = 0;
};

Grading Classify(int totalQuestions, int practiceLength) {
    const CurrentEdition edition = CurrentEdition::Read();
    Grading grading;
    grading.questionsPerChapter = edition.questionsPerChapter;
    if (edition.appName) {
        switch (*edition.appName) {
            case content::AppName::NORDA:
                grading.group = Group::Norda;
                break;
            case content::AppName::TALMA_ONE:
            case content::AppName::TALMA_TWO:
                grading.group = Group::Talma;
                break;
        }
    }
    if (totalQuestions == edition.questionsPerChapter)
        grading.length = Length::Chapter;
    else if (totalQuestions == practiceLength)
        grading.length = Length::Practice;
    return grading;
}

template <std::size_t N>
std::optional<float> TableEntry(const std::array<float, N>& table, int index) {
    if (index < 0 || std::size_t(index) >= N) return std::nullopt;
    return table[std::size_t(index)];
}

// Index into SENTENCES by the group's thresholds; none for other lengths.
std::optional<std::size_t> SentenceIndex(const Grading& grading, int c) {
    if (grading.length == Length::Other) return std::nullopt;
    const bool chapter = grading.length == Length::Chapter;
    switch (grading.group) {
        case Group::Norda:
            if (chapter) return c <= 4 ? 0 : c == 5 ? 1 : c == 6 ? 4 : 5;
            return c <= 9 ? 0 : c <= 11 ? 1 : c <= 13 ? 4 : 5;
        case Group::Talma:
            if (chapter) return c <= 2 ? 0 : c == 3 ? 1 : c == 4 ? 3 : 5;
            return c <= 8 ? 0 : c <= 10 ? 2 : c == 11 ? 3 : c <= 13 ? 4 : 5;
        case Group::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

float QuizResult::Score() const {
    const Grading grading = Classify(totalQuestions, LONG_QUIZ_QUESTIONS);
    const int c = correctAnswers;
    const bool chapterLength = totalQuestions == grading.questionsPerChapter;
    const bool practiceLength = totalQuestions == LONG_QUIZ_QUESTIONS;
    std::optional<float> score;
    // The first rule that applies; a count outside a table tries the next.
    if (grading.group == Group::Norda) {
        if (chapterLength) score = TableEntry(GRADE_CHAPTER, c);
        if (!score && practiceLength) score = TableEntry(GRADE_PRACTICE, c);
    } else if (grading.group == Group::Talma) {
        if (chapterLength) score = TableEntry(PERCENT_CHAPTER, c);
        if (!score && practiceLength) score = TableEntry(PERCENT_PRACTICE, c);
    }
    if (score) return *score;

    host::Log::Error("Wrong count of questions to be able to give a score.");
    if (c == 0 || totalQuestions == 0) return 0;
    // In 64 bits: a hand-edited store may hold INT_MIN / -1.
    return float(std::int64_t(c) / std::int64_t(totalQuestions));
}

std::string QuizResult::GetWord() const {
    const Grading grading = Classify(totalQuestions, LONG_QUIZ_QUESTIONS);
    if (grading.group != Group::Norda) return {};
    const int c = correctAnswers;
    if (grading.length == Length::Chapter)
        return c < 4    ? "Slecht"
               : c == 4 ? "Onvoldoende"
               : c == 5 ? "Matig"
               : c == 6 ? "Voldoende"
                        : "Goed";
    if (grading.length == Length::Practice)
        return c < 8     ? "Slecht"
               : c <= 9  ? "Onvoldoende"
               : c <= 11 ? "Matig"
               : c <= 13 ? "Voldoende"
                         : "Goed";
    return {};
}

std::string QuizResult::GetExplanation() const {
    const auto sentence =
        SentenceIndex(Classify(totalQuestions, LONG_QUIZ_QUESTIONS), correctAnswers);
    if (!sentence) return {};
    const std::string name = storage::GetPlayerName();
    const bool blank = name.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
    if (!blank) return name + std::string(SENTENCES[*sentence]);
    // Without a name the sentence stands alone: no leading comma, and it
    // starts with a capital ("Goed gedaan! ...").
    std::string sentenceAlone(SENTENCES[*sentence].substr(2));
    if (!sentenceAlone.empty() && sentenceAlone[0] >= 'a' && sentenceAlone[0] <= 'z')
        sentenceAlone[0] = char(sentenceAlone[0] - 'a' + 'A');
    return sentenceAlone;
}

host::Color QuizResult::GetColor() const {
    const Grading grading = Classify(totalQuestions, LONG_QUIZ_QUESTIONS);
    const int c = correctAnswers;
    if (grading.group == Group::None || grading.length == Length::Other) return GREY;
    if (grading.length == Length::Practice) return c <= 9 ? RED : c <= 11 ? ORANGE : GREEN;
    if (grading.group == Group::Norda) return c <= 4 ? RED : c == 5 ? ORANGE : GREEN;
    return c <= 2 ? RED : c == 3 ? ORANGE : GREEN;
}

}  // namespace quiz
