#pragma once
// What a player sees of the UI, as text: each active root canvas (front-most last, as drawn), then
// every visible element under it, indented by its depth below the canvas. An element is visible
// while it is active and the canvas groups above it leave it some opacity; each line gives its name,
// its kind (the control or graphic on it, else "Rect"), its text or value, and whether it takes
// presses. Session scripts and tests use it to see one screen of the headless game.
#include <string>
#include <vector>

namespace engine {

// One line per canvas and per element, e.g.
//   canvas CanvasHome (order 0)
//     Drive: Button, interactable
//       Label: Text "DRIVE"
std::vector<std::string> DescribeVisibleUI();

}  // namespace engine
