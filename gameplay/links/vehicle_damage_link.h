#pragma once
// The player car's damage (VehicleDamage) as the flow calls it: the damaged mesh saved before a level
// scene replaces the car, and the repair the crash-fix offer buys.
namespace QuavGame::Ultilities {

class IVehicleDamage {
public:
    virtual ~IVehicleDamage() = default;

    virtual void SaveMeshDamage() = 0;
    // The body, its parts and its wheels as new, and the damage indicator with them.
    virtual void Repair() = 0;
};

}  // namespace QuavGame::Ultilities
