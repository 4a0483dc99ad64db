#pragma once
// Settings of the vehicle package shared by every car, per engine.
#include "platform/core/engine.h"

namespace engine::vehicle {

class VehicleSettings : public EngineService {
public:
    static VehicleSettings& Get() { return Engine::Get().Service<VehicleSettings>(); }

    // The player drives with the on-screen pedals instead of keys and axes.
    bool mobileControllerEnabled = false;
};

}  // namespace engine::vehicle
