#include "ui/CanvasScript.h"

#include "host/scene/RefVisitor.h"

namespace ui {

void CanvasScript::Awake() {
    Component::Awake();
    trans = &Transform();
}

void CanvasScript::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(trans);
}

}  // namespace ui
