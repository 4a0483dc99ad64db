#pragma once
// The speed display: while a player car drives, the engine speed between the two gear-shift points
// as a bar turning from red (at the shift down) to green (at the shift up), the speed in whole km/h
// and the gear ("N" in neutral going forward, "R" reversing).
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine::vehicle {
class CarController;
}

namespace QuavGame::Ultilities {

class SpeedInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fillRpm;
    engine::Ref<engine::Text> textSpeed;
    engine::Ref<engine::Text> textGear;

    // The bar's fill for the car's engine speed: 0 at or below the shift down, 1 at or above the
    // shift up, 0 when the two shift points are the same.
    static float RpmFill(const engine::vehicle::CarController& car);
    static std::string GearText(const engine::vehicle::CarController& car);

protected:
    void Update() override;
};

}  // namespace QuavGame::Ultilities
