/*
 * Gives derived components their own rectangle and the canvas they belong to. Awake fills trans,
 * which AbsoluteAnchoredPosition needs, while CanvasTransform searches on demand and remembers
 * what it found.
 */
#include "ui/CanvasScript.h"

#include "host/core/Log.h"
#include "host/gui/Canvas.h"
#include "host/scene/RefVisitor.h"
#include "host/scene/Scene.h"

namespace ui {

void CanvasScript::Awake() {
    Component::Awake();
    trans = &Transform();
}

host::RectTransform* CanvasScript::CanvasTransform() {
    if (canvasTransformCache) return canvasTransformCache.Get();
    host::Canvas* canvas = GetComponentInParent<host::Canvas>();
    if (canvas == nullptr) canvas = GetScene().FindFirstObjectOfType<host::Canvas>();
    // When no canvas is found the cache stays empty, so the next call searches again.
    canvasTransformCache = canvas != nullptr ? &canvas->Transform() : nullptr;
    return canvasTransformCache.Get();
}

host::Vector3 CanvasScript::AbsoluteAnchoredPosition() const {
    if (!trans) {
        host::Log::Error(ToString() + ": no rectangle transform yet to take a position from");
        return {};
    }
    host::Vector2 position = trans->AnchoredPosition();
    for (const host::RectTransform* parent = trans->Parent(); parent != nullptr;
         parent = parent->Parent()) {
        // Tested before adding, so the canvas's own position stays out: (10, 5) inside a parent at
        // (100, 20) directly under the canvas gives (110, 25, 0).
        if (parent->GetComponent<host::Canvas>() != nullptr) break;
        position += parent->AnchoredPosition();
    }
    return {position.x, position.y, 0};
}

void CanvasScript::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(trans, canvasTransformCache);
}

}  // namespace ui
