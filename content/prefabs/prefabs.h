#pragma once
// The prefabs: one car per catalogue car (by its asset label), the free-look camera rig and the world
// effects.
#include "foundation/vehicles/vehicle_tables.h"
#include "gameplay/effects/effect_table.h"

namespace content {

inline constexpr const char* kCameraRigPrefab = "VehicleCameraRig";

// Throws engine::TableError for a catalogue car without a car prefab.
void CheckCarPrefabs(const QuavGame::Ultilities::VehicleCatalogueData& catalogue);
void RegisterCarPrefabs();
void RegisterCameraRig();
// Throws engine::TableError, before registering any, when the effects table names a template that is
// not made here.
void RegisterEffectPrefabs(const EffectSettings& effects);

}  // namespace content
