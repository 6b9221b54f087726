#pragma once

#include "host/core/Ref.h"
#include "host/gui/Image.h"
#include "host/gui/TextGraphic.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "screens/AnsweredQuestion.h"
#include "ui/IListItem.h"

namespace screens {

// One row of the review: the question's number and text, the pupil's
// answer, a right or wrong mark, after a wrong answer the right one, and
// the explanation where the question has one.
class ReviewItem : public host::Component, public ui::IListItem<AnsweredQuestion> {
    HOST_COMPONENT(ReviewItem)

public:
    static constexpr const char* GIVEN_PREFIX = "Jouw antwoord: ";
    static constexpr const char* RIGHT_PREFIX = "Goed antwoord: ";
    static constexpr const char* RIGHT_MARK = "Goed";
    static constexpr const char* WRONG_MARK = "Fout";

    ReviewItem() = default;

    host::Ref<host::TextGraphic> numberText;
    host::Ref<host::TextGraphic> questionText;
    host::Ref<host::TextGraphic> answerText;
    // The mark: its label says "Goed" or "Fout", its image takes the colour.
    host::Ref<host::TextGraphic> markText;
    host::Ref<host::Image> markImage;
    // Shown only after a wrong answer.
    host::Ref<host::TextGraphic> rightAnswerText;
    // Optional: "Uitleg: ..." for a question with an explanation.
    host::Ref<host::TextGraphic> explanationText;

    host::Color rightColor{0.275f, 0.502f, 0.165f, 1};
    host::Color wrongColor{0.80f, 0.10f, 0.10f, 1};

    void Initialize(ui::GenericLister<AnsweredQuestion>& lister) override;
    void ShowContent(const AnsweredQuestion& shown) override;

    void VisitRefs(host::RefVisitor& visit) override;
};

}  // namespace screens
