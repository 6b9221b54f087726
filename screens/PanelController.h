#pragma once

#include <type_traits>

#include "host/core/Ref.h"
#include "host/scene/RefVisitor.h"
#include "screens/Panel.h"
#include "ui/CanvasScript.h"

namespace screens {

// Base of a controller that owns one panel of type T: the first T on the
// controller's object or below it (inactive objects included, so a hidden
// panel is found).
template <class T>
class PanelController : public ui::CanvasScript {
    static_assert(std::is_base_of_v<Panel, T>, "a PanelController owns a Panel");
    HOST_COMPONENT(PanelController)

public:
    PanelController() = default;

    // The owned panel; searched again when it is missing or destroyed.
    T* GetPanel() {
        if (!panel) panel = GetComponentInChildren<T>();
        return panel.Get();
    }

    void VisitRefs(host::RefVisitor& visit) override {
        CanvasScript::VisitRefs(visit);
        visit(panel);
    }

protected:
    void Awake() override {
        CanvasScript::Awake();
        panel = GetComponentInChildren<T>();
    }

private:
    host::Ref<T> panel;
};

}  // namespace screens
