#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host {

// Walks the Ref fields a component lists in VisitRefs. Instantiate uses it to
// point refs into the cloned subtree at the copies; refs that point outside
// keep their targets.
//
//   void VisitRefs(RefVisitor& visit) override {
//       Base::VisitRefs(visit);
//       visit(button, nameText, panels);
//       visit.Forget(tweener);
//   }
class RefVisitor {
public:
    virtual ~RefVisitor() = default;

    template <class T>
    void operator()(Ref<T>& ref) {
        T* target = ref.Get();
        if (target == nullptr) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            if (Object* mapped = MapObject(target)) ref = Ref<T>(mapped);
        } else {
            static_assert(std::is_base_of_v<Component, T>,
                          "a Ref points at an object or a component");
            // A clone has the same type as its original, so the cast is exact.
            if (Component* mapped = MapComponent(target)) ref = Ref<T>(static_cast<T*>(mapped));
        }
    }

    template <class T>
    void operator()(std::vector<Ref<T>>& refs) {
        for (auto& ref : refs) (*this)(ref);
    }

    template <class T, std::size_t N>
    void operator()(std::array<Ref<T>, N>& refs) {
        for (auto& ref : refs) (*this)(ref);
    }

    template <class First, class... Rest>
    requires(sizeof...(Rest) > 0) void operator()(First& first, Rest&... rest) {
        (*this)(first);
        ((*this)(rest), ...);
    }

    // For handles to running things (a tween, a continuation) that a copy
    // must not share with its original: the copy's handle starts empty.
    template <class Handle>
    void Forget(Handle& handle) {
        handle = Handle{};
    }

protected:
    // The counterpart of `original`, or nullptr to leave the ref as it is.
    virtual Object* MapObject(const Object* original) = 0;
    virtual Component* MapComponent(const Component* original) = 0;
};

}  // namespace host
