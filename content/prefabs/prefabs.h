#pragma once
// The prefabs: one car per catalogue car (by its asset label), the rims and tires by item name, the
// free-look camera rig and the world effects.
#include "foundation/vehicles/vehicle_tables.h"
#include <memory>
#include <string>

#include "gameplay/effects/effect_table.h"
#include "gameplay/types/game_enums.h"

namespace content {

struct Tables;

inline constexpr const char* kCameraRigPrefab = "VehicleCameraRig";
inline constexpr const char* kUIRootPrefab = "GUIManager";
inline constexpr const char* kUICameraPrefab = "UICamera";
inline constexpr const char* kBackgroundPrefab = "BackGroundUI";
inline constexpr const char* kUpdatePanelPrefab = "InAppUpdate";
inline constexpr const char* kSplashPrefab = "AdsSplash";
inline constexpr const char* kMoneyBurstPrefab = "MoneyParticleEffect";
inline constexpr const char* kDiamondBurstPrefab = "DiamondParticleEffect";
inline constexpr const char* kPinataPrefab = "Pinata";
inline constexpr const char* kCactusPrefab = "Cactus";
inline constexpr const char* kPowerBoxPrefab = "PowerBox";
inline constexpr const char* kTrafficCarPrefab = "TrafficCar";

// The canvas template of a GUITEMPLATE: "CanvasHome", "CanvasGame", ...
std::string CanvasTemplateName(QuavGame::Ultilities::GUITEMPLATE kind);

// Throws engine::TableError for a catalogue car without a car prefab.
void CheckCarPrefabs(const QuavGame::Ultilities::VehicleCatalogueData& catalogue);
void RegisterCarPrefabs();
// Throws engine::TableError, before registering any, when a car's default rim or tire is not a rim or
// tire of the customisation table.
void RegisterWheelPartPrefabs(const QuavGame::Ultilities::VehicleCatalogueData& catalogue);
void RegisterCameraRig();
// The hunting targets, the climb's power box and the traffic's car.
void RegisterFreeRoamPrefabs();
// The UI root, its canvas templates (each with its popup table), loading background, UI camera and
// bursts.
void RegisterUiPrefabs(const std::shared_ptr<const Tables>& tables);
// Builds each canvas template once, out of sight: throws engine::TableError when a popup table names
// an object that its canvas does not have.
void CheckCanvasPopupTables();
// Throws engine::TableError, before registering any, when the effects table names a template that is
// not made here.
void RegisterEffectPrefabs(const EffectSettings& effects);
// The ads settings under "AdsSettingsAsset" and the "AdsManager" object with its network adapters,
// app-open and medium-rectangle objects and overlay.
void RegisterAdsPrefabs(const Tables& tables);
// The start-up splash with its opening ads and the birth-year picker screen.
void RegisterSplashPrefab();

}  // namespace content
