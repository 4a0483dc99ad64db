#pragma once
// The controls inside the shared canvas's windows, the screen fitting of that canvas, and the
// commands its command buttons run. The shared canvas has no button manager of its own: its command
// buttons run through the manager of the home or game canvas that is up, so both carry these
// commands.
#include "content/prefabs/ui_elements.h"

struct ScreenRatioTable;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The settings window: the music and effects sliders, the quality picker (one button per tier, its
// check mark first) and the back button.
void BuildSettingControls(engine::Transform& window);
// The window shown with the settings outside the home scene: a button back to the garage at home.
void BuildGarageButton(engine::Transform& window);
// The canvas's width/height match from the ratio table as the screen's shape changes; each aspect
// band scales the windows' holder (larger on squarer screens, smaller on longer ones).
void FitToScreen(engine::GameObject& canvas, engine::Transform& windows, const ScreenRatioTable& table);

// Opening the settings window, and the back command closing it and going back to the panel that
// was current before it.
ButtonCommands SharedCanvasCommands();

}  // namespace content
