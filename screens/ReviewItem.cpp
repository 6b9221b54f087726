/*
 * Fills one row of the review from an AnsweredQuestion. ShowContent checks the question and the
 * required labels before it writes anything, so a ListItemError from these checks leaves the row
 * as it was.
 */
#include "screens/ReviewItem.h"

#include <string>

#include "host/scene/RefVisitor.h"
#include "screens/Explanation.h"
#include "screens/ReadableInk.h"
#include "screens/RightAnswer.h"
#include "ui/ListItemError.h"

namespace screens {

void ReviewItem::Initialize(ui::GenericLister<AnsweredQuestion>&) {}

void ReviewItem::ShowContent(const AnsweredQuestion& shown) {
    if (shown.question == nullptr) throw ui::ListItemError("no question to review");
    if (!numberText || !questionText || !answerText || !markText || !markImage || !rightAnswerText)
        throw ui::ListItemError(ToString() + ": every label and the mark's image must be set");
    numberText->SetText("Vraag " + std::to_string(shown.number));
    questionText->SetText(shown.question->Question.value_or(""));
    answerText->SetText(GIVEN_PREFIX + shown.answer);
    markText->SetText(shown.correct ? RIGHT_MARK : WRONG_MARK);
    const host::Color mark = shown.correct ? rightColor : wrongColor;
    markImage->SetColor(mark);
    // The ink is worked out from the mark's colour, so rightColor and wrongColor can change
    // without a text colour to adjust.
    markText->SetColor(ReadableInkOn(mark));
    // Empty after a right answer and also when the content names none; either way the label's
    // object is switched off.
    const std::optional<std::string> right =
        shown.correct ? std::nullopt : RightAnswer(*shown.question);
    rightAnswerText->GetObject().SetActive(right.has_value());
    if (right) rightAnswerText->SetText(RIGHT_PREFIX + *right);
    ShowExplanation(explanationText.Get(), *shown.question);
}

void ReviewItem::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(numberText, questionText, answerText, markText, markImage, rightAnswerText,
          explanationText);
}

}  // namespace screens
