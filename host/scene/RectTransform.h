#pragma once

#include <array>
#include <cstdint>

#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "host/scene/Affine2D.h"
#include "host/scene/Component.h"

namespace host {

// The transform of every object (this engine draws only UI, so every object
// is placed as a rectangle). Scene space is y-up with (0, 0) at the lower-left
// corner of the screen, in pixels; the drawing layer flips it.
//
// A rectangle is placed inside its parent's rectangle:
// - anchorMin/anchorMax: fractions of the parent's rectangle where its edges
//   hang; equal anchors pin a point, different ones stretch with the parent.
// - sizeDelta: the size beyond the anchors' span (the plain size for pinned
//   anchors). Size() is the resulting width and height.
// - pivot: the point of the rectangle (fractions of its size) that
//   anchoredPosition places, and about which it scales and rotates.
// - anchoredPosition: the pivot's offset from the anchor reference point.
// - offsetMin/offsetMax: the lower-left and upper-right edges' offsets from
//   their anchors; setting one keeps the other edge where it is.
// - localScale and a z rotation in degrees, counter-clockwise.
// The root objects' parent rectangle is the screen (Scene::ScreenSize()).
//
// Setters record a change only when the value differs, so idle frames stay idle.
class RectTransform final : public Component {
    HOST_COMPONENT(RectTransform)

public:
    RectTransform() = default;
    RectTransform(const RectTransform& other);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);

    Vector2 OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    Vector2 OffsetMax() const {
        return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
    }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    // The rotation relative to the screen: the sum of the chain's rotations.
    float Rotation() const;
    void SetRotation(float degrees);

    // The pivot's position relative to the parent's pivot, in the parent's
    // units; z is kept as given. Setting it moves anchoredPosition.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 value);

    // Width and height of the rectangle, before scaling.
    Vector2 Size() const;
    // Changes sizeDelta so that Size() becomes `value` under the current anchors.
    void SetSize(Vector2 value);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    // The rectangle in its own units, relative to its pivot.
    Rect LocalRect() const;

    // Maps this rectangle's own units (relative to its pivot) to scene space.
    const Affine2D& LocalToWorld() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const {
        return LocalToWorld().Inverse().Apply(world);
    }
    // Lower-left, upper-left, upper-right, lower-right, in scene space.
    std::array<Vector2, 4> WorldCorners() const;
    // The axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    Vector2 WorldPosition() const { return LocalToWorld().Apply({0, 0}); }
    void SetWorldPosition(Vector2 value);
    // The product of the chain's scales.
    Vector3 LossyScale() const;

    // The parent's transform; nullptr for a root.
    RectTransform* Parent() const;
    std::size_t ChildCount() const;
    RectTransform& Child(std::size_t index) const;

private:
    friend class Object;
    friend class Scene;

    // The parent's transform, the screen's for a root; nullptr when detached.
    const RectTransform* Container() const;
    Vector2 AnchorReference() const;
    void Changed();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector3 localScale{1, 1, 1};
    float localRotation = 0;
    float localZ = 0;

    // Valid while the scene's transform version equals cacheVersion.
    mutable std::uint64_t cacheVersion = 0;
    mutable Affine2D cachedWorld;
    mutable Vector2 cachedSize;
};

}  // namespace host
