#include "foundation/vehicles/so_vehicle_data.h"

#include <stdexcept>

#include "foundation/links/unlock_offer_link.h"
#include "foundation/settings/game_datas.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace QuavGame::Ultilities {

VehicleData SOVehicleData::CurrentVehicleData() const {
    std::string label;
    if (engine::SceneManager::GetActiveScene().name() == "Home")
        if (const IUnlockOffer* offer = UnlockOfferLink::Get()) label = offer->PotentialUnlockVehicle();
    if (label.empty()) label = GameDatas::CurrentVehicle();
    if (auto it = vehicleDataDic.find(label); it != vehicleDataDic.end()) return it->second;

    if (vehicleDatas.empty()) throw std::out_of_range("SOVehicleData: the car list is empty");
    const auto fallback = vehicleDataDic.find(kDefaultVehicle);
    const VehicleData& chosen = fallback != vehicleDataDic.end() ? fallback->second : vehicleDatas.front();
    engine::Log::Warning("SOVehicleData: unknown car \"" + label + "\"; using \"" + chosen.vehicleAddressLabel + "\"");
    return chosen;
}

}  // namespace QuavGame::Ultilities
