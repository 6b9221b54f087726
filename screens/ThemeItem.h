#pragma once

#include "content/ThemeEntry.h"
#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "host/gui/Image.h"
#include "host/gui/TextGraphic.h"
#include "host/scene/Component.h"
#include "ui/IListItem.h"

namespace screens {

class ThemeController;

// A theme tile: the theme's name on its colour; a click opens its chapters.
class ThemeItem : public host::Component, public ui::IListItem<const content::ThemeEntry*> {
    HOST_COMPONENT(ThemeItem)

public:
    ThemeItem() = default;

    const content::ThemeEntry* theme = nullptr;  // the record shown
    host::Ref<host::Image> image;
    host::Ref<host::TextGraphic> nameText;
    // The palette role the name stands on: its theme colour stays readable there.
    std::uint8_t nameOn = host::PaletteColor::NO_ROLE;
    host::Ref<host::Button> button;
    // Optional, under the name: the share of the theme's questions mastered
    // ("40% beheerst"), once any is.
    host::Ref<host::TextGraphic> masteredText;

    ThemeController* Controller() const;

    void Initialize(ui::GenericLister<const content::ThemeEntry*>& lister) override;
    void ShowContent(const content::ThemeEntry* const& shown) override;
    void HandleClicked();

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    // The theme panel's tiles stay listed; the share is read again whenever
    // the panel shows them.
    void OnEnable() override;

private:
    void ShowMastered();

    host::Subscriptions clicked;
};

}  // namespace screens
