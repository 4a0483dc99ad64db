#pragma once
// A component that sets rectangles during a layout rebuild. A rebuild first walks the tree bottom-up
// (children before parents) calling FitToContent, then top-down calling FitToParent and then
// ArrangeChildren on each object before its children.
//
// Controllers that place rectangles (groups, fitters that set positions) act only when what they lay
// out from has changed since their last pass, so a child moved by code (a tween, a shake) stays where
// it was put until the layout really changes; SetDirty makes the next pass act regardless.
namespace engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Sizes the own rectangle from what it holds (content size and aspect fitters).
    virtual void FitToContent() {}
    // Sizes the own rectangle from the parent or the screen (safe area, aspect fitting in the parent).
    virtual void FitToParent() {}
    // Places and sizes the children (layout groups).
    virtual void ArrangeChildren() {}
    virtual void SetDirty() {}
};

}  // namespace engine
