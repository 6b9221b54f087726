/*
 * Hands the panel's own object to the shared colouring walk and reports its four references after
 * those of the base panel.
 */
#include "screens/ChapterPanel.h"

#include "host/scene/RefVisitor.h"
#include "screens/ColorChildren.h"

namespace screens {

void ChapterPanel::ColorChildren(const content::ThemeEntry& theme) {
    ColorThemeColorers(GetObject(), theme);
}

void ChapterPanel::VisitRefs(host::RefVisitor& visit) {
    Panel::VisitRefs(visit);
    visit(themeTitle, lister, themeNavLister, mistakesItem);
}

}  // namespace screens
