#pragma once

#include <string>
#include <vector>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "screens/HeaderText.h"
#include "screens/Panel.h"
#include "screens/PanelsController.h"

namespace app {

// Binds the header label to the panel on screen: after every navigation
// request the header shows the title of the active panel.
class HeaderTitles : public host::Component {
    HOST_COMPONENT(HeaderTitles)

public:
    struct Title {
        host::Ref<screens::Panel> panel;
        std::string text;
    };

    HeaderTitles() = default;

    host::Ref<screens::PanelsController> controller;
    host::Ref<screens::HeaderText> header;
    std::vector<Title> titles;

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandlePanelChanged();

    host::Subscriptions panelChanged;
};

}  // namespace app
