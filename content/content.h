#pragma once
// Registers the game's editor data with the engine: scenes in the build and prefabs.

namespace content {

void RegisterScenes();

}  // namespace content
