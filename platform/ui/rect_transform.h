#pragma once
// A transform with a rectangle, laid out against its parent's rectangle: anchors (fractions of the
// parent rectangle), a pivot (fraction of its own), the size beyond the anchored span and the pivot's
// offset from the anchors.
//
// The position lives in Transform's local position, so code that moves UI through the plain transform
// (tweens, popups re-parenting objects) stays consistent: the anchored position is read back from the
// local position whenever that changed behind this class's back. When a rectangle changes, its
// children are re-placed against it at once, keeping their anchored positions.
//
// Install one with GameObject::UseTransform<RectTransform>() before taking pointers to the transform.
#include <array>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchor_min_; }
    Vector2 anchorMax() const { return anchor_max_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return size_delta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetAnchoredPosition(Vector2 position);

    // Corners relative to the anchor corners: offsetMin = lower-left, offsetMax = upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    // The rectangle in local space, with the pivot at the origin.
    Rect rect() const;
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent along that edge's axis, inset from it by
    // `inset` and `size` long (what layout groups do to their children).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

protected:
    void OnParentChanged() override;

private:
    // Re-reads the anchored position when the local position was changed through Transform.
    void Sync() const;
    void SyncSubtree() const;
    // Where the anchored position is measured from, in the parent's local space.
    Vector2 AnchorReference() const;
    // Writes the local position from the anchored one, then re-places the children.
    void Relayout();
    void RelayoutChildren();
    template <class F> void ChangeLayout(F&& change);

    Vector2 anchor_min_{0.5f, 0.5f};
    Vector2 anchor_max_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 size_delta_{100, 100};
    mutable Vector2 anchored_;
    mutable Vector2 anchor_reference_;   // reference the local position was last consistent with
    mutable bool reference_known_ = false;
    mutable uint64_t synced_version_ = 0;
};

// The object's rect transform, installing one when it still has a plain transform.
inline RectTransform& RectTransformOf(GameObject& object) { return *object.UseTransform<RectTransform>(); }

}  // namespace engine
