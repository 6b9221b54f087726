/*
 * Picks the text to show as the right answer by the question's answer type; blank or absent text
 * counts as no answer.
 */
#include "screens/RightAnswer.h"

#include "content/AnswerMCEntry.h"
#include "content/AnswerOpenEntry.h"
#include "screens/Utils.h"

namespace screens {

std::optional<std::string> RightAnswer(const content::QuestionEntry& question) {
    switch (question.GetAnswerType()) {
        case content::AnswerType::MultipleChoice:
            // A correct option without readable text gives none; no other option is tried.
            if (const content::AnswerMCEntry* right = question.GetCorrectMCAnswer())
                if (right->Answer && !Utils::IsBlank(*right->Answer))
                    return std::string(*right->Answer);
            return std::nullopt;
        case content::AnswerType::Open:
            // Accepted answers are tried in order and blank ones skipped: "", " ", "4" gives "4".
            if (const auto answers = question.GetOpenAnswers())
                for (const content::AnswerOpenEntry* accepted : *answers)
                    if (accepted != nullptr && accepted->Answer &&
                        !Utils::IsBlank(*accepted->Answer))
                        return std::string(*accepted->Answer);
            return std::nullopt;
        case content::AnswerType::None:
            break;
    }
    return std::nullopt;
}

}  // namespace screens
