#pragma once

#include <functional>
#include <vector>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/gui/Selectable.h"

namespace host {

// A button: clicks when the pointer is released over it after a press on it,
// without a drag in between, while it is interactable, active and enabled.
//
// Two kinds of click handlers, raised in this order:
// - persistent ones, wired by the scene (AddPersistentClick). One bound to a
//   component is copied with the button and, like any Ref, follows the copy
//   when the component lies inside the copied subtree.
// - code-added ones (OnClick). ClearCodeClickHandlers removes only these;
//   copies of the button start without them.
class Button final : public Selectable {
    HOST_COMPONENT(Button)

public:
    Button() = default;

    Event<Button> OnClick;

    void AddPersistentClick(std::function<void()> action);
    template <class T>
    void AddPersistentClick(T& target, void (T::*member)()) {
        persistentCalls.push_back({Ref<Component>(&target),
                                   [member](Component& c) { (static_cast<T&>(c).*member)(); },
                                   nullptr});
    }
    std::size_t PersistentClickCount() const { return persistentCalls.size(); }
    // "Clear the click callbacks that code added": OnClick only.
    void ClearCodeClickHandlers() { OnClick.Clear(); }

    // Clicks as a tap would: nothing happens unless the button is
    // interactable, active and enabled.
    void Click();

    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;
    void HandlePointerClick(const PointerEvent& event) override;

    void VisitRefs(RefVisitor& visit) override;

private:
    struct PersistentCall {
        Ref<Component> target;
        std::function<void(Component&)> member;
        std::function<void()> action;
    };
    std::vector<PersistentCall> persistentCalls;
};

}  // namespace host
