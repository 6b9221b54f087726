#pragma once

// Scene wiring (object name "ReviewPanel", listed in the PanelsController):
// set titleText and lister (a ReviewLister whose prototype tile carries a
// ReviewItem, in a scroll view); scroll (optional) opens at the top. The
// back key and a back button lead to the result panel.

#include <string>
#include <vector>

#include "host/core/Ref.h"
#include "host/gui/ScrollRect.h"
#include "host/gui/TextGraphic.h"
#include "screens/AnsweredQuestion.h"
#include "screens/Panel.h"
#include "screens/ReviewLister.h"

namespace screens {

// Every question of the last quiz in order, with the pupil's answer, a
// right or wrong mark and, where it was wrong, the right answer.
class ReviewPanel : public Panel {
    HOST_COMPONENT(ReviewPanel)

public:
    ReviewPanel() = default;

    host::Ref<host::TextGraphic> titleText;
    host::Ref<ReviewLister> lister;
    host::Ref<host::ScrollRect> scroll;

    // Fills the panel with `answered` under `title` and opens it.
    void ShowReview(const std::string& title, const std::vector<AnsweredQuestion>& answered);

    void VisitRefs(host::RefVisitor& visit) override;
};

}  // namespace screens
