#pragma once
// What the session log shows of the user interface: the UI root's templates are registered again,
// built on the content's own, with the HUD's session log on the game canvas and a line for the
// session log when each one comes on screen (the home and game screens, the loading screen).
namespace QuavGame::Ultilities {
class CanvasGame;
}

namespace app {

// Call after the content is registered.
void InstallSessionUi();

// The HUD of the game canvas on screen, or null.
QuavGame::Ultilities::CanvasGame* HudOnScreen();

}  // namespace app
