/*
 * Turns a press on a car into a spawn in the home scene and, if the car is unlocked, into the
 * stored current car as well. The press also moves the canvas's lastItem from the previous car to
 * this one, and the delayed buttons check it before they appear. Unlocking makes the car current
 * without asking for a spawn.
 */
#include "ui/garage/vehicle_item.h"

#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "platform/core/prefs.h"
#include "ui/garage/canvas_home.h"
#include "ui/home/home_scene_data.h"

namespace QuavGame::Ultilities {

const VehicleUnlockInfo* VehicleItem::Row() const {
    const auto& rows = DataManager::Instance()->vehicleUnlockData->vehicleUnlockDics;
    auto row = rows.find(ItemName());
    return row == rows.end() ? nullptr : row->second.get();
}

void VehicleItem::OnPressed() {
    ItemBase::OnPressed();
    CanvasHome* canvas = Canvas();
    // The test is against the label of the car in the scene, not against lastItem, so a car
    // already standing there is not spawned again.
    if (!canvas || LevelManager::Instance()->currentVehicleAddresLabel == ItemName()) return;
    canvas->FocusItem(engine::RectTransformOf(gameObject()), UPGRADETYPE::Vehicle);
    ItemBase* previous = canvas->lastItem.get();
    const bool unlocked = isUnlock();
    // The button is hidden only on the way from an unlocked to a locked car; between two unlocked
    // cars it can stay.
    if (previous && previous->isUnlock() && !unlocked) canvas->ShowCustomizeButton(false);
    if (previous) previous->CloseVehicleButtonsItem();
    // The offers or the customise buttons come a moment later, for the car still selected then.
    const engine::Ref<CanvasHome> home(canvas);
    if (unlocked) {
        GameDatas::SetCurrentVehicle(ItemName());
        // If A is pressed and then B within the 0.25 seconds, A's callback finds B in lastItem and
        // shows nothing. The canvas is held as a Ref and tested because it may be gone by then.
        GameManager::Instance()->DelayFucn(*this, kOfferDelay, [this, home] {
            if (home && home->lastItem.get() == this) home->ShowCustomizeButton(true);
        });
    } else {
        GameManager::Instance()->DelayFucn(*this, kOfferDelay, [this, home] {
            if (home && home->lastItem.get() == this) ShowVehicleButtonItems();
        });
    }
    if (previous) previous->ResetPressed();
    if (HomeSceneData* scene = HomeScene()) scene->VehicleSpawner(ItemName());
    canvas->lastItem = this;
    SetSeletecColor();
}

void VehicleItem::Unlock() {
    InitUnlock();
    // Stored before the total is refreshed, so a count taken from the stored keys includes this
    // car.
    engine::Prefs::SetString(UnlockKey(), "true");
    if (CanvasHome* canvas = Canvas()) canvas->UpdateTotalCarUnlockText();
    GameDatas::SetCurrentVehicle(ItemName());
    if (HomeSceneData* scene = HomeScene()) scene->PlayUnlockSound();
    Shake();
}

void VehicleItem::ShowVehicleButtonItems() {
    CanvasHome* canvas = Canvas();
    if (const VehicleUnlockInfo* row = Row(); canvas && row) canvas->ShowOffers(*row);
}

void VehicleItem::CloseVehicleButtonsItem() {
    CanvasHome* canvas = Canvas();
    if (const VehicleUnlockInfo* row = Row(); canvas && row) canvas->CloseOffers(*row);
}

}  // namespace QuavGame::Ultilities
