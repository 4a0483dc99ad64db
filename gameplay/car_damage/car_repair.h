#pragma once
// The repair the repair commands run: the HUD's damage picture back to undamaged, then the current
// car's body and its wheels.
namespace QuavGame::Ultilities {

void RepairCurrentVehicle();

}  // namespace QuavGame::Ultilities
