#pragma once
// The physics layers the game's objects test by name; content names them at start-up.
namespace QuavGame::Ultilities {

// The player's and the traffic's cars.
inline constexpr const char* kVehicleLayer = "Vehicle";

}  // namespace QuavGame::Ultilities
