#pragma once
// A colour, skin, rim or tire of the current car in a customisation list. Unlocks are per car; the
// unlocked item pressed becomes the car's saved selection of its kind. Pressing previews it on the
// garage car with its sound.
#include "platform/core/game_object.h"
#include "ui/garage/item_base.h"

namespace QuavGame::Ultilities {

class VehicleAdvanceUpgradeInfo;

class UpgradeItem : public ItemBase {
public:
    engine::Ref<engine::GameObject> seletedImage;

    std::string UnlockKey() const override;
    void Unlock() override;
    void OnPressed() override;
    void ShowVehicleButtonItems() override;
    void CloseVehicleButtonsItem() override;
    void SetSeletecColor() override;
    void ResetPressed() override;

    // The label of the car the list customises.
    static const std::string& CarLabel();

private:
    const VehicleAdvanceUpgradeInfo* Row() const;
    void Preview() const;
    void StoreSelection() const;
};

}  // namespace QuavGame::Ultilities
