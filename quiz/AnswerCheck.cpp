#include "quiz/AnswerCheck.h"

#include <algorithm>
#include <climits>
#include <string>

#include "content/AnswerMCEntry.h"
#include "content/AnswerOpenEntry.h"
#include "host/core/Log.h"
#include "quiz/Utils.h"

namespace quiz {

bool CheckAnswerIsCorrect(const content::QuestionEntry& question, std::string_view answer) {
    host::Log::Info("CheckAnswerIsCorrect " + std::string(answer));
    switch (question.GetAnswerType()) {
        case content::AnswerType::MultipleChoice: {
            const content::AnswerMCEntry* correct = question.GetCorrectMCAnswer();
            if (correct == nullptr) {
                // Content fault: with no correct option there is nothing to be right about.
                host::Log::Warning("Question " + std::to_string(question.QuestionID) +
                                   " has no correct option; the answer counts as wrong.");
                return false;
            }
            return answer == correct->Answer.value_or("");
        }
        case content::AnswerType::Open: {
            host::Log::Info("Open answer!");
            int minimum = INT_MAX;
            for (const content::AnswerOpenEntry* accepted : *question.GetOpenAnswers()) {
                const std::string text = accepted->Answer.value_or("");
                minimum = std::min(minimum, Utils::ComputeLevenshteinDistance(answer, text));
                host::Log::Info(text + "min fault: " + std::to_string(minimum));
            }
            return minimum <= content::QuestionEntry::FAULT_TOLERANCE;
        }
        case content::AnswerType::None:
            break;
    }
    return true;
}

std::optional<std::string> NearestAcceptedAnswer(const content::QuestionEntry& question,
                                                 std::string_view answer) {
    if (question.GetAnswerType() != content::AnswerType::Open) return std::nullopt;
    std::optional<std::string> nearest;
    int minimum = INT_MAX;
    for (const content::AnswerOpenEntry* accepted : *question.GetOpenAnswers()) {
        std::string text = accepted->Answer.value_or("");
        const int distance = Utils::ComputeLevenshteinDistance(answer, text);
        if (distance < minimum) {
            minimum = distance;
            nearest = std::move(text);
        }
    }
    return nearest;
}

}  // namespace quiz
