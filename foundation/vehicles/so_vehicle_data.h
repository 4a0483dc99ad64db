#pragma once
// The car list, in garage order, with its look-up by asset label.
#include <map>
#include <string>
#include <vector>

#include "foundation/vehicles/vehicle_records.h"

namespace QuavGame::Ultilities {

inline constexpr std::string_view kDefaultVehicle = "2018_Bmw_M5_Vehicle";

class SOVehicleData {
public:
    std::vector<VehicleData> vehicleDatas;
    // Built at run time by the catalogue.
    std::map<std::string, VehicleData, std::less<>> vehicleDataDic;

    // The car to show or drive: in the home scene the car the flow singleton announces for a
    // distance unlock when there is one, else the stored current car. A label the list does not know
    // falls back to the default car (the first car when the list has no default car) with a
    // warning; throws std::out_of_range only for an empty list.
    VehicleData CurrentVehicleData() const;
};

}  // namespace QuavGame::Ultilities
