#pragma once
// The loading background of the UI root, for the scene changes and respawns: without a UI root the
// work behind the background runs at once and there is nothing to close.
#include <functional>

#include "platform/core/routine.h"

namespace QuavGame::Ultilities {

// Shows the background (ends once its fade-in has begun); onDoneLoad runs when it covers the screen.
engine::Routine ShowLoadingBackground(std::function<void()> onDoneLoad = {});
void CloseLoadingBackground();

}  // namespace QuavGame::Ultilities
