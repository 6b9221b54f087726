#pragma once

#include "screens/AnsweredQuestion.h"
#include "ui/GenericLister.h"

namespace screens {

// The answered questions of a quiz, one ReviewItem each.
class ReviewLister : public ui::GenericLister<AnsweredQuestion> {
    HOST_COMPONENT(ReviewLister)

public:
    ReviewLister() = default;
};

}  // namespace screens
