#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

const RectTransform* ParentRect(const Transform& t) { return dynamic_cast<const RectTransform*>(t.parent()); }

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect(*this);
    const Rect area = parent ? parent->rect() : Rect();
    return area.min() + Vector2::Scale(area.size(), Lerp(anchor_min_, anchor_max_, pivot_));
}

void RectTransform::Sync() const {
    if (reference_known_ && synced_version_ == version()) return;
    if (!reference_known_) {
        anchor_reference_ = AnchorReference();
        reference_known_ = true;
    }
    anchored_ = ToVector2(localPosition()) - anchor_reference_;
    synced_version_ = version();
}

void RectTransform::SyncSubtree() const {
    Sync();
    for (Transform* child : children())
        if (auto* rect_child = dynamic_cast<const RectTransform*>(child)) rect_child->SyncSubtree();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

template <class F>
void RectTransform::ChangeLayout(F&& change) {
    SyncSubtree();  // every anchored position read against the layout as it was
    change();
    Relayout();
}

void RectTransform::Relayout() {
    anchor_reference_ = AnchorReference();
    reference_known_ = true;
    const Vector2 target = anchor_reference_ + anchored_;
    if (ToVector2(localPosition()) != target) SetLocalPosition({target.x, target.y, localPosition().z});
    synced_version_ = version();
    RelayoutChildren();
}

void RectTransform::RelayoutChildren() {
    for (Transform* child : children())
        if (auto* rect_child = dynamic_cast<RectTransform*>(child)) {
            rect_child->Sync();
            rect_child->Relayout();
        }
}

void RectTransform::OnParentChanged() {
    // Transform already placed the object under its new parent; keep that place.
    anchor_reference_ = AnchorReference();
    reference_known_ = true;
    anchored_ = ToVector2(localPosition()) - anchor_reference_;
    synced_version_ = version();
    RelayoutChildren();  // a stretched rectangle may have a new size under the new parent
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (anchor_min_ == anchor) return;
    ChangeLayout([&] { anchor_min_ = anchor; });
}
void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (anchor_max_ == anchor) return;
    ChangeLayout([&] { anchor_max_ = anchor; });
}
void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    if (anchor_min_ == anchorMin && anchor_max_ == anchorMax) return;
    ChangeLayout([&] {
        anchor_min_ = anchorMin;
        anchor_max_ = anchorMax;
    });
}
void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot_ == pivot) return;
    ChangeLayout([&] { pivot_ = pivot; });
}
void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (size_delta_ == sizeDelta) return;
    ChangeLayout([&] { size_delta_ = sizeDelta; });
}
void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (anchoredPosition() == position) return;
    ChangeLayout([&] { anchored_ = position; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(size_delta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(size_delta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    ChangeLayout([&] {
        const Vector2 change = offset - (anchored_ - Vector2::Scale(size_delta_, pivot_));
        size_delta_ -= change;
        anchored_ += Vector2::Scale(change, Vector2::one() - pivot_);
    });
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    ChangeLayout([&] {
        const Vector2 change = offset - (anchored_ + Vector2::Scale(size_delta_, Vector2::one() - pivot_));
        size_delta_ += change;
        anchored_ += Vector2::Scale(change, pivot_);
    });
}

Rect RectTransform::rect() const {
    const RectTransform* parent = ParentRect(*this);
    const Vector2 parent_size = parent ? parent->rect().size() : Vector2::zero();
    const Vector2 size = Vector2::Scale(parent_size, anchor_max_ - anchor_min_) + size_delta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect(*this);
    const int i = static_cast<int>(axis);
    const float parent_size = parent ? parent->rect().size()[i] : 0.0f;
    Vector2 delta = size_delta_;
    delta[i] = size - parent_size * (anchor_max_[i] - anchor_min_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool from_max = edge == Edge::Right || edge == Edge::Top;
    const float anchor = from_max ? 1.0f : 0.0f;
    ChangeLayout([&] {
        anchor_min_[axis] = anchor;
        anchor_max_[axis] = anchor;
        size_delta_[axis] = size;
        anchored_[axis] = from_max ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

}  // namespace engine
