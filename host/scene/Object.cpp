/*
 * Keeps the object tree: each object owns its children and components, and `parent` points back
 * up. SetActive, SetParent and Attach change the tree or a flag first and then let the scene run
 * the enable or disable steps. `activeSelf` is the object's own wish, while `activeInHierarchy`
 * also needs active ancestors and is kept up to date by PropagateActive. Those steps may call back
 * into these methods, so loops that run them must expect the tree to change.
 */
#include "host/scene/Object.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/scene/RectTransform.h"
#include "host/scene/Scene.h"

namespace host {

Object::Object(Passkey, Scene& scene, std::string name) : scene(&scene), name(std::move(name)) {
    auto rect = std::make_unique<RectTransform>();
    // Linked by hand rather than through Attach; the transform is the first component, and
    // `transform` is a plain pointer to what the list owns.
    rect->object = this;
    transform = rect.get();
    components.push_back(std::move(rect));
}

Object::~Object() {
    // Children and components go first, while this object is still whole.
    children.clear();
    components.clear();
}

Object* Object::Parent() const {
    // The scene's root is hidden from callers, so a top-level object reports no parent and Path
    // leaves the root out.
    if (parent == nullptr || parent == scene->root.get()) return nullptr;
    return parent;
}

bool Object::IsChildOf(const Object& ancestor) const {
    // Starts at this object, so an object counts as a child of itself. SetParent relies on that to
    // refuse moving an object under itself.
    for (const Object* o = this; o != nullptr; o = o->parent)
        if (o == &ancestor) return true;
    return false;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    scene->BumpTransforms();
    // Under an inactive parent the target stays false, so only the flag changes and no steps run
    // until the parent becomes active.
    const bool target = value && parent != nullptr && parent->activeInHierarchy;
    if (target != activeInHierarchy) PropagateActive(target);
}

// Runs the enable or disable steps of this object and its subtree. A step may
// call SetActive itself; the nested call then finishes the work for the state
// it sets, and this one stops as soon as it sees the object's state changed
// under it, so no step runs twice or against the current state.
void Object::PropagateActive(bool state) {
    activeInHierarchy = state;
    // A continuation records the epoch it started in, so raising it here tells those from before
    // the deactivation apart, even if the object is active again by then.
    if (!state) ++activationEpoch;
    // Indexed, with the size read each time, because a step may attach a component and growing the
    // vector would invalidate iterators.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (activeInHierarchy != state) return;
        if (state)
            scene->WakeAndEnable(*components[i]);
        else
            scene->Disable(*components[i]);
    }
    if (children.empty()) return;
    // Steps may add, move or reorder children, so the walk uses a copy of the list. A child moved
    // elsewhere is skipped below; its state was settled by SetParent.
    std::vector<Object*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.push_back(child.get());
    for (Object* child : snapshot) {
        if (activeInHierarchy != state) return;
        if (child->parent != this) continue;
        // A child whose own flag is off stays inactive under an active parent, and its subtree is
        // not visited.
        const bool childState = state && child->activeSelf;
        if (child->activeInHierarchy != childState) child->PropagateActive(childState);
    }
}

void Object::SetParent(Object* newParent, bool keepWorldPlacement) {
    Object* target = newParent != nullptr ? newParent : scene->root.get();
    // Null means the scene's root as the new parent. The root itself has no parent and cannot be
    // moved.
    if (target == parent || parent == nullptr) return;
    if (target->IsChildOf(*this)) {
        Log::Error("Cannot move " + ToString() + " under itself or its own descendant " +
                   target->ToString());
        return;
    }
    if (&target->GetScene() != scene) {
        Log::Error("Cannot move " + ToString() + " into another scene");
        return;
    }
    // Read before the move, since the same local values give another world placement under a new
    // parent.
    const Vector2 worldPosition = transform->WorldPosition();
    const float worldRotation = transform->Rotation();
    const Vector3 worldScale = transform->LossyScale();

    std::unique_ptr<Object> self;
    if (parent != nullptr) {
        auto& siblings = parent->children;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& c) { return c.get() == this; });
        // Ownership is taken out before the slot is erased; erasing it first would delete this
        // object.
        self = std::move(*it);
        siblings.erase(it);
    }
    parent = target;
    target->children.push_back(std::move(self));
    scene->BumpTransforms();

    if (keepWorldPlacement) {
        const Vector3 parentScale = target->transform->LossyScale();
        // World scale 2 under a parent of scale 4 needs local scale 0.5. A parent scale of 0
        // cannot be divided out, so the world value is used as it is.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        transform->SetLocalScale({divide(worldScale.x, parentScale.x),
                                  divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)});
        transform->SetRotation(worldRotation);
        transform->SetWorldPosition(worldPosition);
    }

    // Comes last, so that the steps it runs see the object in its new place.
    const bool state = activeSelf && target->activeInHierarchy;
    if (state != activeInHierarchy) PropagateActive(state);
}

std::size_t Object::SiblingIndex() const {
    if (parent == nullptr) return 0;
    const auto& siblings = parent->children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void Object::SetSiblingIndex(std::size_t index) {
    if (parent == nullptr) return;
    auto& siblings = parent->children;
    const std::size_t from = SiblingIndex();
    // Too large an index means the last place. The list holds at least this object, so the
    // subtraction cannot wrap.
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + std::ptrdiff_t(from));
    // The index counts places after removal: moving A in [A, B, C, D] to 2 leaves [B, C, D], then
    // gives [B, C, A, D].
    siblings.insert(siblings.begin() + std::ptrdiff_t(index), std::move(self));
    scene->BumpTransforms();
}

void Object::SetAsLastSibling() {
    if (parent != nullptr) SetSiblingIndex(parent->children.size() - 1);
}

Object& Object::CreateChild(std::string childName) {
    return scene->CreateObject(std::move(childName), this);
}

Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    // Takes one name per round: "List/Item" looks for "List" among the direct children, then
    // "Item" among its children. The first child with a matching name wins, with no return to a
    // later namesake. An empty path yields this object, and inactive children are found too.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& child : current->children)
            if (child->name == part) {
                next = child.get();
                break;
            }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(current);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    Component& added = *component;
    components.push_back(std::move(component));
    scene->MarkChanged();
    // Runs once the component has its object and is in the list, since its first steps may use
    // both. `added` stays valid if the list grows, because the list stores pointers.
    if (activeInHierarchy) scene->WakeAndEnable(added);
    return added;
}

void Object::RevokeTree() {
    // Revokes the whole subtree, components included, without freeing anything.
    Revoke();
    for (auto& c : components) c->Release();
    for (auto& child : children) child->RevokeTree();
}

bool Object::IsBeingDestroyed() const {
    // A request on any ancestor counts, as the subtree goes with it.
    for (const Object* o = this; o != nullptr; o = o->parent)
        if (o->destroyRequested) return true;
    return false;
}

void Object::Destroy() {
    scene->Destroy(*this);
}

std::string Object::ToString() const {
    return name + " (Object)";
}

std::string Object::Path() const {
    std::string path = name;
    // Builds from the end: "Item", then "List/Item", then "Canvas/List/Item".
    for (const Object* o = Parent(); o != nullptr; o = o->Parent()) path = o->name + "/" + path;
    return path;
}

}  // namespace host
