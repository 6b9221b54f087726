#pragma once

// The scene: a crash course.
//
// Ownership. The Scene owns its root objects, every Object owns its children
// (std::unique_ptr, in child order; the last child is drawn on top) and its
// components. Everything else refers to objects and components through
// Ref<T>, a weak handle that reads as none once its target is gone. Raw
// pointers and references returned by finds are for immediate use within the
// current call; store a Ref.
//
// Every object has a RectTransform (component 0): this engine draws only UI.
// Create objects with Scene::CreateObject / Object::CreateChild, add behaviour
// with Object::AddComponent<T>(), and declare each concrete component class
// with HOST_COMPONENT(Type).
//
// Lifecycle. Awake runs once, when the object is first active in the
// hierarchy (at once for a component added to an active object). SetActive
// and SetEnabled run OnEnable / OnDisable for the whole affected subtree
// inside the call; those steps may call SetActive again (nested), and the
// innermost call wins. Start runs once, in the first frame the component is
// enabled, before its first Update. Destroy only marks: the object stays in
// place (sibling indices count it) until the end of the frame, when its
// OnDisable and OnDestroy steps run and it leaves its parent; refs read as
// none from then on. Nothing is freed in the middle of a frame.
//
// A frame (RunFrame), in this fixed order:
//   1. input        the events fed since the last frame become this frame's
//                   InputState; OnInput hooks (pointer and key dispatch) run
//   2. start        Start of components enabled since the last frame
//   3. update       Update, depth first in child and component order
//   4. timed        continuations whose seconds have passed
//   5. tweens       OnTweens hooks (the tween runner advances every tween)
//   6. late update  LateUpdate
//   7. layout       OnLayout hooks (rect layout resolved before drawing)
//   8. render       OnRender hooks (drawing; nothing in the scene changes)
//   9. end of frame continuations waiting for the end of the frame
//  10. destroy      the destroy queue: OnDisable, OnDestroy, removal
// Tests and headless runs call RunFrame(FIXED_STEP) on a virtual clock; the
// window passes real frame times (RealClock) and asks NeedsAnotherFrame()
// whether it may sleep until the next event.
//
// Continuations (Component::RunAfter / RunAtEndOfFrame) belong to their
// component and are dropped when its object is deactivated or when it or its
// object is destroyed (from the Destroy call on). A continuation that
// captures a shared_ptr keeps that object alive until it runs or is dropped.
// Tweens (host/tween) belong to their target and die with it.
//
// Instantiate(prototype, parent) deep-copies a subtree: names, active flags,
// transforms and every component through its Clone() (the copy constructor
// under HOST_COMPONENT). Then every Ref a copied component lists in
// VisitRefs is remapped: a ref to an object or component inside the
// prototype's subtree points at its copy, a ref to anything outside keeps its
// target. Events are copied empty (handlers belong to their subscribers);
// continuations and tweens are not copied. The copy becomes the parent's
// last child and, if active, is awakened and enabled as a whole after the
// remapping, so its Awake steps already see the remapped refs.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/Vector2.h"
#include "host/scene/Component.h"
#include "host/scene/Continuation.h"
#include "host/scene/InputState.h"
#include "host/scene/Object.h"
#include "host/scene/RectTransform.h"
#include "host/scene/RefVisitor.h"
#include "host/scene/SceneService.h"

namespace host {

enum class FramePhase {
    Idle,
    Input,
    Start,
    Update,
    TimedContinuations,
    Tweens,
    LateUpdate,
    Layout,
    Render,
    EndOfFrame,
    Destroy,
};

class Scene {
public:
    static constexpr double FIXED_STEP = 1.0 / 60.0;

    Scene();
    // Runs OnDisable and OnDestroy of everything still in the scene, then
    // frees it; services go last.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The most recently made scene that still exists, for the few scene-wide
    // lookups that have no object at hand (singletons); nullptr if none.
    static Scene* Current();

    // Objects.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    Object& Instantiate(const Object& prototype, Object* parent);
    void Destroy(Object& object);
    void Destroy(Component& component);
    // Destroys every root object not marked DontDestroyOnLoad (at the end of
    // the frame when called inside one, else at once).
    void UnloadObjects();

    std::size_t RootCount() const;
    Object& Root(std::size_t index) const;
    // The object at a path of names from a root, "Canvas/LoginPanel".
    Object* FindObject(std::string_view path) const;

    // The first component of type T on an object active in the hierarchy, in
    // scene order, and all of them.
    template <class T>
    T* FindFirstObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;

    // Frames.
    void RunFrame(double deltaSeconds = FIXED_STEP);
    void RunFrames(int count, double deltaSeconds = FIXED_STEP);
    // Runs frames of FIXED_STEP until `seconds` of scene time have passed.
    void RunFor(double seconds);

    // Scene time at the current (or last) frame, in seconds since the start.
    double Time() const { return time; }
    float DeltaTime() const { return deltaTime; }
    std::uint64_t FrameCount() const { return frameCount; }
    FramePhase Phase() const { return phase; }
    bool InFrame() const { return phase != FramePhase::Idle; }

    // The quit step: OnApplicationQuit on every awake component, once.
    void Quit();
    bool IsQuitting() const { return quitting; }
    // Whether closing the app now would lose what the user is in the middle
    // of: the platform asks first where it can (the browser's own prompt on
    // reload or close).
    void SetAskBeforeClosing(bool ask) { askBeforeClosing = ask; }
    bool AsksBeforeClosing() const { return askBeforeClosing; }

    // Input, fed by the platform layer or the driver.
    InputState& Input() { return input; }
    const InputState& Input() const { return input; }

    // Screen metrics: the root rectangle, in pixels; dots per inch (0 = unknown).
    Vector2 ScreenSize() const;
    void SetScreenSize(Vector2 pixels);
    float ScreenDpi() const { return screenDpi; }
    void SetScreenDpi(float dpi) { screenDpi = dpi; }

    // Hooks where the UI layers plug in (see the frame order above).
    Event<Scene> OnInput;
    Event<Scene> OnTweens;
    Event<Scene> OnLayout;
    Event<Scene> OnRender;

    // The service of type S (made on first use as S(Scene&)).
    template <class S>
    S& Service();
    template <class S>
    S* FindService() const;

    // On-demand frames. Anything visible that changes (transforms, activation,
    // components; the UI layers call MarkChanged for their own state) after
    // the last render asks for a frame, as do pending input, due or
    // end-of-frame continuations, busy services and RequestFrame (for
    // components that animate by themselves in Update).
    void MarkChanged() { ++changeCount; }
    void RequestFrame() { frameRequested = true; }
    bool NeedsAnotherFrame() const;
    // 0 when a frame is needed now, the time until the next timed
    // continuation is due, or nothing when the scene is idle.
    std::optional<double> SecondsUntilNextFrame() const;

    // Bumped by every change that can move a rectangle; caches compare it.
    std::uint64_t TransformVersion() const { return transformVersion; }

private:
    friend class Object;
    friend class Component;
    friend class RectTransform;
    friend class Continuation;

    struct PendingDestroy {
        Ref<Object> object;
        Ref<Component> component;
    };

    void BumpTransforms() {
        ++transformVersion;
        ++changeCount;
    }
    void WakeAndEnable(Component& component);
    void Disable(Component& component);
    Continuation StartContinuation(Component& owner, std::optional<double> seconds,
                                   std::function<void()> action);
    static bool IsLive(const ContinuationState& state);
    void RunTimedContinuations();
    void RunEndOfFrameContinuations();
    void ProcessDestroyQueue();
    void DestroyNow(Object& object);
    void DestroyComponentNow(Component& component);
    void CollectForFrame(std::vector<Component*>& out) const;

    // The hidden parent of the roots: its rectangle is the screen.
    std::unique_ptr<Object> root;

    double time = 0;
    float deltaTime = 0;
    std::uint64_t frameCount = 0;
    FramePhase phase = FramePhase::Idle;
    bool quitting = false;
    bool askBeforeClosing = false;
    float screenDpi = 0;

    InputState input;
    std::vector<std::shared_ptr<ContinuationState>> timedContinuations;
    std::vector<std::shared_ptr<ContinuationState>> endOfFrameContinuations;
    std::vector<PendingDestroy> destroyQueue;
    std::vector<Component*> frameComponents;  // reused between phases

    std::uint64_t changeCount = 1;
    std::uint64_t renderedChangeCount = 0;
    bool frameRequested = false;
    std::uint64_t transformVersion = 1;

    // The destructor frees the objects first, so services outlive them.
    std::unordered_map<std::type_index, std::unique_ptr<SceneService>> services;
    std::vector<SceneService*> serviceOrder;
};

template <class T>
T* Scene::FindFirstObjectOfType() const {
    T* found = nullptr;
    root->VisitDepthFirst<T>(false, [&](const Object& o) {
        if (&o == root.get()) return false;
        found = o.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> found;
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        auto part = root->Child(i).GetComponentsInChildren<T>(false);
        found.insert(found.end(), part.begin(), part.end());
    }
    return found;
}

template <class S>
S& Scene::Service() {
    auto it = services.find(std::type_index(typeid(S)));
    if (it != services.end()) return static_cast<S&>(*it->second);
    auto made = std::make_unique<S>(*this);
    S& service = *made;
    serviceOrder.push_back(made.get());
    services.emplace(std::type_index(typeid(S)), std::move(made));
    return service;
}

template <class S>
S* Scene::FindService() const {
    auto it = services.find(std::type_index(typeid(S)));
    return it == services.end() ? nullptr : static_cast<S*>(it->second.get());
}

}  // namespace host
