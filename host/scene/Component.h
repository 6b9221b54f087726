#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Ref.h"
#include "host/scene/Continuation.h"

namespace host {

class Object;
class Scene;
class RectTransform;
class RefVisitor;

// Declares the two things every concrete component class provides: its type
// name (for logs) and a clone of its state (for Instantiate). Put it first in
// the class body; it leaves the access at private. A class derived from a
// concrete component repeats it, or its clones would be cut to the base.
#define HOST_COMPONENT(Type)                                    \
public:                                                         \
    static constexpr std::string_view TYPE_NAME = #Type;        \
    std::string_view TypeName() const override {                \
        return TYPE_NAME;                                       \
    }                                                           \
    std::unique_ptr<::host::Component> Clone() const override { \
        return std::make_unique<Type>(*this);                   \
    }                                                           \
                                                                \
private:

// A piece of behaviour or data on a scene object. The object owns it.
//
// Lifecycle steps run on the main thread, in this order for one component:
// Awake (once, when its object is first active in the hierarchy), OnEnable
// (each time it becomes enabled and active), Start (once, before its first
// Update), Update and LateUpdate (every frame while enabled and active),
// OnDisable, OnDestroy (at the end of the frame it was destroyed in, if it
// was ever awake). OnApplicationQuit runs on every awake component when the
// scene quits. An override calls the base step first.
class Component : public Trackable {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *object; }
    // False only while Instantiate is still building a copy.
    bool IsAttached() const { return object != nullptr; }
    Scene& GetScene() const;
    RectTransform& Transform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled; }
    // Runs OnEnable or OnDisable at once when the object is active.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool IsAwake() const { return awake; }
    bool HasStarted() const { return started; }

    // Finds, as on the component's object (see Object).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = true) const;

    // Continuations run `action` later on the main thread, unless first this
    // component's object is deactivated or this component or its object is
    // destroyed (from the Destroy call on): then they are dropped, with
    // whatever the action holds. Starting one on an object
    // that is not active fails with a logged error and returns an inert handle.
    Continuation RunAfter(double seconds, std::function<void()> action);
    Continuation RunAtEndOfFrame(std::function<void()> action);
    void StopAllContinuations();

    // Removes this component at the end of the frame (OnDisable, OnDestroy).
    void Destroy();
    bool IsDestroyRequested() const { return destroyRequested; }

    virtual std::string_view TypeName() const = 0;
    // A new component of the same type with this one's state; the lifecycle
    // state (awake, started) starts afresh. Used by Instantiate.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Lists every Ref field once, so that clones can remap the ones that point
    // into the cloned subtree: `visit(button); visit(panels);`.
    virtual void VisitRefs(RefVisitor& visit);

    // "ObjectName (TypeName)", the form logs use.
    std::string ToString() const;

protected:
    Component() = default;
    // Clones copy the enabled flag; everything else of the base starts afresh.
    Component(const Component& other) : Trackable(other), enabled(other.enabled) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Scene;

    void Release() { Revoke(); }

    Object* object = nullptr;
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool enableNotified = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested = false;
};

}  // namespace host

#include "host/scene/Object.h"
