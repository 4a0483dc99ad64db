#pragma once
// Lines its active children up in a row (horizontal) or a column (vertical), top-left first, with
// padding and spacing. Per axis it either sizes the children (to their preferred sizes, growing into
// spare room when forced to expand) or only places them; the alignment places the whole line inside
// the rectangle and each child inside its cell.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/layout_controller.h"
#include "platform/ui/layout_element.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    bool operator==(const RectOffset&) const = default;
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class HorizontalOrVerticalLayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // The line's sizes from its children's.
    LayoutSizes layoutSizes() const override;
    void ArrangeChildren() override;
    void SetDirty() override { arranged_.reset(); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct ChildSize {
        float min, preferred, flexible;
    };
    ChildSize SizeOf(const RectTransform& child, int axis) const;
    void ArrangeAlong(int axis) const;
    void ArrangeAcross(int axis) const;
    float Padding(int axis) const;
    float Alignment(int axis) const;
    float StartOffset(int axis, float used) const;

    // What the children were last arranged from; positions are left out, since the group sets them.
    struct Inputs {
        struct Child {
            int64_t id;
            Vector2 size;
            LayoutSizes sizes;
            bool operator==(const Child&) const = default;
        };
        Vector2 size;
        RectOffset padding;
        float spacing = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool control[2] = {}, expand[2] = {};
        std::vector<Child> children;
        bool operator==(const Inputs&) const = default;
    };
    Inputs CurrentInputs() const;

    bool vertical_;
    std::optional<Inputs> arranged_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
