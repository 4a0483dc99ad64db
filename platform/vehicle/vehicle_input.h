#pragma once
// The player's controls as the drive reads them: from keys and axes ("Vertical", "Horizontal"), or
// from the on-screen pedals while the mobile controls are on.
#include "platform/vehicle/driver_inputs.h"

namespace engine::vehicle {

class VehicleInput {
public:
    static DriverInputs Read();
};

}  // namespace engine::vehicle
