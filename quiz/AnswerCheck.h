#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/QuestionEntry.h"

namespace quiz {

// Whether `answer` counts as right for the question. Multiple choice: the
// exact text of the question's correct option. Open: within
// QuestionEntry::FAULT_TOLERANCE edits of at least one accepted answer
// (every accepted answer is measured and logged). A question whose answer
// type is neither is judged right. Nothing is trimmed or case-folded.
bool CheckAnswerIsCorrect(const content::QuestionEntry& question, std::string_view answer);

// The accepted answer of an open question fewest edits away from `answer`
// (the first of equals); none for another answer type or no accepted answer.
std::optional<std::string> NearestAcceptedAnswer(const content::QuestionEntry& question,
                                                 std::string_view answer);

}  // namespace quiz
