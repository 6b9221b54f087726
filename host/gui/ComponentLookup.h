#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "host/scene/Object.h"

namespace host {

// Finds components of a final type on an object by their type name first:
// in the walks that run every frame this is much cheaper than a failing
// dynamic_cast per component. The exact type is still checked.
template <class T>
T* FindExact(const Object& object) {
    static_assert(std::is_final_v<T>, "only a final type is found by its exact type");
    for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (c.TypeName() == T::TYPE_NAME && typeid(c) == typeid(T)) return static_cast<T*>(&c);
    }
    return nullptr;
}

template <class T, class Visit>
void ForEachExact(const Object& object, Visit&& visit) {
    static_assert(std::is_final_v<T>, "only a final type is found by its exact type");
    for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (c.TypeName() == T::TYPE_NAME && typeid(c) == typeid(T)) visit(static_cast<T&>(c));
    }
}

}  // namespace host
