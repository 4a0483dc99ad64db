/*
 * Moves between the main, garage, customisation and inspection screens by changing cameras, panels
 * and canvas sections together. Going back is decided by the root's current panel and, after
 * inspection, by the last used one; customisation leads back to the garage, not to the main
 * screen. Delayed steps are queued on the GameManager, and their callbacks look the canvas or
 * scene up again instead of holding a pointer. Free diamonds go through one helper, reached
 * directly when everything is unlocked and otherwise after a successful ad.
 */
#include "ui/home/home_commands.h"

#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/ads_manager_link.h"
#include "ui/canvas/canvas_multi_scene.h"
#include "ui/garage/canvas_home.h"
#include "ui/garage/item_base.h"
#include "ui/garage/title_item.h"
#include "ui/home/home_scene_data.h"
#include "ui/popup/popup_names.h"
#include "ui/popup_manager.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {

// The popups of the open list, closed on the way to free roam.
void CloseOpenList(UPGRADETYPE panel) {
    const PopupHandle popups = PopupManager::Popup();
    // The customisation kinds share the AdvanceCustomize popup and add one of their own, so both
    // have to be closed.
    switch (panel) {
        case UPGRADETYPE::Vehicle:
            popups.ClosePopup(PopupHome::Garage);
            popups.ClosePopup(PopupHome::GetFreeDiamonds);
            return;
        case UPGRADETYPE::Color: popups.ClosePopup(PopupHome::AdvanceCustomize); popups.ClosePopup(PopupHome::ColorCustomize); return;
        case UPGRADETYPE::Skin: popups.ClosePopup(PopupHome::AdvanceCustomize); popups.ClosePopup(PopupHome::SkinCustomize); return;
        case UPGRADETYPE::Rim: popups.ClosePopup(PopupHome::AdvanceCustomize); popups.ClosePopup(PopupHome::RimCustomize); return;
        case UPGRADETYPE::Tire: popups.ClosePopup(PopupHome::AdvanceCustomize); popups.ClosePopup(PopupHome::TireCustomize); return;
    }
}

void FreeDiamonds() {
    CanvasHome* home = HomeCanvas();
    GUIManager* root = UIRoot();
    if (home && root && home->diamondButton) root->SpawnDiamondParticleEffect(*home->diamondButton, home->diamondIcon.get());
    GameManager* flow = GameManager::Instance();
    // The credit comes 2.25 seconds after the particles and reads the balance only then. With 40
    // diamonds at the start and 15 spent during the wait, the result is 25 + 10 = 35, not 50. No
    // owner is passed, unlike in the other delays here, so the credit is not tied to the canvas.
    flow->DelayFucn(HomeCommands::kDiamondDelay, [] {
        GameManager* live = GameManager::Instance();
        live->SetDiamond(live->Diamond() + HomeCommands::kFreeDiamonds);
    });
}

}  // namespace

void HomeCommands::ToGarageHome(bool show) {
    if (HomeSceneData* scene = HomeScene()) scene->ShowGarageCamera(show);
    // Hiding only switches the camera; the panels are left to the caller.
    if (!show) return;
    QuavHelper::LogEvent("Home_click_gara");
    if (CanvasHome* home = HomeCanvas()) home->ShowGarageHomeGUI(true, false);
}

void HomeCommands::ToAdvanceCustomize() {
    CanvasHome* home = HomeCanvas();
    if (!home) return;
    // The garage is closed first, and customisation opens 0.35 seconds later on whatever canvas is
    // live then.
    home->ShowGarageHomeGUI(false, false);
    GameManager::Instance()->DelayFucn(*home, kCustomizeDelay, [] {
        if (CanvasHome* live = HomeCanvas()) live->ShowAdvanceGUI(true, true, false);
    });
}

void HomeCommands::ShowCustomize(UPGRADETYPE type) {
    // Set before the early returns, so the camera follows the tab even if its list is already
    // open.
    if (HomeSceneData* scene = HomeScene()) scene->ShowTireCamera(type == UPGRADETYPE::Rim || type == UPGRADETYPE::Tire);
    CanvasHome* home = HomeCanvas();
    if (!home) return;
    TitleItem* last = home->lastTitleItem.get();
    if (last && last->upgradeType == type) return;
    // Closing acts on lastItem, which opening replaces. In the other order the newly selected item
    // would lose its highlight and its offers.
    if (last) home->ShowCustomizeList(last->upgradeType, false, false);
    home->ShowCustomizeList(type, true, false);
}

void HomeCommands::BackToMain() {
    GUIManager* root = UIRoot();
    CanvasHome* home = HomeCanvas();
    HomeSceneData* scene = HomeScene();
    if (!root || !home) return;
    GameManager* flow = GameManager::Instance();
    switch (root->currentPanel) {
        case PANEL::Garage: {
            home->ShowInfoGarageGUI(false);
            root->SwitchPanel(PANEL::Main);
            if (scene) scene->ShowGarageCamera(false);
            home->ShowGarageHomeGUI(false, false);
            // A locked car was only previewed: the current car comes back.
            if (ItemBase* item = home->lastItem.get(); item && !item->isUnlock() && scene) scene->VehicleSpawner();
            flow->DelayFucn(*home, kBackDelay, [] {
                if (CanvasHome* live = HomeCanvas()) {
                    live->ShowStartGUI(true);
                    live->ShowInfoMainGUI(true);
                }
            });
            return;
        }
        case PANEL::Inspect: {
            if (scene) scene->ShowFreeLookCamera(false);
            flow->DelayFucn(*home, kInspectBackDelay, [] {
                if (HomeSceneData* live = HomeScene()) live->SetFreeLookPos();
                if (CanvasHome* canvas = HomeCanvas()) canvas->isIspectMode = false;
            });
            home->ShowInfoInspectorGUI(false);
            // Customisation and garage reopen with the inspector flag, which keeps the selection
            // made before the inspection. A panel not listed returns without bringing the currency
            // display back.
            switch (root->lastUsedPanel) {
                case PANEL::Customize:
                    home->ShowInfoGarageGUI(true);
                    home->ShowAdvanceGUI(true, true, true);
                    break;
                case PANEL::Garage:
                    home->ShowInfoGarageGUI(true);
                    if (scene) scene->ShowGarageCamera(true);
                    home->ShowGarageHomeGUI(true, true);
                    break;
                case PANEL::Main:
                    if (scene) scene->ShowInitCamera(true);
                    home->ShowInitHomeGUI(true);
                    home->ShowInfoMainGUI(true);
                    break;
                default: return;
            }
            home->ShowCurrencyGUI(true);
            return;
        }
        case PANEL::Customize:
            home->ShowInfoGarageGUI(false);
            // This has to come before ToGarageHome, which sets currentUpgradePanel back to
            // Vehicle; the open list would then no longer be recognised and its popup would stay
            // up.
            home->ShowAdvanceGUI(false, true, false);
            ToGarageHome(true);
            return;
        case PANEL::Setting:
            root->SwitchPanel(root->lastUsedPanel);
            if (CanvasMultiScene* shared = root->canvasMultiScene.get()) shared->ShowSettingPanel(false);
            return;
        default: return;
    }
}

void HomeCommands::ToGameFromGarage() {
    if (CanvasHome* home = HomeCanvas()) {
        home->ShowDragPanel(false);
        home->ShowCurrencyGUI(false);
        CloseOpenList(home->currentUpgradePanel);
        home->ShowCustomizeButton(false);
        home->ShowInfoGarageGUI(false);
    }
    // Outside the canvas test, so free roam starts even if there is no home canvas.
    GameManager::Instance()->ToGame(false);
}

void HomeCommands::AdsDiamond() {
    if (DataManager::Instance()->unlockAll) {
        FreeDiamonds();
        return;
    }
    Base::Ads::IAdsManager* ads = AdsManagerInstance();
    // Without an ads manager no ad is shown and no diamonds are given.
    if (!ads) return;
    ads->ShowVideoReward(
        [](Base::Ads::AdEvent status, Base::Ads::AdType) {
            // Other ad events reach this callback too, and only ShowSuccess pays out.
            if (status == Base::Ads::AdEvent::ShowSuccess) FreeDiamonds();
        },
        kFreeDiamondPlacement, "default");
}

void HomeCommands::ShowPlayTimeReward(bool show) {
    GUIManager* root = UIRoot();
    if (CanvasMultiScene* shared = root ? root->canvasMultiScene.get() : nullptr) shared->ShowPlaytimeReward(show);
}

}  // namespace QuavGame::Ultilities
