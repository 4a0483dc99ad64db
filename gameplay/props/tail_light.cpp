#include "gameplay/props/tail_light.h"

#include "platform/core/game_object.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/car_controller.h"

namespace QuavGame::Ultilities {

void TailLight::Awake() {
    carControllerV3 = GetComponentInParent<engine::vehicle::CarController>();
    if (const engine::Renderer* renderer = GetComponent<engine::Renderer>()) signalLight = renderer->sharedMaterial();
}

void TailLight::Update() {
    engine::Material* material = signalLight.get();
    const engine::vehicle::CarController* car = carControllerV3.get();
    if (!material || !car) return;
    material->SetFloat(kIntensity, car->brakeInput > 0.5f ? 1.0f : 0.0f);
}

}  // namespace QuavGame::Ultilities
