/*
 * Takes a press from preview to stored choice: the item is tried on the car, then its name is
 * saved if it is unlocked, or the offers of its catalogue row appear if it is not. The canvas's
 * lastItem carries the selection from one item to the next, and the previous item withdraws its
 * offers before new ones come up. Keys are built from the car label at the moment of use, so the
 * same list objects can serve different cars.
 */
#include "ui/garage/upgrade_item.h"

#include "foundation/core/quav_helper.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "foundation/vehicles/vehicle_keys.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/vehicle/vehicle_upgrade.h"
#include "platform/core/prefs.h"
#include "ui/garage/canvas_home.h"
#include "ui/home/home_scene_data.h"
#include "ui/popup/popup_names.h"
#include "ui/popup_manager.h"

namespace QuavGame::Ultilities {

const std::string& UpgradeItem::CarLabel() { return LevelManager::Instance()->currentVehicleAddresLabel; }

std::string UpgradeItem::UnlockKey() const { return VehicleKeys::ItemUnlock(CarLabel(), ItemName()); }

// Null when the catalogue has no row of this name; showing and closing offers then do nothing.
const VehicleAdvanceUpgradeInfo* UpgradeItem::Row() const {
    const auto& rows = DataManager::Instance()->vehicleAdvanceUpgradeData->vehicleAdvanceUpgradeDics;
    auto row = rows.find(ItemName());
    return row == rows.end() ? nullptr : row->second.get();
}

void UpgradeItem::StoreSelection() const {
    // CanvasHome::SavedSelection reads this key back, so both must build it alike. Cars are left
    // out because their choice is kept through GameDatas.
    if (upgradeType != UPGRADETYPE::Vehicle) engine::Prefs::SetString(CarLabel() + Base::EnumName(upgradeType), ItemName());
}

void UpgradeItem::Preview() const {
    const DataManager* catalogue = DataManager::Instance();
    VehicleUpgrade* look = catalogue->currentVehicleUpgrade.get();
    SoundManager* sound = SoundManager::Instance();
    // The sound plays even if there is no car to change or the name is not in the catalogue.
    // Colours and skins are looked up first, while rims and tires hand over the item name itself.
    // Nothing is stored here, so locked items can be tried on.
    switch (upgradeType) {
        case UPGRADETYPE::Color:
            sound->PlaySound(SoundName::ColorChange, AudioSetting::Default, 1);
            if (auto colour = catalogue->allColorDics.find(ItemName()); look && colour != catalogue->allColorDics.end())
                look->ChangeVehicleBodyColor(colour->second.color);
            break;
        case UPGRADETYPE::Skin:
            sound->PlaySound(SoundName::ColorChange, AudioSetting::Default, 1);
            if (auto skin = catalogue->allSkinDics.find(ItemName()); look && skin != catalogue->allSkinDics.end())
                look->ChangeVehicleBodySkin(skin->second.skin);
            break;
        case UPGRADETYPE::Rim:
            sound->PlaySound(SoundName::TireAndRimChange, AudioSetting::Default, 1);
            if (look) look->ChangeRim(ItemName());
            break;
        case UPGRADETYPE::Tire:
            sound->PlaySound(SoundName::TireAndRimChange, AudioSetting::Default, 1);
            if (look) look->ChangeTire(ItemName());
            break;
        case UPGRADETYPE::Vehicle: break;
    }
}

void UpgradeItem::OnPressed() {
    // This runs before the test for a repeated press, so the arrow index is refreshed even when
    // the selected item is pressed again.
    ItemBase::OnPressed();
    CanvasHome* canvas = Canvas();
    if (!canvas) return;
    ItemBase* previous = canvas->lastItem.get();
    // Pressing the selected item again would otherwise replay the sound and close and reopen its
    // own offers.
    if (previous == this) return;
    canvas->FocusItem(engine::RectTransformOf(gameObject()), upgradeType);
    Preview();
    // The offers beside the list are the previous item's until now.
    if (previous) previous->CloseVehicleButtonsItem();
    const PopupHandle popups = PopupManager::Popup();
    if (isUnlock()) {
        StoreSelection();
        popups.ShowPopup(PopupHome::DriveNowGarage);
    } else {
        // The car now wears something the player does not own, so the drive button gives way to
        // the offers.
        popups.ClosePopup(PopupHome::DriveNowGarage);
        ShowVehicleButtonItems();
    }
    if (previous) previous->ResetPressed();
    canvas->lastItem = this;
    SetSeletecColor();
}

void UpgradeItem::Unlock() {
    PopupManager::Popup().ShowPopup(PopupHome::DriveNowGarage);
    // isUnlock compares with exactly this string; another value would leave the item locked.
    engine::Prefs::SetString(UnlockKey(), "true");
    InitUnlock();
    QuavHelper::LogFB("x_custom", Base::EnumName(upgradeType), CarLabel() + ItemName());
    if (upgradeType == UPGRADETYPE::Rim || upgradeType == UPGRADETYPE::Tire)
        if (auto* scene = HomeScene())
            scene->PlayUnlockSound();
    // The new item becomes the saved selection at once, without a second press.
    StoreSelection();
    Shake();
}

void UpgradeItem::ShowVehicleButtonItems() {
    CanvasHome* canvas = Canvas();
    if (const VehicleAdvanceUpgradeInfo* row = Row(); canvas && row)
        canvas->ShowOffers(*row, upgradeType, CurrentWatchedAds());
}

void UpgradeItem::CloseVehicleButtonsItem() {
    CanvasHome* canvas = Canvas();
    if (const VehicleAdvanceUpgradeInfo* row = Row(); canvas && row) canvas->CloseOffers(*row);
}

// Selection is shown by a separate object here, in place of the background sprites the base class
// swaps.
void UpgradeItem::SetSeletecColor() {
    if (seletedImage) seletedImage->SetActive(true);
}

void UpgradeItem::ResetPressed() {
    if (seletedImage) seletedImage->SetActive(false);
}

}  // namespace QuavGame::Ultilities
