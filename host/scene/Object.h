#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host {

class Scene;
class RectTransform;

// A node of the scene: a name, an active flag, a RectTransform, components
// and ordered children. The parent owns its children and the object its
// components; everyone else holds a Ref. Made by Scene::CreateObject,
// Object::CreateChild or Scene::Instantiate.
class Object final : public Trackable {
    class Passkey {
        friend class Scene;
        friend class Object;
        Passkey() = default;
    };

public:
    Object(Passkey, Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Scene& GetScene() const { return *scene; }
    RectTransform& Transform() const { return *transform; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // Whether this object itself is switched on, and whether it and all its
    // ancestors are. SetActive runs the enable or disable steps of the whole
    // affected subtree before it returns; a step may itself call SetActive.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Parent and children. A root object's parent is nullptr. The last child
    // is drawn on top.
    Object* Parent() const;
    // Moves this object under `newParent` (nullptr: a root) as its last child.
    // With keepWorldPlacement the world position, scale and rotation stay as
    // they were; otherwise the local values stay.
    void SetParent(Object* newParent, bool keepWorldPlacement = true);
    bool IsChildOf(const Object& ancestor) const;  // true for itself too
    std::size_t ChildCount() const { return children.size(); }
    Object& Child(std::size_t index) const { return *children.at(index); }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Object& CreateChild(std::string childName);
    // The descendant at a path of child names, "Footer/Button"; nullptr if none.
    Object* Find(std::string_view path) const;

    // Adds a component; when this object is active in the hierarchy its Awake
    // and OnEnable run before this returns, otherwise at first activation.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    // Components on this object, in the order they were added; [0] is always
    // the RectTransform.
    std::size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(std::size_t index) const { return *components.at(index); }

    // T may be a component class or any interface a component implements.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its descendants, depth first in child order. Inactive
    // objects are searched unless includeInactive is false.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const;
    // This object and then its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent(bool includeInactive = true) const;

    // Removes this object and its subtree at the end of the frame. Until then
    // it stays where it is; refs read as none from its removal on.
    void Destroy();
    bool IsDestroyRequested() const { return destroyRequested; }
    // This object or one of its ancestors is marked for destruction.
    bool IsBeingDestroyed() const;

    // Keeps this object (a root) when the scene unloads its objects.
    void DontDestroyOnLoad() { survivesSceneLoad = true; }
    bool SurvivesSceneLoad() const { return survivesSceneLoad; }

    // "Name (Object)".
    std::string ToString() const;
    // The names from its root down to it, "Canvas/LoginPanel/Button", the
    // form Scene::FindObject takes.
    std::string Path() const;

private:
    friend class Scene;
    friend class Component;
    friend class RectTransform;
    friend struct ContinuationState;
    friend class Continuation;

    Component& Attach(std::unique_ptr<Component> component);
    void PropagateActive(bool state);
    void RevokeTree();
    void CollectComponents(std::vector<Component*>& out, bool includeInactive) const;
    template <class T, class Visit>
    bool VisitDepthFirst(bool includeInactive, Visit&& visit) const;

    Scene* scene;
    Object* parent = nullptr;
    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyRequested = false;
    bool survivesSceneLoad = false;
    // Bumped each time the object leaves the active hierarchy; a continuation
    // started before that sees the change and is dropped.
    std::uint64_t activationEpoch = 0;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    RectTransform* transform = nullptr;
};

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

// Calls visit(object) depth first; stops early when visit returns true.
template <class T, class Visit>
bool Object::VisitDepthFirst(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy) return false;
    if (visit(*this)) return true;
    for (const auto& child : children)
        if (child->VisitDepthFirst<T>(includeInactive, visit)) return true;
    return false;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst<T>(includeInactive, [&](const Object& o) {
        found = o.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitDepthFirst<T>(includeInactive, [&](const Object& o) {
        for (const auto& c : o.components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return false;
    });
    return found;
}

template <class T>
T* Object::GetComponentInParent(bool includeInactive) const {
    for (const Object* o = this; o != nullptr; o = o->Parent()) {
        if (!includeInactive && !o->activeInHierarchy) continue;
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return object->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return object->GetComponentInParent<T>(includeInactive);
}

}  // namespace host
