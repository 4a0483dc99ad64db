#include "ui/popup/safe_area_offsets.h"

#include "platform/core/engine.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {
std::optional<SafeAreaOffsets>& Override() {
    static std::optional<SafeAreaOffsets> offsets;
    return offsets;
}
}  // namespace

SafeAreaOffsets CurrentSafeAreaOffsets() {
    if (Override()) return *Override();
    // Looked up, not created: without a UI root there is no shared canvas and so no offsets.
    const GUIManager* root = engine::FindObjectOfType<GUIManager>();
    if (!root) return {};
    return {root->SafeAreaOffsetHorizontal(), root->SafeAreaOffsetVertical()};
}

void OverrideSafeAreaOffsetsForTests(std::optional<SafeAreaOffsets> offsets) { Override() = offsets; }

}  // namespace QuavGame::Ultilities
