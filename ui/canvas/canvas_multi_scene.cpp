/*
 * Measures how far the reference rectangles have moved since the canvas woke, and opens and closes
 * the popups of the multi-scene group. Awake records the starting positions, and the offset
 * methods compare against them on each call, so they follow later moves. Most panels go through
 * one helper that works in game time. ShowSettingPanel is the exception: it stops time itself, so
 * it has to use the calls that ignore the time scale.
 */
#include "ui/canvas/canvas_multi_scene.h"

#include <cmath>
#include <string>

#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "ui/popup/popup_names.h"
#include "ui/popup_manager.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {

// A missing reference rectangle reads as one that never moved.
float LocalY(const engine::Ref<engine::RectTransform>& rect) { return rect ? rect->localPosition().y : 0.0f; }
float LocalX(const engine::Ref<engine::RectTransform>& rect) { return rect ? rect->localPosition().x : 0.0f; }

// The garage button belongs to the settings panel everywhere but the home and loading scenes.
bool OutsideHome() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    return scene != "Home" && scene != "Loading";
}

void ShowOrClose(const std::string& popupName, bool show) {
    const PopupHandle popup = PopupManager::PopupMultiScene();
    if (show) popup.ShowPopup(popupName);
    else popup.ClosePopup(popupName);
}

}  // namespace

void CanvasMultiScene::Awake() {
    CanvasBase::Awake();
    // Has to be read before the rectangles are moved, since every later offset is measured from
    // here.
    initOffsetReffrenceVertical = LocalY(offsetReffrenceVertical);
    initOffsetReffrenceHorizontal = LocalX(offsetReffrenceHorizontal);
}

// The distance has no sign: a move from 0 to -44 gives 44.
float CanvasMultiScene::SafeAreaOffsetVertical() const {
    return offsetReffrenceVertical ? std::fabs(initOffsetReffrenceVertical - LocalY(offsetReffrenceVertical)) : 0.0f;
}

float CanvasMultiScene::SafeAreaOffsetHorizontal() const {
    return offsetReffrenceHorizontal ? std::fabs(initOffsetReffrenceHorizontal - LocalX(offsetReffrenceHorizontal))
                                     : 0.0f;
}

void CanvasMultiScene::UpdateRewardText(const std::string& text) {
    if (engine::Text* label = nextRewardAfterText.get()) label->SetText(text);
}

void CanvasMultiScene::ShowSettingPanel(bool show) {
    const PopupHandle popup = PopupManager::PopupMultiScene();
    // With the scale at 0, a popup animated in game time would stand still, hence the
    // IgnoreTimeScale calls below.
    engine::Time::SetTimeScale(show ? 0.0f : 1.0f);
    if (show) {
        if (auto* root = dynamic_cast<GUIManager*>(GUIManagerInstance())) {
            // Remembered before the switch, otherwise Setting itself would become the panel to go
            // back to.
            root->SetLastUsePanel();
            root->SwitchPanel(PANEL::Setting);
        }
        if (OutsideHome()) popup.ShowPopupIgnoreTimeScale(PopupMultiScene::GarageButton);
        popup.ShowPopupIgnoreTimeScale(PopupMultiScene::Setting);
    } else {
        if (OutsideHome()) popup.ClosePopupIgnoreTimeScale(PopupMultiScene::GarageButton);
        popup.ClosePopupIgnoreTimeScale(PopupMultiScene::Setting);
    }
}

void CanvasMultiScene::ShowSettingPanelOnly(bool show) {
    // Hiding also closes the garage button that ShowSettingPanel may have opened; showing does not
    // open it.
    if (!show && OutsideHome()) ShowOrClose(PopupMultiScene::GarageButton, false);
    ShowOrClose(PopupMultiScene::Setting, show);
}

void CanvasMultiScene::ShowRatePanel(bool show) { ShowOrClose(PopupMultiScene::Rate, show); }

void CanvasMultiScene::ShowAdsSetting(bool show) { ShowOrClose(PopupMultiScene::InterAdsLoading, show); }

void CanvasMultiScene::ShowPlaytimeReward(bool show) {
    if (!show) ShowPlaytimeRewardPop(false);
    ShowOrClose(PopupMultiScene::PlaytimeReward, show);
}

void CanvasMultiScene::ShowPlaytimeRewardPop(bool show) { ShowOrClose(PopupMultiScene::PLayTImePop, show); }

}  // namespace QuavGame::Ultilities
