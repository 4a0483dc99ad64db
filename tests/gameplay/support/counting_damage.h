#pragma once
// The car's damage for the gameplay tests, counting its repairs and the saves of its meshes.
#include "gameplay/links/vehicle_damage_link.h"
#include "platform/core/behaviour.h"

namespace gameplay_test {

class CountingDamage : public engine::Behaviour, public QuavGame::Ultilities::IVehicleDamage {
public:
    int repairs = 0, saves = 0;
    void SaveMeshDamage() override { ++saves; }
    void Repair() override { ++repairs; }
};

}  // namespace gameplay_test
