#pragma once

#include "content/ThemeEntry.h"
#include "host/core/Ref.h"
#include "host/gui/Image.h"
#include "host/scene/Component.h"
#include "ui/IListItem.h"

namespace screens {

class ThemeController;

// A theme dot: the open theme shows as a ring in its colour, every other
// theme as a filled dot in its colour.
class ThemeDot : public host::Component, public ui::IListItem<const content::ThemeEntry*> {
    HOST_COMPONENT(ThemeDot)

public:
    ThemeDot() = default;

    const content::ThemeEntry* theme = nullptr;
    host::Ref<host::Image> dot;
    host::Ref<host::Image> ring;

    ThemeController* Controller() const;

    void Initialize(ui::GenericLister<const content::ThemeEntry*>& lister) override;
    void ShowContent(const content::ThemeEntry* const& shown) override;

    void VisitRefs(host::RefVisitor& visit) override;
};

}  // namespace screens
