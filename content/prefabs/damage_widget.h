#pragma once
// The game HUD's car-damage widget: the car outline of four wheels and six panels, each with its
// damage marks, and the health number.
namespace engine {
class Transform;
}
namespace QuavGame::Ultilities {
class CanvasGame;
}

namespace content {

void BuildDamageWidget(QuavGame::Ultilities::CanvasGame& hud, engine::Transform& parent);

}  // namespace content
