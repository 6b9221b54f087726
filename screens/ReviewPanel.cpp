/*
 * Sets the title and fills the list before opening, so the panel appears with its new content.
 */
#include "screens/ReviewPanel.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"

namespace screens {

void ReviewPanel::ShowReview(const std::string& title,
                             const std::vector<AnsweredQuestion>& answered) {
    if (!titleText || !lister) {
        host::Log::Error(ToString() + ": titleText and lister must both be set");
        return;
    }
    titleText->SetText(title);
    lister->List(answered);
    // 1 is the top; a list scrolled down earlier would otherwise reopen there.
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
    Open();
}

void ReviewPanel::VisitRefs(host::RefVisitor& visit) {
    Panel::VisitRefs(visit);
    visit(titleText, lister, scroll);
}

}  // namespace screens
