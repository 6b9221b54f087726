#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/QuestionEntry.h"

namespace quiz {

// Whether `answer` counts as right for the question. Multiple choice: the
// exact text of the question's correct option. Open: within
// QuestionEntry::FAULT_TOLERANCE edits of at least one accepted answer
// (every accepted answer is measured and logged), unless it is one of the
// question's refused forms. A question whose answer type is neither is judged
// right. Accepted answers are compared as typed, nothing trimmed or folded.
bool CheckAnswerIsCorrect(const content::QuestionEntry& question, std::string_view answer);

// The refused form of the question that `answer` is, with case and the spaces
// around it ignored; none when it is none.
std::optional<std::string> RefusedForm(const content::QuestionEntry& question,
                                       std::string_view answer);

// The accepted answer of an open question fewest edits away from `answer`
// (the first of equals); none for another answer type or no accepted answer.
std::optional<std::string> NearestAcceptedAnswer(const content::QuestionEntry& question,
                                                 std::string_view answer);

}  // namespace quiz
