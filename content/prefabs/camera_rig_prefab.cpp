// The free-look rig that follows the player's car: three orbits, and an animator whose states are the
// lens's field of view: "ZoomOut" 40 (standing), "ZoomIn" 50 (driving) and "Nitro" 60 (the boost's
// wide look, which eases back to "ZoomIn" after the 3 s boost). Under it rides the vehicle package's
// chase camera with the game's zoom triggers, the second source of zooms beside the car's own check.
#include <memory>

#include "content/prefabs/prefabs.h"
#include "gameplay/vehicle/chase_camera_zoom.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/world/free_look_camera.h"

namespace content {

namespace {

std::shared_ptr<const engine::AnimatorController> ZoomController() {
    using engine::AnimatorConditionMode;
    using engine::AnimatorParameterType;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"ZoomIn", AnimatorParameterType::Trigger, 0},
                              {"ZoomOut", AnimatorParameterType::Trigger, 0},
                              {"Nitro", AnimatorParameterType::Trigger, 0}};
    controller->states = {{"ZoomOut", 40.0f}, {"ZoomIn", 50.0f}, {"Nitro", 60.0f}};
    controller->transitions = {
        {"", "ZoomIn", {{"ZoomIn", AnimatorConditionMode::If, 0}}, std::nullopt, 0.5f, false},
        {"", "ZoomOut", {{"ZoomOut", AnimatorConditionMode::If, 0}}, std::nullopt, 0.5f, false},
        {"", "Nitro", {{"Nitro", AnimatorConditionMode::If, 0}}, std::nullopt, 0.3f, true},
        {"Nitro", "ZoomIn", {}, 3.0f, 0.5f, true},
    };
    return controller;
}

engine::GameObject* BuildCameraRig(engine::Transform* parent) {
    engine::GameObject* rig = engine::GameObject::Create("FreeLookRig", parent);
    auto* camera = rig->AddComponent<engine::FreeLookCamera>();
    camera->orbits = {{{4.5f, 5.0f}, {2.2f, 7.0f}, {0.6f, 6.0f}}};
    camera->yAxis.value = 0.5f;
    camera->recenterToTargetHeading.enabled = true;
    camera->lens.fieldOfView = 40;
    rig->AddComponent<engine::Animator>()->SetController(ZoomController());
    engine::GameObject* chase = engine::GameObject::Create("VehicleCamera", &rig->transform());
    chase->AddComponent<engine::vehicle::ChaseCamera>();
    chase->AddComponent<QuavGame::Ultilities::ChaseCameraZoom>();
    return rig;
}

}  // namespace

void RegisterCameraRig() { engine::Prefabs::Register(kCameraRigPrefab, BuildCameraRig); }

}  // namespace content
