#pragma once
// The root of the user interface: it makes and releases the home, game and shared canvases (copies of
// templates addressed by label), covers scene changes with the loading background, remembers the
// current and the previous panel, gates button presses and plays the fly-to-counter bursts. It and
// everything made under it survive scene loads (it sits under a persistent object).
#include <functional>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/types/game_enums.h"
#include "platform/core/assets.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "ui/canvas/canvas_multi_scene.h"
#include "ui/panel.h"
#include "ui/popup/popup_gui.h"
#include "ui/root/template_reference.h"

namespace QuavGame::Ultilities {

class GUIManager : public Singleton<GUIManager>, public IGUIManager {
public:
    static constexpr std::string_view kFullTypeName = "QuavGame.Ultilities.GUIManager";
    static constexpr float kBackgroundFade = 0.75f;
    static constexpr float kAfterBackgroundClose = 0.5f;
    static constexpr float kPressDelay = 0.5f;
    static constexpr float kBurstLife = 2.5f;
    // Tweens with this id are UI animations during which no button reacts.
    static constexpr int kBlockingTweenId = 1;

    GUITEMPLATE currentGUI = GUITEMPLATE::Loading;
    PANEL currentPanel = PANEL::Main;
    PANEL lastUsedPanel = PANEL::Main;
    TemplateReference BackGroundUI, HomeCanvas, GameCanvas, MultiSceneCanvas;
    engine::Ref<PopupGUI> currentPopupGUI;
    engine::Ref<PopupGUI> popupGUIMultiScene;
    engine::Ref<engine::GameObject> EventSystem;
    engine::Prefab moneyParticleEffect, diamondParticleEffect;
    engine::Ref<CanvasMultiScene> canvasMultiScene;
    engine::Ref<engine::GameObject> homeCanvas, gameCanvas, multiSceneCanvas, background;
    engine::Ref<engine::CanvasGroup> nativeCanvas;

    void SetCameraUI(engine::Camera* camera) { camera_ui_ = camera; }

    // IGUIManager
    engine::Camera* cameraUI() const override { return camera_ui_.get(); }
    engine::Routine ShowBackground(std::function<void()> onDoneLoad, bool withClose, float timeWait,
                                   std::function<void()> onCloseLoad) override;
    void CloseBackGround() override;
    engine::Routine ISwitchCanvas(GUITEMPLATE canvas, std::function<void()> onDone) override;
    void LoadMultiSceneCanvas() override;
    void ShowNative(bool show) override;
    void ShowSettingPanelOnly(bool show) override;
    ICanvasGame* canvasGame() const override { return canvas_game_.get(); }
    ICanvasHome* canvasHome() const override { return canvas_home_.get(); }

    void SwitchCanvas(GUITEMPLATE canvas, std::function<void()> onDone);

    // The shared canvas's safe-area offsets; 0 while there is no shared canvas.
    float SafeAreaOffsetVertical() const;
    float SafeAreaOffsetHorizontal() const;

    // True while no tween with the blocking id plays.
    bool CanInteractiveWithButton() const;
    // UI input off for 0.5 s of real time (a pointer already down is still released).
    void DelayPress();

    void SwitchPanel(PANEL panel) { currentPanel = panel; }
    void SetLastUsePanel() { lastUsedPanel = currentPanel; }

    // A burst under spawnHolder that flies to target; the copy is destroyed 2.5 s later (game time).
    void SpawnMoneyParticleEffect(engine::Transform& spawnHolder, engine::Transform* target);
    void SpawnDiamondParticleEffect(engine::Transform& spawnHolder, engine::Transform* target);

protected:
    void OnDisable() override;

private:
    // A routine of the caller's that ends when one started on the UI root ends: the work runs on the
    // root, so it stops with the root and never outlives it inside a caller's routine.
    static engine::Routine Joining(engine::RoutineHandle started);
    engine::Routine SwitchCanvasOnRoot(GUITEMPLATE canvas, std::function<void()> onDone);
    engine::Routine ILoadMultiSceneCanvas();
    engine::Routine IShowBackground(std::function<void()> onDoneLoad, bool withClose, float timeWait,
                                    std::function<void()> onCloseLoad);
    engine::Routine IDelayPress();
    // The canvas renders through the UI camera.
    void RenderThroughCameraUI(engine::GameObject& instance) const;
    // Fades that background out, then releases it; nothing for a background already closing or gone.
    void CloseBackground(engine::GameObject* closing);
    void SpawnBurst(const engine::Prefab& burst, engine::Transform& spawnHolder, engine::Transform* target);

    engine::Ref<engine::Camera> camera_ui_;
    LinkRef<ICanvasHome> canvas_home_;
    LinkRef<ICanvasGame> canvas_game_;
    engine::RoutineHandle switching_;
    engine::RoutineHandle loadingMultiScene_;
    std::vector<engine::Ref<engine::GameObject>> closing_;  // backgrounds fading out
    bool press_delayed_ = false;
};

}  // namespace QuavGame::Ultilities
