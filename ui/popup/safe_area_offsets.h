#pragma once
// The safe-area offsets of the shared canvas that edge moves of safe-area members are shifted by.
#include <optional>

namespace QuavGame::Ultilities {

struct SafeAreaOffsets {
    float H = 0;  // horizontal
    float V = 0;  // vertical
};

SafeAreaOffsets CurrentSafeAreaOffsets();

// Tests only: offsets to answer in place of the shared canvas's; none gives the canvas's back.
void OverrideSafeAreaOffsetsForTests(std::optional<SafeAreaOffsets> offsets);

}  // namespace QuavGame::Ultilities
