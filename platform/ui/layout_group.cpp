#include "platform/ui/layout_group.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

std::vector<RectTransform*> LaidOutChildren(const Transform& parent) {
    std::vector<RectTransform*> out;
    for (Transform* child : parent.children())
        if (auto* rect = dynamic_cast<RectTransform*>(child); rect && child->gameObject().activeInHierarchy())
            out.push_back(rect);
    return out;
}

// Places the child `position` from the parent's left (axis 0) or top (axis 1) edge.
void PlaceChild(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

}  // namespace

float HorizontalOrVerticalLayoutGroup::Padding(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

// 0 = start (left or top), 0.5 = centre, 1 = end.
float HorizontalOrVerticalLayoutGroup::Alignment(int axis) const {
    const int index = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float used) const {
    const float available = RectTransformOf(gameObject()).rect().size()[axis];
    const float surplus = available - used - Padding(axis);
    return (axis == 0 ? padding.left : padding.top) + surplus * Alignment(axis);
}

HorizontalOrVerticalLayoutGroup::ChildSize HorizontalOrVerticalLayoutGroup::SizeOf(const RectTransform& child,
                                                                                   int axis) const {
    const bool controlled = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSize size{};
    if (controlled) {
        const LayoutSizes sizes = GetLayoutSizes(child);
        size = {sizes.min[axis], sizes.preferred[axis], sizes.flexible[axis]};
    } else {
        const float current = child.rect().size()[axis];
        size = {current, current, 0};
    }
    if (expand) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::layoutSizes() const {
    const auto children = LaidOutChildren(transform());
    const int along = vertical_ ? 1 : 0;
    LayoutSizes total;
    for (int axis = 0; axis < 2; ++axis) {
        float min = 0, preferred = 0, flexible = 0;
        for (const RectTransform* child : children) {
            const ChildSize s = SizeOf(*child, axis);
            if (axis == along) {
                min += s.min;
                preferred += s.preferred;
                flexible += s.flexible;
            } else {
                min = std::max(min, s.min);
                preferred = std::max(preferred, s.preferred);
                flexible = std::max(flexible, s.flexible);
            }
        }
        if (axis == along && children.size() > 1) {
            const float gaps = spacing * static_cast<float>(children.size() - 1);
            min += gaps;
            preferred += gaps;
        }
        total.min[axis] = min + Padding(axis);
        total.preferred[axis] = std::max(preferred, min) + Padding(axis);
        total.flexible[axis] = flexible;
    }
    return total;
}

HorizontalOrVerticalLayoutGroup::Inputs HorizontalOrVerticalLayoutGroup::CurrentInputs() const {
    Inputs inputs;
    inputs.size = RectTransformOf(gameObject()).rect().size();
    inputs.padding = padding;
    inputs.spacing = spacing;
    inputs.alignment = childAlignment;
    inputs.control[0] = childControlWidth;
    inputs.control[1] = childControlHeight;
    inputs.expand[0] = childForceExpandWidth;
    inputs.expand[1] = childForceExpandHeight;
    for (const RectTransform* child : LaidOutChildren(transform()))
        inputs.children.push_back({child->GetInstanceID(), child->rect().size(), GetLayoutSizes(*child)});
    return inputs;
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren() {
    const Inputs inputs = CurrentInputs();
    if (arranged_ && *arranged_ == inputs) return;
    const int along = vertical_ ? 1 : 0;
    ArrangeAlong(along);
    ArrangeAcross(1 - along);
    arranged_ = CurrentInputs();  // controlled children now have their new sizes
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(int axis) const {
    const auto children = LaidOutChildren(transform());
    const bool controlled = axis == 0 ? childControlWidth : childControlHeight;
    const float size = RectTransformOf(gameObject()).rect().size()[axis];
    const LayoutSizes line = layoutSizes();
    const float total_min = line.min[axis], total_preferred = line.preferred[axis];
    const float total_flexible = line.flexible[axis];

    float position = axis == 0 ? padding.left : padding.top;
    float per_flexible = 0;
    const float surplus = size - total_preferred;
    if (surplus > 0) {
        if (total_flexible == 0)
            position = StartOffset(axis, total_preferred - Padding(axis));
        else
            per_flexible = surplus / total_flexible;
    }
    // Between the minimum and the preferred sizes, children shrink together.
    const float shrink = total_min == total_preferred
                             ? 1.0f
                             : std::clamp((size - total_min) / (total_preferred - total_min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const ChildSize s = SizeOf(*child, axis);
        const float cell = s.min + (s.preferred - s.min) * shrink + s.flexible * per_flexible;
        if (controlled) {
            PlaceChild(*child, axis, position, cell);
        } else {
            const float own = child->rect().size()[axis];
            PlaceChild(*child, axis, position + (cell - own) * Alignment(axis), own);
        }
        position += cell + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross(int axis) const {
    const bool controlled = axis == 0 ? childControlWidth : childControlHeight;
    const float size = RectTransformOf(gameObject()).rect().size()[axis];
    const float inner = size - Padding(axis);
    for (RectTransform* child : LaidOutChildren(transform())) {
        const ChildSize s = SizeOf(*child, axis);
        const float cell = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
        const float start = StartOffset(axis, cell);
        if (controlled) {
            PlaceChild(*child, axis, start, cell);
        } else {
            const float own = child->rect().size()[axis];
            PlaceChild(*child, axis, start + (cell - own) * Alignment(axis), own);
        }
    }
}

}  // namespace engine
