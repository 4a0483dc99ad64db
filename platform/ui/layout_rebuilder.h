#pragma once
// Runs the layout controllers of a UI subtree (see ILayoutController for the order). Canvases update
// their whole tree every frame; force a rebuild to read sizes right after building a list.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Every controller of the subtree acts now, changed or not.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Controllers act where their inputs changed.
    static void UpdateLayout(RectTransform& root);
};

}  // namespace engine
