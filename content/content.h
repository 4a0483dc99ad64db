#pragma once
// Registers the game's editor data with the current engine: the physics layers, the prefabs (cars,
// camera rig, effects, the UI root and its canvases) and the scenes in the build ("Loading" 0, "Home" 1, "Dock" 2, the
// level scenes from 3). The pictures the
// tables name come first, then every table of content/data is read and checked; a broken one throws
// engine::TableError naming the file, the entry and the rule, with nothing else registered; a popup
// table naming an object its canvas does not have throws the same way once the canvases are registered.
namespace content {

inline constexpr int kRoadLayer = 8;
// The cars' collision shells, which explosions push, and the panels that come off them.
inline constexpr int kVehicleLayer = 9;
inline constexpr int kDetachPartLayer = 10;
inline constexpr int kUILayer = 5;  // "UI": what the UI camera draws besides its canvases

void Register();

}  // namespace content
