#pragma once

#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "screens/Panel.h"
#include "screens/PanelsController.h"

namespace screens {

// The back key (Escape; Android's back button arrives as Escape) leads to
// `panel`. The key is tested as held, so holding it repeats the request in
// every frame.
class AndroidBackButtonHook : public host::Component {
    HOST_COMPONENT(AndroidBackButtonHook)

public:
    AndroidBackButtonHook() = default;

    host::Ref<PanelsController> controller;
    host::Ref<Panel> panel;  // where the back key leads

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void Update() override;
};

}  // namespace screens
