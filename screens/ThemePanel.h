/*
 * A panel that only holds the theme lister; ThemeController fills it.
 */
#pragma once

#include "host/core/Ref.h"
#include "host/scene/RefVisitor.h"
#include "screens/Panel.h"
#include "screens/ThemeLister.h"

namespace screens {

// The list of theme tiles.
class ThemePanel : public Panel {
    HOST_COMPONENT(ThemePanel)

public:
    ThemePanel() = default;

    // While this is unset, ThemeController logs an error and lists nothing.
    host::Ref<ThemeLister> lister;

    void VisitRefs(host::RefVisitor& visit) override {
        Panel::VisitRefs(visit);
        visit(lister);
    }
};

}  // namespace screens
