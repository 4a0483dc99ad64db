/*
 * Keeps the state of a list entry in Prefs under keys built from its name, so the object itself
 * holds no unlock flag. Enabling an entry reads that state again through the virtual UnlockKey and
 * sets the lock icon to match, while a press reports the entry's position to the canvas. The base
 * Unlock only hides the icon; storing the unlock is left to the overrides.
 */
#include "ui/garage/item_base.h"

#include "foundation/core/ultilities.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "foundation/vehicles/vehicle_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/prefs.h"
#include "platform/tween/tweens.h"
#include "ui/garage/canvas_home.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

const std::string& ItemBase::ItemName() const { return gameObject().name(); }

std::string ItemBase::UnlockKey() const { return VehicleKeys::Unlock(ItemName()); }

bool ItemBase::isUnlock() const { return engine::Prefs::GetString(UnlockKey()) == "true"; }

void ItemBase::OnEnable() {
    // Unlock is virtual, so a derived item goes through its whole unlock here, stored key
    // included. The isUnlock test then keeps later enablings from repeating it.
    if (DataManager::Instance()->unlockAll && !isUnlock()) Unlock();
    Init();
}

void ItemBase::Init() {
    // The lists are shared by every car: an item seen before for another car shows its lock again.
    if (isUnlock()) {
        InitUnlock();
    } else if (imageLock) {
        imageLock->gameObject().SetActive(true);
    }
}

void ItemBase::InitUnlock() {
    if (imageLock) imageLock->gameObject().SetActive(false);
}

void ItemBase::Unlock() { InitUnlock(); }

void ItemBase::OnPressed() {
    CanvasHome* canvas = Canvas();
    if (!canvas) return;
    canvas->currentArrowIndex = transform().GetSiblingIndex();
    // The arrows need the length of the list: the third of five entries passes index 2 and count
    // 5. An entry without a parent counts as a list of one.
    canvas->ArrowEnableCheck(transform().parent() ? transform().parent()->childCount() : 1);
}

void ItemBase::SetSeletecColor() {
    if (imageBG) imageBG->SetSprite(UIRoot() ? UIRoot()->selectedSprite : nullptr);
}

void ItemBase::ResetPressed() {
    if (imageBG) imageBG->SetSprite(UIRoot() ? UIRoot()->unselectedSprite : nullptr);
}

int ItemBase::CurrentWatchedAds() const { return engine::Prefs::GetInt(VehicleKeys::WatchAds(ItemName())); }

void ItemBase::SetCurrentWatchedAds(int value) { engine::Prefs::SetInt(VehicleKeys::WatchAds(ItemName()), value); }

CanvasHome* ItemBase::Canvas() const { return Ultilities::GetTopmostParentComponent<CanvasHome>(transform()); }

void ItemBase::Shake() {
    engine::Tweens::ShakeRotation(transform(), kShakeTime,
                                  {kShakeStrength, kShakeStrength, kShakeStrength}, kShakeVibrato, kShakeRandomness,
                                  true)
        .SetId(GUIManager::kBlockingTweenId);
}

}  // namespace QuavGame::Ultilities
