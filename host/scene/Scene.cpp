/*
 * Builds, clones and destroys the objects of a scene and drives them through frames. All objects
 * hang under one hidden root, which stands for the screen. RunFrame goes through fixed phases,
 * from input through Start, Update, layout and render to destruction. Destroy only marks and
 * queues; the queue is emptied by the frame's last step, or by UnloadObjects outside a frame.
 * Callbacks may switch off or destroy objects, so liveness is checked again right before a step
 * runs.
 */
#include "host/scene/Scene.h"

#include <algorithm>
#include <typeinfo>

#include "host/core/Log.h"
#include "host/scene/Guarded.h"

namespace host {

namespace {

// Every live scene, oldest first; Current is the newest. Scenes may end in
// any order, so each one takes only itself out.
std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> live;
    return live;
}

// Frame times are sums of 1/60; a wait of 2 s must not miss its frame by a
// rounding error.
constexpr double TIME_EPSILON = 1e-6;

// Maps the originals of an Instantiate to their copies.
class CloneMap final : public RefVisitor {
public:
    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;

protected:
    Object* MapObject(const Object* original) override {
        auto it = objects.find(original);
        return it == objects.end() ? nullptr : it->second;
    }
    Component* MapComponent(const Component* original) override {
        auto it = components.find(original);
        return it == components.end() ? nullptr : it->second;
    }
};

}  // namespace

Scene::Scene() : root(std::make_unique<Object>(Object::Passkey{}, *this, "(scene root)")) {
    // Switched on by hand, because CreateObject and Instantiate run the enable steps only under an
    // active target.
    root->activeInHierarchy = true;
    root->transform->awake = true;
    RectTransform& screen = *root->transform;
    screen.anchorMin = screen.anchorMax = screen.pivot = {0, 0};
    screen.sizeDelta = {1080, 1920};
    LiveScenes().push_back(this);
}

namespace {
void CallOnDestroy(Object& object, const std::function<void(Component&)>& call) {
    // Indexed with the count read anew each turn, so components or children added by a callback
    // are reached too and growth of the lists breaks no iterator. An object goes before its
    // children.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) call(object.ComponentAt(i));
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CallOnDestroy(object.Child(i), call);
}
}  // namespace

Scene::~Scene() {
    phase = FramePhase::Destroy;
    // OnDisable runs for the tree before the first OnDestroy, and refs are revoked only after
    // both, so the callbacks can still reach their neighbours.
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        Object& o = root->Child(i);
        if (o.activeInHierarchy) o.PropagateActive(false);
    }
    CallOnDestroy(*root, [](Component& c) {
        if (c.awake && !c.IsRevoked()) CallGuarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    });
    root->RevokeTree();
    // Continuation actions go before the objects, so whatever they hold is released while the tree
    // still stands.
    timedContinuations.clear();
    endOfFrameContinuations.clear();
    destroyQueue.clear();
    root.reset();
    auto& live = LiveScenes();
    live.erase(std::find(live.begin(), live.end(), this));
}

Scene* Scene::Current() {
    const auto& live = LiveScenes();
    return live.empty() ? nullptr : live.back();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    Object* target = parent != nullptr ? parent : root.get();
    if (&target->GetScene() != this) {
        Log::Error("Cannot create " + name + " under an object of another scene");
        target = root.get();
    }
    auto made = std::make_unique<Object>(Object::Passkey{}, *this, std::move(name));
    Object& object = *made;
    object.parent = target;
    target->children.push_back(std::move(made));
    BumpTransforms();
    // Last, so that Awake and OnEnable find the object linked to its parent.
    if (target->activeInHierarchy) object.PropagateActive(true);
    return object;
}

Object& Scene::Instantiate(const Object& prototype, Object* parent) {
    CloneMap map;
    // Copies are built detached and inactive, so no step runs before every
    // ref is remapped.
    std::function<std::unique_ptr<Object>(const Object&)> cloneTree =
        [&](const Object& original) -> std::unique_ptr<Object> {
        auto copy = std::make_unique<Object>(Object::Passkey{}, *this, original.name);
        copy->activeSelf = original.activeSelf;
        map.objects[&original] = copy.get();
        // Drops what the constructor added, so the clone of the original's RectTransform takes
        // index 0.
        copy->components.clear();
        for (const auto& component : original.components) {
            std::unique_ptr<Component> cloned = component->Clone();
            const Component* clonedView = cloned.get();
            const Component& originalView = *component;
            // A class without its own Clone would come back as its base, while RefVisitor casts by
            // the original's type; such a copy is dropped before it enters the map.
            if (clonedView == nullptr || typeid(*clonedView) != typeid(originalView)) {
                Log::Error("Instantiate: " + component->ToString() +
                           " does not clone as its own type (declare HOST_COMPONENT in its "
                           "class); the copy goes without it");
                continue;
            }
            cloned->object = copy.get();
            map.components[component.get()] = cloned.get();
            copy->components.push_back(std::move(cloned));
        }
        copy->transform = static_cast<RectTransform*>(copy->components.front().get());
        for (const auto& child : original.children) {
            auto childCopy = cloneTree(*child);
            childCopy->parent = copy.get();
            copy->children.push_back(std::move(childCopy));
        }
        return copy;
    };
    std::unique_ptr<Object> copy = cloneTree(prototype);
    // A second pass, because a component near the top may hold a ref to one deeper down that had
    // no copy yet when it was cloned.
    for (auto& [original, cloned] : map.components) cloned->VisitRefs(map);

    Object* target = parent != nullptr ? parent : root.get();
    Object& result = *copy;
    copy->parent = target;
    target->children.push_back(std::move(copy));
    BumpTransforms();
    // A copy keeps the original's own flag, so one made from a switched-off prototype stays asleep
    // even under an active parent.
    if (result.activeSelf && target->activeInHierarchy) result.PropagateActive(true);
    return result;
}

void Scene::Destroy(Object& object) {
    if (object.destroyRequested || &object == root.get()) return;
    object.destroyRequested = true;
    // Queued as a Ref, so if an ancestor is destroyed first this entry reads as none and is
    // skipped.
    destroyQueue.push_back({Ref<Object>(object), {}});
    MarkChanged();
}

void Scene::Destroy(Component& component) {
    if (&component == component.object->transform) {
        Log::Error("Cannot destroy the RectTransform of " + component.object->ToString() +
                   "; destroy the object instead");
        return;
    }
    if (component.destroyRequested) return;
    component.destroyRequested = true;
    destroyQueue.push_back({{}, Ref<Component>(component)});
    MarkChanged();
}

void Scene::UnloadObjects() {
    std::vector<Object*> roots;
    for (const auto& child : root->children) roots.push_back(child.get());
    // The flag of a top-level object decides for its whole subtree; one set on a child is not
    // looked at.
    for (Object* o : roots)
        if (!o->survivesSceneLoad) Destroy(*o);
    // Inside a frame the freeing waits for the destroy step, since the frame still holds component
    // pointers.
    if (!InFrame()) ProcessDestroyQueue();
}

std::size_t Scene::RootCount() const {
    return root->ChildCount();
}

Object& Scene::Root(std::size_t index) const {
    return root->Child(index);
}

Object* Scene::FindObject(std::string_view path) const {
    if (path.empty()) return nullptr;
    return root->Find(path);
}

Vector2 Scene::ScreenSize() const {
    return root->transform->sizeDelta;
}

void Scene::SetScreenSize(Vector2 pixels) {
    root->transform->SetSizeDelta(pixels);
}

void Scene::WakeAndEnable(Component& component) {
    if (!component.awake) {
        // Set before the call, so an Awake that leads back here does not run twice.
        component.awake = true;
        CallGuarded(component, "Awake", [&] { component.Awake(); });
    }
    // Checked after Awake, which may have switched the component or its object off. enableNotified
    // pairs the calls: OnDisable follows only a sent OnEnable.
    if (component.enabled && !component.enableNotified && component.object->activeInHierarchy) {
        component.enableNotified = true;
        CallGuarded(component, "OnEnable", [&] { component.OnEnable(); });
    }
}

void Scene::Disable(Component& component) {
    if (!component.enableNotified) return;
    component.enableNotified = false;
    CallGuarded(component, "OnDisable", [&] { component.OnDisable(); });
}

// Frames.

void Scene::CollectForFrame(std::vector<Component*>& out) const {
    out.clear();
    for (const auto& top : root->children) {
        // Iterative depth-first walk in child order.
        std::vector<const Object*> stack{top.get()};
        while (!stack.empty()) {
            const Object* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy) continue;
            for (std::size_t i = 1; i < o->components.size(); ++i)
                out.push_back(o->components[i].get());
            // Pushed in reverse, so children A, B leave the stack as A, B.
            for (auto it = o->children.rbegin(); it != o->children.rend(); ++it)
                stack.push_back(it->get());
        }
    }
}

void Scene::RunFrame(double deltaSeconds) {
    if (quitting) return;
    if (InFrame()) {
        Log::Error("RunFrame called inside a frame; ignored");
        return;
    }
    ++frameCount;
    time += deltaSeconds;
    deltaTime = float(deltaSeconds);
    // Cleared before the steps, so a request made during this frame counts for the next.
    frameRequested = false;

    phase = FramePhase::Input;
    input.BeginFrame();
    CallGuarded("A frame hook", "the input step", [&] { OnInput.Raise(); });

    // Nothing is freed before the destroy step, so the collected pointers
    // stay valid; each step re-checks that its component is still on.
    phase = FramePhase::Start;
    // Start and Update share this list: a component added by a Start or Update waits until the
    // next frame for its own Start.
    CollectForFrame(frameComponents);
    for (Component* c : frameComponents)
        if (!c->started && c->IsActiveAndEnabled()) {
            c->started = true;
            CallGuarded(*c, "Start", [&] { c->Start(); });
        }

    phase = FramePhase::Update;
    for (Component* c : frameComponents)
        if (c->started && c->IsActiveAndEnabled()) CallGuarded(*c, "Update", [&] { c->Update(); });

    phase = FramePhase::TimedContinuations;
    RunTimedContinuations();

    phase = FramePhase::Tweens;
    CallGuarded("A frame hook", "the tween step", [&] { OnTweens.Raise(); });

    phase = FramePhase::LateUpdate;
    CollectForFrame(frameComponents);
    for (Component* c : frameComponents)
        if (c->started && c->IsActiveAndEnabled())
            CallGuarded(*c, "LateUpdate", [&] { c->LateUpdate(); });

    phase = FramePhase::Layout;
    CallGuarded("A frame hook", "the layout step", [&] { OnLayout.Raise(); });

    phase = FramePhase::Render;
    CallGuarded("A frame hook", "the render step", [&] { OnRender.Raise(); });
    // Changes made while rendering count as shown; later ones leave the counters apart, and
    // NeedsAnotherFrame then asks for a frame to draw them.
    renderedChangeCount = changeCount;

    phase = FramePhase::EndOfFrame;
    RunEndOfFrameContinuations();

    phase = FramePhase::Destroy;
    // frameComponents may point at freed components after this; CollectForFrame clears it before
    // the next use.
    ProcessDestroyQueue();

    phase = FramePhase::Idle;
}

void Scene::RunFrames(int count, double deltaSeconds) {
    for (int i = 0; i < count; ++i) RunFrame(deltaSeconds);
}

void Scene::RunFor(double seconds) {
    // Stops at the first frame to reach the end, overshooting by less than a step. The quitting
    // test is needed because RunFrame then no longer moves time.
    const double end = time + seconds;
    while (time + TIME_EPSILON < end && !quitting) RunFrame(FIXED_STEP);
}

void Scene::Quit() {
    if (quitting) return;
    quitting = true;
    std::vector<Component*> all;
    root->VisitDepthFirst<Component>(true, [&](const Object& o) {
        for (const auto& c : o.components) all.push_back(c.get());
        return false;
    });
    for (Component* c : all)
        if (c->awake && !c->IsRevoked())
            CallGuarded(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

// Continuations.

bool Scene::IsLive(const ContinuationState& state) {
    // The alive token comes first: owner and ownerObject are plain pointers, readable only while
    // it holds. The epoch catches an object switched off and on again: it is active, but its count
    // went from 3 to 4, so the continuation is dropped. The component's enabled flag plays no
    // part.
    return !state.finished && state.ownerLife && state.ownerLife->alive &&
           state.ownerObject->activationEpoch == state.activationEpoch &&
           state.ownerObject->activeInHierarchy && !state.owner->destroyRequested &&
           !state.ownerObject->IsBeingDestroyed();
}

Continuation Scene::StartContinuation(Component& owner, std::optional<double> seconds,
                                      std::function<void()> action) {
    if (!owner.object->activeInHierarchy) {
        Log::Error("Cannot start a continuation on " + owner.ToString() +
                   ": its object is not active");
        return {};
    }
    auto state = std::make_shared<ContinuationState>();
    state->ownerLife = owner.Token();
    state->owner = &owner;
    state->ownerObject = owner.object;
    state->activationEpoch = owner.object->activationEpoch;
    state->action = std::move(action);
    if (seconds) {
        // A zero or negative wait is due now: started in Update it runs in this frame's timed
        // step, started from a timed action in the next frame's.
        state->due = time + std::max(0.0, *seconds);
        timedContinuations.push_back(state);
    } else {
        endOfFrameContinuations.push_back(state);
    }
    return Continuation(state);
}

namespace {
// Runs a continuation's action once; the action (and whatever it keeps alive)
// is released when it returns.
void RunOnce(ContinuationState& state) {
    // Moved out first, so captures are freed on return even if a Continuation handle keeps the
    // state. A moved-from function has no fixed content, hence the nullptr.
    std::function<void()> action = std::move(state.action);
    state.action = nullptr;
    state.finished = true;
    if (action) CallGuarded(*state.owner, "a continuation", action);
}
}  // namespace

void Scene::RunTimedContinuations() {
    if (timedContinuations.empty()) return;
    std::vector<std::shared_ptr<ContinuationState>> due;
    // Due ones are taken out before any runs, because an action may start new continuations and
    // grow this list.
    std::erase_if(timedContinuations, [&](const std::shared_ptr<ContinuationState>& s) {
        if (!IsLive(*s)) {
            s->action = nullptr;
            return true;
        }
        if (s->due <= time + TIME_EPSILON) {
            due.push_back(s);
            return true;
        }
        return false;
    });
    // Checked again, since an earlier action may have switched off or destroyed a later owner.
    for (auto& s : due)
        if (IsLive(*s)) RunOnce(*s);
}

void Scene::RunEndOfFrameContinuations() {
    if (endOfFrameContinuations.empty()) return;
    // Taken as a batch, so one started by an action here waits for the end of the next frame.
    auto batch = std::move(endOfFrameContinuations);
    endOfFrameContinuations.clear();
    for (auto& s : batch) {
        if (IsLive(*s))
            RunOnce(*s);
        else
            s->action = nullptr;
    }
}

bool Scene::NeedsAnotherFrame() const {
    if (quitting) return false;
    if (frameRequested || input.HasPendingEvents() || changeCount != renderedChangeCount)
        return true;
    for (const auto& s : endOfFrameContinuations)
        if (IsLive(*s)) return true;
    for (const auto& s : timedContinuations)
        if (IsLive(*s) && s->due <= time + TIME_EPSILON) return true;
    for (const SceneService* service : serviceOrder)
        if (service->NeedsAnotherFrame()) return true;
    return false;
}

std::optional<double> Scene::SecondsUntilNextFrame() const {
    if (NeedsAnotherFrame()) return 0.0;
    std::optional<double> next;
    // At time 10 with waits due at 12 and 10.5 this gives 0.5; with no live wait the result stays
    // empty.
    for (const auto& s : timedContinuations)
        if (IsLive(*s)) next = std::min(next.value_or(s->due - time), s->due - time);
    return next;
}

// Destruction.

void Scene::ProcessDestroyQueue() {
    // OnDestroy may queue more; the loop takes those in the same step.
    while (!destroyQueue.empty()) {
        auto batch = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& item : batch) {
            if (Object* o = item.object.Get())
                DestroyNow(*o);
            else if (Component* c = item.component.Get())
                DestroyComponentNow(*c);
        }
    }
}

void Scene::DestroyNow(Object& object) {
    if (object.activeInHierarchy) object.PropagateActive(false);
    CallOnDestroy(object, [](Component& c) {
        if (c.awake && !c.IsRevoked()) CallGuarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    });
    object.RevokeTree();
    Object* parent = object.parent;
    BumpTransforms();
    if (parent == nullptr) return;
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& c) { return c.get() == &object; });
    if (it == siblings.end()) return;
    // Held until return, so the sibling list is already whole when the destructors run.
    std::unique_ptr<Object> doomed = std::move(*it);
    siblings.erase(it);
}

void Scene::DestroyComponentNow(Component& component) {
    Object& owner = *component.object;
    Disable(component);
    if (component.awake) CallGuarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.Release();
    auto& list = owner.components;
    // Looked up only now, because OnDisable or OnDestroy may have changed the list.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == list.end()) return;
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
    MarkChanged();
}

}  // namespace host
