/*
 * Turns anchors, pivot, offset and size into a rectangle's size and its matrix to scene space. The
 * setters store a differing value and call Changed, which bumps one version number shared by the
 * whole scene. Size() compares that number with cacheVersion and, when stale, refreshes its
 * container first and then its own size and matrix.
 */
#include "host/scene/RectTransform.h"

#include "host/scene/Scene.h"

namespace host {

// The cache fields are left out: they describe the original under its own parent, and the copy may
// hang elsewhere.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin(other.anchorMin),
      anchorMax(other.anchorMax),
      pivot(other.pivot),
      anchoredPosition(other.anchoredPosition),
      sizeDelta(other.sizeDelta),
      localScale(other.localScale),
      localRotation(other.localRotation),
      localZ(other.localZ) {}

void RectTransform::Changed() {
    // A transform being built by Instantiate has no scene work to tell yet.
    if (IsAttached()) GetScene().BumpTransforms();
}

#define HOST_SET(field, value)  \
    if (field == value) return; \
    field = value;              \
    Changed()

void RectTransform::SetAnchorMin(Vector2 value) {
    HOST_SET(anchorMin, value);
}
void RectTransform::SetAnchorMax(Vector2 value) {
    HOST_SET(anchorMax, value);
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vector2 value) {
    HOST_SET(pivot, value);
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
    HOST_SET(anchoredPosition, value);
}
void RectTransform::SetSizeDelta(Vector2 value) {
    HOST_SET(sizeDelta, value);
}
void RectTransform::SetLocalScale(Vector3 value) {
    HOST_SET(localScale, value);
}
void RectTransform::SetLocalRotation(float degrees) {
    HOST_SET(localRotation, degrees);
}

#undef HOST_SET

// The far edge is read first because it derives from sizeDelta. With pivot 0.5, position 0 and
// size 100 it is 50; setting the near edge to -20 gives size 70 and position -20 + 35 = 15, and 15
// + 35 is still 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 max = OffsetMax();
    const Vector2 size = max - value;
    SetSizeDelta(size);
    SetAnchoredPosition(value + Vector2::Scale(size, pivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 min = OffsetMin();
    const Vector2 size = value - min;
    SetSizeDelta(size);
    SetAnchoredPosition(min + Vector2::Scale(size, pivot));
}

float RectTransform::Rotation() const {
    float sum = localRotation;
    for (const RectTransform* p = Parent(); p != nullptr; p = p->Parent()) sum += p->localRotation;
    return sum;
}

void RectTransform::SetRotation(float degrees) {
    const RectTransform* p = Parent();
    SetLocalRotation(p != nullptr ? degrees - p->Rotation() : degrees);
}

// Reads the parent field directly where Parent() goes through Object::Parent(), so a root gets the
// scene root's rectangle, the screen.
const RectTransform* RectTransform::Container() const {
    const Object* p = GetObject().parent;
    return p != nullptr ? p->transform : nullptr;
}

// The point in the parent's units (relative to the parent's pivot) that
// anchoredPosition is measured from.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* container = Container();
    if (container == nullptr) return {0, 0};
    const Vector2 parentSize = container->Size();
    const Vector2 parentMin = -Vector2::Scale(container->pivot, parentSize);
    // With split anchors the pivot picks the point between them: anchors 0 and 1 with pivot 0.25
    // give 0.25 of the parent, which for width 400 and parent pivot 0.5 is -200 + 100 = -100.
    const Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parentMin + Vector2::Scale(parentSize, anchor);
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 p = AnchorReference() + anchoredPosition;
    return {p.x, p.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 value) {
    SetAnchoredPosition(value.XY() - AnchorReference());
    // The setter above compares x and y alone, so a change of z needs its own report.
    if (localZ != value.z) {
        localZ = value.z;
        Changed();
    }
}

Vector2 RectTransform::Size() const {
    const std::uint64_t version = GetScene().TransformVersion();
    if (cacheVersion != version) {
        const RectTransform* container = Container();
        const Vector2 parentSize = container != nullptr ? container->Size() : Vector2{};
        cachedSize = Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
        // LocalPosition asks the container for its size, not this object, so it can run while this
        // cache is still stale.
        const Vector3 position = LocalPosition();
        // Applied right to left: a point is scaled, then turned, both about the pivot, then moved.
        const Affine2D local = Affine2D::Translation(position.XY()) *
                               Affine2D::Rotation(localRotation) * Affine2D::Scale(localScale.XY());
        cachedWorld = container != nullptr ? container->LocalToWorld() * local : local;
        cacheVersion = version;
    }
    return cachedSize;
}

// The reference points into the cache, so a later refresh changes what it shows; copy it to keep a
// value.
const Affine2D& RectTransform::LocalToWorld() const {
    Size();  // refreshes both caches
    return cachedWorld;
}

void RectTransform::SetSize(Vector2 value) {
    const RectTransform* container = Container();
    const Vector2 parentSize = container != nullptr ? container->Size() : Vector2{};
    // Size()'s formula solved for sizeDelta: parent 400, anchors 0.25 and 0.75, wanted 300 gives
    // 300 - 200 = 100.
    SetSizeDelta(value - Vector2::Scale(parentSize, anchorMax - anchorMin));
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    const Vector2 min = -Vector2::Scale(pivot, size);
    return {min.x, min.y, size.x, size.y};
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    const Rect r = LocalRect();
    const Affine2D& m = LocalToWorld();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}),
            m.Apply({r.x + r.width, r.y + r.height}), m.Apply({r.x + r.width, r.y})};
}

Rect RectTransform::WorldRect() const {
    const auto corners = WorldCorners();
    Vector2 min = corners[0], max = corners[0];
    // Rotation decides which corners are the extremes, so all four count: a 100 square turned by
    // 45 degrees gives about 141 each way.
    for (const Vector2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return Rect::FromMinMax(min, max);
}

void RectTransform::SetWorldPosition(Vector2 value) {
    const RectTransform* container = Container();
    const Vector2 local =
        container != nullptr ? container->LocalToWorld().Inverse().Apply(value) : value;
    SetLocalPosition({local.x, local.y, localZ});
}

Vector3 RectTransform::LossyScale() const {
    Vector3 scale = localScale;
    for (const RectTransform* p = Parent(); p != nullptr; p = p->Parent())
        scale = Vector3::Scale(scale, p->localScale);
    return scale;
}

RectTransform* RectTransform::Parent() const {
    Object* p = GetObject().Parent();
    return p != nullptr ? &p->Transform() : nullptr;
}

std::size_t RectTransform::ChildCount() const {
    return GetObject().ChildCount();
}

RectTransform& RectTransform::Child(std::size_t index) const {
    return GetObject().Child(index).Transform();
}

}  // namespace host
