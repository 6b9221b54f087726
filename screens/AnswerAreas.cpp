/*
 * Holds the constant table that ties an answer type to its panel area, handler factory and
 * completeness check. Lookup walks the entries in order. Callers get a view of the table or a
 * pointer into it, valid as long as the table's static storage lasts.
 */
#include "screens/AnswerAreas.h"

#include <array>

#include "screens/MCQuestionHandler.h"
#include "screens/OpenQuestionHandler.h"
#include "screens/QuestionPanel.h"

namespace screens {

namespace {

// Gives each handler type the same function signature, so that its address fits `makeHandler`.
template <class Handler>
std::shared_ptr<QuestionHandler> Make(QuestionController& controller,
                                      const content::QuestionEntry& question) {
    return std::make_shared<Handler>(controller, question);
}

const std::array AREAS{
    AnswerArea{content::AnswerType::MultipleChoice, &QuestionPanel::multipleChoiceArea,
               &Make<MCQuestionHandler>,
               [](const QuestionPanel& p) {
                   // The lambda captures nothing, which is what lets it convert to the plain
                   // function pointer `complete`.
                   return p.multipleChoiceArea && p.multipleChoiceGroup &&
                          p.multipleChoiceContinueButton;
               }},
    AnswerArea{content::AnswerType::Open, &QuestionPanel::openAnswerArea,
               &Make<OpenQuestionHandler>,
               [](const QuestionPanel& p) {
                   return p.openAnswerArea && p.openAnswerField && p.openAnswerText &&
                          p.openAnswerContinueButton;
               }},
};

}  // namespace

std::span<const AnswerArea> AnswerAreas() {
    return AREAS;
}

const AnswerArea* FindAnswerArea(content::AnswerType type) {
    for (const AnswerArea& entry : AREAS)
        if (entry.type == type) return &entry;
    return nullptr;
}

}  // namespace screens
