#include "ui/popup/safe_area_offsets.h"

namespace QuavGame::Ultilities {

namespace {
std::optional<SafeAreaOffsets>& Override() {
    static std::optional<SafeAreaOffsets> offsets;
    return offsets;
}
}  // namespace

SafeAreaOffsets CurrentSafeAreaOffsets() {
    if (Override()) return *Override();
    // The shared canvas is not built yet: no offsets.
    return {};
}

void OverrideSafeAreaOffsetsForTests(std::optional<SafeAreaOffsets> offsets) { Override() = offsets; }

}  // namespace QuavGame::Ultilities
