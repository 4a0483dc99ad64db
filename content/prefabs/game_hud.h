#pragma once
// The in-game HUD's editor data: what sits on the game canvas template.
namespace engine {
class GameObject;
}

namespace content {

// Fills the game canvas (its CanvasGame and popup engine already on it): the labels, the driving
// controls, the command buttons with the button manager holding their commands, and the popup
// groups of every game mode's layout.
void BuildGameHud(engine::GameObject& canvas);

// One line of the finish screen's reward panel: its name, its money and the mark shown once it lands.
inline constexpr const char* kRewardLinePrefab = "RewardLine";
void RegisterRewardLine();

}  // namespace content
