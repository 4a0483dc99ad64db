// The garage and advanced-customisation panels of the home canvas and their lists.
#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "foundation/vehicles/vehicle_keys.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/vehicle/vehicle_upgrade.h"
#include "platform/core/prefs.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"
#include "ui/canvas/canvas_multi_scene.h"
#include "ui/canvas/text_label.h"
#include "ui/garage/canvas_home.h"
#include "ui/garage/title_item.h"
#include "ui/garage/upgrade_item.h"
#include "ui/garage/vehicle_item.h"
#include "ui/home/home_scene_data.h"
#include "ui/popup/popup_names.h"
#include "ui/popup_manager.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {

// The default case serves Color, and would serve Vehicle too, but ShowCustomizeList turns Vehicle
// away before it asks for a popup.
const std::string& ListPopup(UPGRADETYPE type) {
    switch (type) {
        case UPGRADETYPE::Skin: return PopupHome::SkinCustomize;
        case UPGRADETYPE::Rim: return PopupHome::RimCustomize;
        case UPGRADETYPE::Tire: return PopupHome::TireCustomize;
        default: return PopupHome::ColorCustomize;
    }
}

// The garage car is the current car and is spawned, so the lists read and write its keys.
bool GarageCarReady() {
    // Both halves are needed: pressing a locked car spawns it without making it the stored current
    // car, and right after a change of car the look component may not be there yet.
    return LevelManager::Instance()->currentVehicleAddresLabel == GameDatas::CurrentVehicle() &&
           DataManager::Instance()->currentVehicleUpgrade;
}

// A car without a wheel at that position yields its own position, so the caller gets a usable
// point either way.
engine::Vector3 WheelAt(const engine::vehicle::CarController& car, engine::vehicle::WheelPosition position) {
    engine::vehicle::VehicleWheel* wheel = car.Wheel(position);
    return wheel ? wheel->transform().position() : car.transform().position();
}

}  // namespace

// The key is the car label followed by the kind's name, exactly as UpgradeItem::StoreSelection
// writes it. Change one and the other must follow, or saved selections are no longer found.
std::string CanvasHome::SavedSelection(UPGRADETYPE type) {
    return engine::Prefs::GetString(UpgradeItem::CarLabel() + Base::EnumName(type));
}

void CanvasHome::CloseOffersOfLastItem() {
    // lastItem is shared by the car list and the customisation lists. An unlocked item has the
    // customise button to hide, a locked one has its offers.
    ItemBase* item = lastItem.get();
    if (!item) return;
    if (item->isUnlock()) {
        ShowCustomizeButton(false);
    } else {
        item->CloseVehicleButtonsItem();
    }
}

void CanvasHome::ShowGarageHomeGUI(bool show, bool inspectorMode) {
    GameManager* flow = GameManager::Instance();
    if (!show) {
        PopupManager::Popup().ShowOrClose(PopupHome::Garage, false);
        PopupManager::Popup().ShowOrClose(PopupHome::GetFreeDiamonds, false);
        // In inspector mode the highlight and the scroll position stay, so the list can come back
        // as it was left.
        if (!inspectorMode) {
            if (ItemBase* item = lastItem.get()) item->ResetPressed();
            flow->DelayFucn(*this, kPanelDelay, [this] { ResetScrollPos(UPGRADETYPE::Vehicle); });
        }
        CloseOffersOfLastItem();
        return;
    }
    // The flag is stored before the delayed panel appears, so a second opening within the delay
    // does not queue it again. It records that the panel was offered, not that a rating was given.
    if (GameDatas::Rated() == "false") {
        GameDatas::SetRated("true");
        flow->DelayFucn(*this, kPanelDelay, [] {
            if (CanvasMultiScene* shared = GUIManager::Instance()->canvasMultiScene.get()) shared->ShowRatePanel(true);
        });
    }
    // HomeCommands::ToGameFromGarage and the closing half of ShowAdvanceGUI read this to know
    // which list is open, so it has to be back on Vehicle whenever the garage list is shown.
    currentUpgradePanel = UPGRADETYPE::Vehicle;
    GUIManager::Instance()->SwitchPanel(PANEL::Garage);
    ShowStartGUI(false);
    ShowInfoMainGUI(false);
    // The first step opens the popups and settles lastItem through OnVechileItemInit; focusing is
    // left to the second step, when the selection is known.
    flow->DelayFucns(
        *this, kPanelDelay, kPanelDelay,
        [this, inspectorMode] {
            PopupManager::Popup().ShowOrClose(PopupHome::GetFreeDiamonds, true);
            PopupManager::Popup().ShowOrClose(PopupHome::InfoGarage, true);
            PopupManager::Popup().ShowOrClose(PopupHome::Garage, true);
            OnVechileItemInit(inspectorMode);
        },
        [this, inspectorMode] { FocusItem(inspectorMode, UPGRADETYPE::Vehicle); });
}

void CanvasHome::OnVechileItemInit(bool inspectorMode) {
    // Inspector mode keeps the lastItem from before the inspection and only brings its button or
    // offers back.
    if (!inspectorMode) {
        const GameManager* flow = GameManager::Instance();
        // A car waiting to be unlocked takes precedence over the current one. With A current and a
        // locked B waiting, B is selected and its offers show instead of the customise button.
        const std::string name =
            flow->potentialUnlockVehicle.empty() ? GameDatas::CurrentVehicle() : flow->potentialUnlockVehicle;
        lastItem = ItemNamed(UPGRADETYPE::Vehicle, name);
        ResizeScrollView(UPGRADETYPE::Vehicle, false);
        if (ItemBase* item = lastItem.get()) {
            // The same sibling index that ItemBase::OnPressed stores, so arrow navigation goes on
            // from the selected entry.
            currentArrowIndex = item->transform().GetSiblingIndex();
            item->SetSeletecColor();
        }
    }
    ItemBase* item = lastItem.get();
    if (!item) return;
    if (item->isUnlock()) {
        ShowCustomizeButton(true);
    } else {
        item->ShowVehicleButtonItems();
    }
}

// Opening needs the garage car to be ready; if it is not, a coroutine waits and calls this again.
// The toGarage flag matters only when closing, where it decides whether the garage panel becomes
// the current one.
void CanvasHome::ShowAdvanceGUI(bool show, bool toGarage, bool isInspector) {
    HomeSceneData* scene = HomeScene();
    if (scene) scene->ShowAdvanceCustomizeCamera(show);
    // A wait still pending is dropped on both paths. Without this, closing during the wait would
    // be followed by the panel opening by itself.
    StopCoroutine(advance_);
    advance_ = {};
    if (show) {
        if (GarageCarReady()) {
            OnTitleItemInit(isInspector);
            GUIManager::Instance()->SwitchPanel(PANEL::Customize);
            PopupManager::Popup().ShowOrClose(PopupHome::AdvanceCustomize, true);
        } else {
            advance_ = StartCoroutine(IShowAdvanceGUI(isInspector));
        }
        return;
    }
    if (scene) scene->ShowTireCamera(false);
    if (toGarage) GUIManager::Instance()->SwitchPanel(PANEL::Garage);
    PopupManager::Popup().ShowOrClose(PopupHome::AdvanceCustomize, false);
    // currentUpgradePanel still names the open list here, because it changes only when a list is
    // shown.
    if (currentUpgradePanel != UPGRADETYPE::Vehicle) ShowCustomizeList(currentUpgradePanel, false, isInspector);
    if (!isInspector)
        if (ItemBase* item = lastItem.get()) item->ResetPressed();
    CloseOffersOfLastItem();
}

engine::Routine CanvasHome::IShowAdvanceGUI(bool isInspector) {
    auto ready = [] { return GarageCarReady(); };
    co_await engine::Until{ready};
    // The handle is cleared before the call because ShowAdvanceGUI stops whatever advance_ holds,
    // which would be this very coroutine while it is running.
    advance_ = {};
    ShowAdvanceGUI(true, false, isInspector);
}

void CanvasHome::OnTitleItemInit(bool isInspector) {
    // A normal entry starts on the colour tab, while a return from inspection reopens the kind
    // that was open.
    const UPGRADETYPE wanted = isInspector ? currentUpgradePanel : UPGRADETYPE::Color;
    for (const auto& tab : titleItems) {
        TitleItem* title = tab.get();
        if (!title || title->upgradeType != wanted) continue;
        // The tab is set directly instead of through TitleItem::OnPressed, which does nothing for
        // the tab already recorded in lastTitleItem and so could not reopen it.
        lastTitleItem = title;
        ShowCustomizeList(wanted, true, isInspector);
        title->OnSelected();
        break;
    }
    // OnUpgradeItemInit leaves the offers alone in inspector mode, so those of a locked item are
    // brought back here.
    if (isInspector)
        if (ItemBase* item = lastItem.get(); item && !item->isUnlock()) item->ShowVehicleButtonItems();
}

void CanvasHome::ShowCustomizeList(UPGRADETYPE type, bool show, bool isInspector) {
    if (type == UPGRADETYPE::Vehicle) return;
    if (show) {
        // The wheel positions are read from the active car at each opening, so the camera targets
        // follow a change of car.
        if (type == UPGRADETYPE::Rim || type == UPGRADETYPE::Tire)
            if (auto* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle())
                if (HomeSceneData* scene = HomeScene())
                    scene->SetWheelTargetSPos(WheelAt(*car, engine::vehicle::WheelPosition::RearLeft),
                                              WheelAt(*car, engine::vehicle::WheelPosition::FrontLeft));
        currentUpgradePanel = type;
        PopupManager::Popup().ShowOrClose(ListPopup(type), true);
        OnUpgradeItemInit(type, isInspector);
        return;
    }
    // Pressing a locked item changes the look of the car without storing a selection, so a normal
    // close asks for the look to be reset. Inspector mode skips that and keeps both preview and
    // highlight.
    if (!isInspector) {
        if (VehicleUpgrade* look = DataManager::Instance()->currentVehicleUpgrade.get()) look->ChangeAllUpgradeToDefault();
        if (ItemBase* item = lastItem.get()) item->ResetPressed();
    }
    GameManager::Instance()->DelayFucn(*this, kPanelDelay, [this, type] { ResetScrollPos(type); });
    // Unlike CloseOffersOfLastItem, this does not ask whether the item is unlocked and leaves the
    // customise button alone.
    if (ItemBase* item = lastItem.get()) item->CloseVehicleButtonsItem();
    PopupManager::Popup().ShowOrClose(ListPopup(type), false);
}

void CanvasHome::OnUpgradeItemInit(UPGRADETYPE type, bool isInspector) {
    // The selection is kept, and only the scroll position is restored. The callback reads lastItem
    // when it runs, so it scrolls to the item selected at that moment.
    if (isInspector) {
        GameManager::Instance()->DelayFucn(*this, kPanelDelay, [this, type] {
            if (ItemBase* item = lastItem.get()) SetScrollPosByItem(engine::RectTransformOf(item->gameObject()), type);
        });
        return;
    }
    PopupManager::Popup().ShowOrClose(PopupHome::DriveNowGarage, true);
    // When the saved name yields no item, lastItem becomes empty and nothing is highlighted, which
    // also lets go of the item from the list shown before.
    lastItem = ItemNamed(type, SavedSelection(type));
    if (ItemBase* item = lastItem.get()) {
        currentArrowIndex = item->transform().GetSiblingIndex();
        item->SetSeletecColor();
    }
}

}  // namespace QuavGame::Ultilities
