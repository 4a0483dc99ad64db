#pragma once
// The physics layers the game's level objects test bodies against, by name.
namespace QuavGame::Ultilities {

// The player's car and the traffic.
inline constexpr const char* kVehicleLayerName = "Vehicle";
// The panels that come off a damaged car.
inline constexpr const char* kCarPartLayerName = "CarPart";

}  // namespace QuavGame::Ultilities
