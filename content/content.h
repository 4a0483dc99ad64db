#pragma once
// Registers the game's editor data with the current engine: the physics layers, the prefabs (cars,
// camera rig, effects) and the scenes in the build ("Loading" 0, "Home" 1, "Dock" 2). Every table of
// content/data is read and checked first; a broken one throws engine::TableError naming the file, the
// entry and the rule, with nothing registered.
namespace content {

inline constexpr int kRoadLayer = 8;

void Register();

}  // namespace content
