#pragma once
// The UI root (GUIManager) as the gameplay layer calls it: the loading background, the canvas
// switches, the shared canvas, the native-ad area and the canvases it holds.
#include <functional>

#include "gameplay/types/game_enums.h"
#include "gameplay/links/canvas_game_link.h"
#include "gameplay/links/canvas_home_link.h"
#include "gameplay/links/link_ref.h"
#include "platform/core/routine.h"

namespace engine {
class Camera;
}

namespace QuavGame::Ultilities {

class IGUIManager {
public:
    virtual ~IGUIManager() = default;

    // The camera that renders every canvas; stacked onto each scene's main camera.
    virtual engine::Camera* cameraUI() const = 0;
    // Ends once the background exists and its fade-in has begun; onDoneLoad runs when the fade-in
    // completes. With withClose it closes the background timeWait seconds after the fade began and
    // runs onCloseLoad 0.5 s after that, before it ends.
    virtual engine::Routine ShowBackground(std::function<void()> onDoneLoad, bool withClose, float timeWait,
                                           std::function<void()> onCloseLoad) = 0;
    // Fades the background out and removes it; nothing when there is none.
    virtual void CloseBackGround() = 0;
    // Creates the canvas of the template; onDone runs once it is there (never for Loading or MultiScene).
    virtual engine::Routine ISwitchCanvas(GUITEMPLATE canvas, std::function<void()> onDone) = 0;
    // Re-creates the canvas shared by all scenes, on the UI root.
    virtual void LoadMultiSceneCanvas() = 0;
    virtual void ShowNative(bool show) = 0;
    // The shared canvas's settings panel alone, shown or hidden.
    virtual void ShowSettingPanelOnly(bool show) = 0;
    // The canvases made by the last switch; null while absent.
    virtual ICanvasGame* canvasGame() const = 0;
    virtual ICanvasHome* canvasHome() const = 0;
};

// The UI root, or null while there is none.
inline IGUIManager* GUIManagerInstance() { return CachedLink<IGUIManager>(); }

// The game HUD: the UI root's game canvas, or null.
inline ICanvasGame* GameHud() {
    IGUIManager* gui = GUIManagerInstance();
    return gui ? gui->canvasGame() : nullptr;
}

}  // namespace QuavGame::Ultilities
