/*
 * Looks the car's label up in LevelManager on each call instead of caching it, so a change of
 * current car redirects later reads and writes at once; label CarA with suffix Heath gives
 * CarAHeath. LevelManager must therefore exist before any damage is read or stored.
 */
#include "gameplay/car_damage/damage_keys.h"

#include "foundation/vehicles/vehicle_keys.h"
#include "gameplay/flow/level_manager.h"
#include "platform/core/prefs.h"

namespace QuavGame::Ultilities {

std::string DamageKeys::Key(std::string_view suffix) {
    return LevelManager::Instance()->currentVehicleAddresLabel + std::string(suffix);
}

bool DamageKeys::CarIsOwned() {
    return engine::Prefs::HasKey(VehicleKeys::Unlock(LevelManager::Instance()->currentVehicleAddresLabel));
}

// Reads skip the ownership test that writes pass through, so a car that is not owned still gets a
// value or the fallback.
std::string DamageKeys::Read(std::string_view suffix, std::string_view fallback) {
    return engine::Prefs::GetString(Key(suffix), fallback);
}

int DamageKeys::ReadInt(std::string_view suffix, int fallback) { return engine::Prefs::GetInt(Key(suffix), fallback); }

void DamageKeys::Write(std::string_view suffix, std::string_view value) {
    if (CarIsOwned()) engine::Prefs::SetString(Key(suffix), value);
}

void DamageKeys::WriteInt(std::string_view suffix, int value) {
    if (CarIsOwned()) engine::Prefs::SetInt(Key(suffix), value);
}

}  // namespace QuavGame::Ultilities
