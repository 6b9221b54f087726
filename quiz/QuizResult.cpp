#include "quiz/QuizResult.h"

#include <cstdint>

#include "host/core/Log.h"
#include "quiz/CurrentEdition.h"
#include "quiz/Editions.h"
#include "storage/PlayerName.h"

namespace quiz {

namespace {

// Halfway between red and the engine's standard yellow.
constexpr host::Color ORANGE = {1.0f, 117.5f / 255.0f, 2.0f / 255.0f, 1.0f};
// "#46802a"
constexpr host::Color GREEN = {70.0f / 255.0f, 128.0f / 255.0f, 42.0f / 255.0f, 1.0f};

// The result as the current edition grades it, read afresh at every call.
Grade CurrentGrade(int totalQuestions, int correctAnswers) {
    const CurrentEdition edition = CurrentEdition::Read();
    const GradingScheme* scheme = edition.appName ? GradingOf(*edition.appName) : nullptr;
    return GradeResult(scheme, edition.questionsPerChapter, totalQuestions, correctAnswers);
}

}  // namespace

float QuizResult::Score() const {
    const int c = correctAnswers;
    if (const auto score = CurrentGrade(totalQuestions, c).score) return *score;

    host::Log::Error("Wrong count of questions to be able to give a score.");
    if (c == 0 || totalQuestions == 0) return 0;
    // In 64 bits: a hand-edited store may hold INT_MIN / -1.
    return float(std::int64_t(c) / std::int64_t(totalQuestions));
}

std::string QuizResult::GetWord() const {
    return std::string(CurrentGrade(totalQuestions, correctAnswers).word);
}

std::string QuizResult::GetExplanation() const {
    const auto sentence = CurrentGrade(totalQuestions, correctAnswers).sentence;
    if (!sentence) return {};
    const std::string_view text = Explanation(*sentence);
    const std::string name = storage::GetPlayerName();
    const bool blank = name.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
    if (!blank) return name + std::string(text);
    // Without a name the sentence stands alone: no leading comma, and it
    // starts with a capital ("Goed gedaan! ...").
    std::string sentenceAlone(text.size() >= 2 ? text.substr(2) : std::string_view{});
    if (!sentenceAlone.empty() && sentenceAlone[0] >= 'a' && sentenceAlone[0] <= 'z')
        sentenceAlone[0] = char(sentenceAlone[0] - 'a' + 'A');
    return sentenceAlone;
}

host::Color QuizResult::GetColor() const {
    const auto colour = CurrentGrade(totalQuestions, correctAnswers).colour;
    if (!colour) return host::Color::Grey();
    switch (*colour) {
        case ResultColour::Red:
            return host::Color::Red();
        case ResultColour::Orange:
            return ORANGE;
        case ResultColour::Green:
            return GREEN;
    }
    return host::Color::Grey();
}

}  // namespace quiz
