/*
 * Builds the explanation line and puts it on a label. The label's object is active exactly when
 * there is a line, so text from an earlier question is hidden, not cleared.
 */
#include "screens/Explanation.h"

#include "screens/Utils.h"

namespace screens {

std::optional<std::string> ExplanationLine(const content::QuestionEntry& question) {
    if (!question.Explanation || Utils::IsBlank(*question.Explanation)) return std::nullopt;
    return EXPLANATION_PREFIX + std::string(*question.Explanation);
}

void ShowExplanation(host::TextGraphic* label, const content::QuestionEntry& question) {
    if (label == nullptr) return;
    const std::optional<std::string> line = ExplanationLine(question);
    if (line) label->SetText(*line);
    label->GetObject().SetActive(line.has_value());
}

}  // namespace screens
