#pragma once

#include <mutex>
#include <string>

#include "host/core/Log.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/scene/Scene.h"

namespace ui {

// Base of a scene component meant to exist once in the scene, reachable as
// T::Instance() from anywhere. Derive as `class Header : public Singleton<Header>`
// and declare HOST_COMPONENT(Header) in it.
//
// When the scene has no T, the first read makes one on a new object that
// survives scene loads. Once the application quits, or once any T has been
// destroyed, reads return none (with a warning) instead of making a
// replacement that would outlive the scene being torn down; creating a new T
// lifts that again.
template <class T>
class Singleton : public host::Component {
public:
    // The one instance, found or made; none after quitting or a destruction.
    static T* Instance();

    void OnDestroy() override;
    void Awake() override;
    // The editor's reset: forget the instance, so the next read looks again.
    virtual void Reset() { instance.Reset(); }

    void OnApplicationQuit() final { applicationIsQuitting = true; }

protected:
    Singleton() = default;

private:
    // One set per concrete T: Singleton<A> and Singleton<B> share nothing.
    static inline host::Ref<T> instance;
    // Recursive, so that a T whose creation step reads Instance() on the same
    // thread goes on instead of waiting for itself.
    static inline std::recursive_mutex lock;
    static inline bool applicationIsQuitting = false;
};

template <class T>
T* Singleton<T>::Instance() {
    const std::string typeName(T::TYPE_NAME);
    // The scene's own quitting counts too: a type that has no instance gets
    // no quit step of its own, and must not make one while the scene quits.
    const host::Scene* current = host::Scene::Current();
    if (applicationIsQuitting || (current != nullptr && current->IsQuitting())) {
        host::Log::Warning("[Singleton] Instance '" + typeName +
                           "' already destroyed on application quit. Won't create again - "
                           "returning null.");
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (!instance) {
        host::Scene* scene = host::Scene::Current();
        if (scene == nullptr) {
            host::Log::Error("[Singleton] No scene to find or create " + typeName + " in.");
            return nullptr;
        }
        instance = scene->FindFirstObjectOfType<T>();
        if (scene->FindObjectsOfType<T>().size() >= 2) {
            host::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 "
                "singleton! Reopening the scene might fix it.");
        } else if (!instance) {
            host::Object& singleton = scene->CreateObject("");
            instance = &singleton.AddComponent<T>();
            singleton.SetName("(singleton) " + typeName);
            singleton.DontDestroyOnLoad();
            host::Log::Info("[Singleton] An instance of " + typeName +
                            " is needed in the scene, so '" + singleton.ToString() +
                            "' was created with DontDestroyOnLoad.");
        } else {
            host::Log::Info("[Singleton] Using instance already created: " +
                            instance->GetObject().Name());
        }
    }
    return instance.Get();
}

template <class T>
void Singleton<T>::OnDestroy() {
    Component::OnDestroy();
    instance.Reset();
    applicationIsQuitting = true;
}

template <class T>
void Singleton<T>::Awake() {
    Component::Awake();
    applicationIsQuitting = false;
}

}  // namespace ui
