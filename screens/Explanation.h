#pragma once

#include <optional>
#include <string>

#include "content/QuestionEntry.h"
#include "host/gui/TextGraphic.h"

namespace screens {

inline constexpr const char* EXPLANATION_PREFIX = "Uitleg: ";

// "Uitleg: " and the question's explanation; none when it has none, or only
// blanks.
std::optional<std::string> ExplanationLine(const content::QuestionEntry& question);

// Shows the explanation line of `question` on `label`, or hides the label
// when there is none. A missing label (an older scene) is left alone.
void ShowExplanation(host::TextGraphic* label, const content::QuestionEntry& question);

}  // namespace screens
