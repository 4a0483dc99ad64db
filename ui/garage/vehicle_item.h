#pragma once
// A car of the garage list. Pressing it previews the car (locked ones too) and shows its offers or,
// unlocked, makes it the current car and offers customisation.
#include "ui/garage/item_base.h"

namespace QuavGame::Ultilities {

class VehicleUnlockInfo;

class VehicleItem : public ItemBase {
public:
    static constexpr float kOfferDelay = 0.25f;

    void Unlock() override;
    void OnPressed() override;
    void ShowVehicleButtonItems() override;
    void CloseVehicleButtonsItem() override;

private:
    const VehicleUnlockInfo* Row() const;
};

}  // namespace QuavGame::Ultilities
