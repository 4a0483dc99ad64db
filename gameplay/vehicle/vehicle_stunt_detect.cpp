// The car's life cycle, its read-outs and the order of its physics step.
#include "gameplay/vehicle/vehicle_stunt_detect.h"

#include <algorithm>
#include <cmath>

#include "foundation/settings/game_datas.h"
#include "gameplay/car_damage/damage_indicator.h"
#include "platform/physics/collision.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/flow/game_mode_base.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/vehicle/stunt_lines.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/ui_pedal.h"
#include "platform/vehicle/vehicle_manager.h"
#include "platform/world/camera_brain.h"

namespace QuavGame::Ultilities {

namespace {

using engine::vehicle::WheelPosition;

bool ShadowMode(GAMEMODE mode) {
    return mode == GAMEMODE::FreeRoam || mode == GAMEMODE::Hunting || mode == GAMEMODE::Tutorial;
}

}  // namespace

void VehicleStuntDetect::Awake() {
    // A threshold of 0 or less would make every turn a stunt of endless count.
    std::erase_if(Stunts, [this](const Stunt& stunt) {
        if (stunt.angleThreshold > 0) return false;
        engine::Log::Error("VehicleStuntDetect: the stunt \"" + stunt.name + "\" of " + gameObject().name() +
                           " has an angle threshold of 0 or less and is left out");
        return true;
    });
}

void VehicleStuntDetect::Start() {
    GameManager* flow = GameManager::Instance();
    flow->containerPass = 0;
    carController = GetComponent<engine::vehicle::CarController>();
    rb = GetComponent<engine::Rigidbody>();
    if (engine::GameObject* shadow = hardShadowObject.get()) {
        const bool show = ShadowMode(flow->gameMode);
        shadow->SetActive(show);
        if (show) shadow->transform().SetParent(nullptr, true);
    }
    if (engine::Transform* up = worldUp.get()) {
        up->SetParent(nullptr, true);
        if (engine::Camera* main = engine::Camera::main())
            if (auto* brain = main->GetComponent<engine::CameraBrain>()) brain->worldUpOverride = up;
    }
    ResetOdometer();
}

void VehicleStuntDetect::OnDestroy() {
    // The shadow and the world-up reference live outside the car once it has started.
    if (engine::GameObject* shadow = hardShadowObject.get(); shadow && !shadow->transform().IsChildOf(transform()))
        engine::Destroy(shadow);
    if (engine::Transform* up = worldUp.get(); up && !up->IsChildOf(transform())) engine::Destroy(&up->gameObject());
    StoreDistance();
}

void VehicleStuntDetect::OnApplicationFocus(bool focused) {
    if (!focused) StoreDistance();
}

void VehicleStuntDetect::OnApplicationPause(bool paused) {
    if (paused) StoreDistance();
}

void VehicleStuntDetect::OnApplicationQuit() { StoreDistance(); }

void VehicleStuntDetect::StoreDistance() {
    if (!(currentTotalDistance >= 1)) return;
    const int metres = SaturatingInt(std::floor(currentTotalDistance));
    GameDatas::SetDistance(SaturatingInt(static_cast<double>(GameDatas::Distance()) + metres));
    currentTotalDistance -= static_cast<float>(metres);
}

void VehicleStuntDetect::ResetOdometer() { oldPos = transform().position(); }

engine::Transform* VehicleStuntDetect::forceCameraPosition() const { return forceCamPos.get(); }

void VehicleStuntDetect::ResetStunts() {
    jumpDist = 0;
    driftDist = 0;
    stunts.clear();
    doneStunts.clear();
}

void VehicleStuntDetect::ShowFireDamage(bool show) {
    if (engine::GameObject* fire = firerDamage.get()) fire->SetActive(show);
}

bool VehicleStuntDetect::isAllWheelGrounded() const {
    engine::vehicle::CarController* car = carController.get();
    if (!car) return false;
    for (WheelPosition p : {WheelPosition::FrontLeft, WheelPosition::FrontRight, WheelPosition::RearLeft,
                            WheelPosition::RearRight}) {
        engine::vehicle::VehicleWheel* wheel = car->Wheel(p);
        if (!wheel || !wheel->isGrounded) return false;
    }
    return true;
}

bool VehicleStuntDetect::isAllWheelGroundedWithRoad() const {
    engine::vehicle::CarController* car = carController.get();
    if (!car) return false;
    for (WheelPosition p : {WheelPosition::FrontLeft, WheelPosition::FrontRight, WheelPosition::RearLeft,
                            WheelPosition::RearRight}) {
        engine::vehicle::VehicleWheel* wheel = car->Wheel(p);
        if (!wheel || !wheel->isGroundedOnRoad) return false;
    }
    return true;
}

bool VehicleStuntDetect::isAnyWheelGroundedWithRoad() const {
    engine::vehicle::CarController* car = carController.get();
    if (!car) return false;
    return std::any_of(car->wheels().begin(), car->wheels().end(),
                       [](const auto& wheel) { return wheel && wheel->isGroundedOnRoad; });
}

bool VehicleStuntDetect::isRearWheelGrounded() const {
    engine::vehicle::CarController* car = carController.get();
    if (!car) return false;
    engine::vehicle::VehicleWheel* left = car->Wheel(WheelPosition::RearLeft);
    engine::vehicle::VehicleWheel* right = car->Wheel(WheelPosition::RearRight);
    return left && right && left->isGrounded && right->isGrounded;
}

bool VehicleStuntDetect::isUpsideDown() const { return engine::Vector3::Dot(transform().up(), engine::Vector3::down()) > 0; }

bool VehicleStuntDetect::ActiveCarGrounded() const {
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    return car && car->isGrounded();
}

float VehicleStuntDetect::Speed() const { return carController ? carController->speed : 0.0f; }

bool VehicleStuntDetect::ContactsCount() const {
    GameManager* flow = GameManager::Instance();
    if (flow->isLoading) return false;
    GameModeBase* level = flow->gameModeBase.get();
    return !level || level->isInGameMode;
}

void VehicleStuntDetect::OnCollisionEnter(const engine::Collision& collision) {
    if (!ContactsCount() || GameManager::Instance()->IsInHomeScene()) return;
    if (collision.relativeVelocity.Magnitude() <= kShakeSpeed) return;
    if (ICanvasGame* hud = GameHud())
        if (DamageIndicator* widget = hud->damageWidget()) widget->CollisionShake();
}

void VehicleStuntDetect::OnCollisionStay(const engine::Collision&) {
    if (ContactsCount()) isVehicleGrounded = true;
}

void VehicleStuntDetect::OnCollisionExit(const engine::Collision&) {
    if (ContactsCount()) isVehicleGrounded = false;
}

void VehicleStuntDetect::FixedUpdate() {
    GameManager* flow = GameManager::Instance();
    if (flow->isLoading || flow->IsInHomeScene()) return;
    engine::Rigidbody* body = rb.get();
    ICanvasGame* hud = GameHud();

    if (hud && body && flow->gameMode == GAMEMODE::Climb && isVehicleGrounded && !isRearWheelGrounded()) {
        engine::vehicle::UIPedal* gas = hud->gasPedal();
        if (gas && gas->pressing) body->AddForce(transform().forward() * kClimbPush);
    }
    if (engine::Transform* head = headLookAt.get()) {
        engine::Transform* target = carController && carController->direction < 1 ? backTarget.get() : fowardTarget.get();
        if (target) head->SetPosition(target->position());
    }
    CheckJumpLevelLanding();
    if (body) {
        Measure();
        if (isNitro) body->AddForce(transform().forward() * kNitroPush);
        if (!isAllWheelGrounded()) AirControl();
    }
    if (flow->gameSceneData) Odometer();
    if (hud && GUIManagerInstance()) DistanceMilestones(*hud);
    StuckRecovery();
    ClimbFallCheck();
    if (hud && body && engine::vehicle::VehicleManager::Get().activePlayerVehicle() && !flow->isLoading &&
        flow->gameMode != GAMEMODE::Hunting && flow->gameMode != GAMEMODE::Climb && !hud->isShowingWarningTire())
        DetectStunts(*hud);
}

void VehicleStuntDetect::Measure() {
    engine::Rigidbody& body = *rb;
    const engine::Vector3 velocity = body.velocity();
    const engine::Transform& t = transform();
    localAngularVel = t.InverseTransformDirection(body.angularVelocity());
    velDir = engine::Quaternion::LookRotation(engine::Vector3::up(), velocity);
    forwardDot = engine::Vector3::Dot(t.forward(), engine::Vector3::up());
    rightDot = engine::Vector3::Dot(t.right(), engine::Vector3::up());
    upDot = engine::Vector3::Dot(t.up(), engine::Vector3::up());
    velMag = velocity.Magnitude();
}

}  // namespace QuavGame::Ultilities
