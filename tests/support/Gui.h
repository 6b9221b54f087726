#pragma once

#include <string>

#include "host/scene/Scene.h"

namespace testsupport {

// A rectangle of `size` pinned by its lower-left corner at `lowerLeft`,
// measured from the parent's lower-left corner (y up); a null parent makes
// it a root object.
inline host::Object& PinnedBox(host::Scene& scene, const std::string& name, host::Object* parent,
                               host::Vector2 lowerLeft, host::Vector2 size) {
    host::Object& o = scene.CreateObject(name, parent);
    host::RectTransform& r = o.Transform();
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0, 0});
    r.SetAnchoredPosition(lowerLeft);
    r.SetSizeDelta(size);
    return o;
}

// A press and a release at a screen point (pixels), a frame each: the
// shortest tap the pointer can deliver, so a button sees both halves.
inline void Tap(host::Scene& scene, host::Vector2 screenPoint) {
    scene.Input().PointerDown(screenPoint);
    scene.RunFrame();
    scene.Input().PointerUp(screenPoint);
    scene.RunFrame();
}

}  // namespace testsupport
