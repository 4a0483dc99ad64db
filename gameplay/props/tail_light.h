#pragma once
// A brake light: its material glows while the car's brake is pressed beyond half. The material is
// shared, so every light drawn with it lights up together.
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/render/material.h"

namespace engine::vehicle {
class CarController;
}

namespace QuavGame::Ultilities {

class TailLight : public engine::Behaviour {
public:
    static constexpr const char* kIntensity = "_Intensity";

    engine::Ref<engine::vehicle::CarController> carControllerV3;
    std::shared_ptr<engine::Material> signalLight;

    void Awake() override;

protected:
    void Update() override;
};

}  // namespace QuavGame::Ultilities
