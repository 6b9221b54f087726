/*
 * Turns pointer events into state updates and clicks. Press and release only call StateChanged;
 * the click event runs Click, which calls the persistent handlers in the order they were added and
 * then raises OnClick.
 */
#include "host/gui/Button.h"

#include "host/scene/RefVisitor.h"

namespace host {

void Button::AddPersistentClick(std::function<void()> action) {
    persistentCalls.push_back({{}, nullptr, std::move(action)});
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // A handler may add persistent calls; run those that were there.
    const std::vector<PersistentCall> calls = persistentCalls;
    for (const PersistentCall& call : calls) {
        if (call.action) {
            // An entry holds either a plain action or a target with a member call; one whose
            // target is gone is skipped.
            call.action();
        } else if (Component* target = call.target.Get()) {
            call.member(*target);
        }
    }
    OnClick.Raise();
}

void Button::HandlePointerDown(const PointerEvent&) {
    StateChanged();
}

void Button::HandlePointerUp(const PointerEvent&) {
    StateChanged();
}

void Button::HandlePointerClick(const PointerEvent&) {
    Click();
}

void Button::VisitRefs(RefVisitor& visit) {
    Selectable::VisitRefs(visit);
    for (PersistentCall& call : persistentCalls) visit(call.target);
}

}  // namespace host
