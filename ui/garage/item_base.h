#pragma once
// One entry of a garage list: a car or a colour, skin, rim or tire of the current car. Its object's
// name is its identity: the catalogue key of its row and the stem of its stored keys. It knows whether
// it is unlocked, unlocks itself, previews itself when pressed and shows or closes its own offers.
#include <string>

#include "foundation/vehicles/unlock_types.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

namespace QuavGame::Ultilities {

class CanvasHome;

class ItemBase : public engine::Behaviour {
public:
    // The unlock shake.
    static constexpr float kShakeTime = 0.5f;
    static constexpr float kShakeStrength = 20;
    static constexpr int kShakeVibrato = 90;
    static constexpr float kShakeRandomness = 90;

    UPGRADETYPE upgradeType = UPGRADETYPE::Vehicle;
    engine::Ref<engine::Image> imageBG;
    engine::Ref<engine::Image> imageLock;

    const std::string& ItemName() const;
    // The stored key that holds this item's unlock.
    virtual std::string UnlockKey() const;
    bool isUnlock() const;
    // The lock icon shows exactly while the item is locked.
    virtual void Init();
    virtual void Unlock();
    virtual void OnPressed();
    virtual void ShowVehicleButtonItems() {}
    virtual void CloseVehicleButtonsItem() {}
    virtual void SetSeletecColor();
    virtual void ResetPressed();

    // Rewarded ads watched towards this item, shared by every car.
    int CurrentWatchedAds() const;
    void SetCurrentWatchedAds(int value);
    void InitUnlock();

protected:
    void OnEnable() override;
    // The home canvas this item sits in, or null.
    CanvasHome* Canvas() const;
    void Shake();
};

}  // namespace QuavGame::Ultilities
