/*
 * Passes Panel's own refs to the visitor first, then these two.
 */
#include "screens/ResultsOverviewPanel.h"

#include "host/scene/RefVisitor.h"

namespace screens {

void ResultsOverviewPanel::VisitRefs(host::RefVisitor& visit) {
    Panel::VisitRefs(visit);
    visit(lister, dueText);
}

}  // namespace screens
