/*
 * Connects a component to the object and scene that do the work: enabling, destroying and
 * continuations all end up in the scene. Methods that reach for the object, scene or name need an
 * attached component. The scene's lists hold the continuation states, a component finds its own by
 * life token, and a Continuation handle only watches one through a weak pointer.
 */
#include "host/scene/Component.h"

#include "host/core/Log.h"
#include "host/scene/Scene.h"

namespace host {

Scene& Component::GetScene() const {
    return object->GetScene();
}

RectTransform& Component::Transform() const {
    return object->Transform();
}

const std::string& Component::Name() const {
    return object->Name();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    // Stored before any step runs, so a nested SetEnabled from OnEnable compares against the new
    // value.
    enabled = value;
    Scene& scene = GetScene();
    scene.MarkChanged();
    if (!object->ActiveInHierarchy()) return;
    if (value)
        scene.WakeAndEnable(*this);
    else
        scene.Disable(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && object->ActiveInHierarchy();
}

Continuation Component::RunAfter(double seconds, std::function<void()> action) {
    return GetScene().StartContinuation(*this, seconds, std::move(action));
}

Continuation Component::RunAtEndOfFrame(std::function<void()> action) {
    return GetScene().StartContinuation(*this, std::nullopt, std::move(action));
}

void Component::StopAllContinuations() {
    Scene& scene = GetScene();
    const auto& life = Token();
    for (auto* list : {&scene.timedContinuations, &scene.endOfFrameContinuations})
        for (auto& state : *list)
            if (state->ownerLife == life) {
                // Entries are only marked and stay in the scene's lists; clearing the action frees
                // what it captured at once.
                state->finished = true;
                state->action = nullptr;
            }
}

void Component::Destroy() {
    GetScene().Destroy(*this);
}

void Component::VisitRefs(RefVisitor&) {}

std::string Component::ToString() const {
    return Name() + " (" + std::string(TypeName()) + ")";
}

bool Continuation::IsPending() const {
    auto s = state.lock();
    // The state can outlive its usefulness while the scene still lists it, so a successful lock
    // alone does not mean pending.
    return s && Scene::IsLive(*s);
}

void Continuation::Stop() {
    if (auto s = state.lock()) {
        s->finished = true;
        s->action = nullptr;
    }
}

}  // namespace host
