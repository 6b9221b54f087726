#pragma once

#include <optional>
#include <string>

#include "content/QuestionEntry.h"

namespace screens {

// The answer a pupil is shown as the right one: the option marked correct
// of a multiple-choice question, the first accepted answer with text of an
// open one; none when the content has neither.
std::optional<std::string> RightAnswer(const content::QuestionEntry& question);

}  // namespace screens
