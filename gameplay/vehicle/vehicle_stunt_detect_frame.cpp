// The car's per-frame touches: drag, zoom triggers, guide arrow, wind, world-up tilt, the low-health
// hint and the ground shadow.
#include <algorithm>

#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/camera/vehicle_camera_setting.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/core/game_object.h"
#include "platform/core/prefs.h"
#include "platform/core/time.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/ui_pedal.h"
#include "platform/vehicle/vehicle_manager.h"

namespace QuavGame::Ultilities {

namespace {

constexpr float kPressedDrag = 0.01f;
constexpr float kReleasedDrag = 0.5f;
constexpr float kZoomSpeed = 1;            // km/h
constexpr float kZoomedOutView = 40;
constexpr float kZoomedInView = 50;
// The bounds are exclusive, so the two wind effects never play together; at exactly 130 neither
// does.
constexpr float kWindFrom = 90, kWindMaxFrom = 130;  // km/h
constexpr int kLowHealth = 30;
constexpr float kCrawlSpeed = 3;           // km/h
constexpr float kCrashHintSeconds = 2;
constexpr float kShadowLift = 0.02f;

// Acts only on a change of state, so calling it each frame does not restart an effect that is
// already running.
void PlayWhile(engine::ParticleSystem* effect, bool play) {
    if (!effect) return;
    if (play && !effect->isPlaying()) effect->Play();
    if (!play && effect->isPlaying()) effect->Stop();
}

}  // namespace

void VehicleStuntDetect::Update() {
    engine::vehicle::CarController* active = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    if (!active) return;
    GameManager* flow = GameManager::Instance();
    ICanvasGame* hud = GameHud();
    const float speed = Speed();

    if (hud)
        if (engine::Rigidbody* body = active->rigidbody()) {
            engine::vehicle::UIPedal* gas = hud->gasPedal();
            // A missing pedal counts as released, so the car then gets the higher drag.
            body->SetDrag(gas && gas->pressing ? kPressedDrag : kReleasedDrag);
        }

    const engine::Camera* main = engine::Camera::main();
    // Without a main camera the view is 0, which matches neither zoom view, so neither zoom effect
    // can start.
    const float view = main ? main->fieldOfView() : 0.0f;
    VehicleCameraSetting* camera = GetComponent<VehicleCameraSetting>();
    // Nitro claims the zoomed-out state without playing an effect. That keeps the branch below
    // from firing during the boost and after it, until the car has slowed below 1 km/h and the
    // other branch has switched the flags back.
    if (isNitro) {
        isZoomOut = true;
        isZoomIn = false;
    } else if (speed > kZoomSpeed && view == kZoomedOutView && !isZoomOut) {
        // The exact comparison with 40 holds only once the camera has settled there, so a view
        // still moving between 40 and 50 triggers nothing. The flags then keep the effect from
        // starting again on the next frame.
        if (camera) camera->ShowZoomInEffect();
        isZoomOut = true;
        isZoomIn = false;
    } else if (speed < kZoomSpeed && view == kZoomedInView && !isZoomIn) {
        if (camera) camera->ShowZoomOutEffect();
        isZoomOut = false;
        isZoomIn = true;
    }

    // The guide path the arrow points along arrives with the challenge guide.
    if (engine::Transform* guide = arrow.get()) guide->gameObject().SetActive(flow->isGuiding);

    PlayWhile(windParticleSystem.get(), speed > kWindFrom && speed < kWindMaxFrom);
    PlayWhile(windParticleSystemMax.get(), speed > kWindMaxFrom);

    if (engine::Transform* up = worldUp.get()) {
        engine::Quaternion rotation = up->rotation();
        // This is the x component of a quaternion, not degrees. The target is in the same unit,
        // because OnTriggerEnter copies it from a volume's rotation.
        currentCameraXAngle = rotation.x;
        if (rotation.x != targetCameraXangle) {
            // Closes a share of the remaining gap each frame: at 0.02 s per frame that is 4 %. The
            // clamp stops a frame longer than 0.5 s from overshooting the target.
            rotation.x += (targetCameraXangle - rotation.x) * std::clamp(2 * engine::Time::deltaTime(), 0.0f, 1.0f);
            up->SetRotation(rotation);
        }
    }

    // A car with no stored value reads as 100, above the limit of 30, and so gets no hint. The key
    // must stay spelled exactly as the values were saved.
    const std::string healthKey = LevelManager::Instance()->currentVehicleAddresLabel + "Heath";
    if (!flow->IsInHomeScene() && engine::Prefs::GetInt(healthKey, 100) < kLowHealth && hud &&
        !hud->isShowingWarningTire()) {
        if (speed < kCrawlSpeed) {
            // Only time spent below 3 km/h counts, and reaching that speed starts the count again.
            // While the enclosing condition is false the timer is neither advanced nor cleared.
            timeShowVehicleCrash += engine::Time::deltaTime();
            if (timeShowVehicleCrash >= kCrashHintSeconds) {
                hud->ShowVehicleCrashFis(true);
                timeShowVehicleCrash = 0;
            }
        } else {
            timeShowVehicleCrash = 0;
        }
    }

    if (flow->gameMode == GAMEMODE::FreeRoam || flow->gameMode == GAMEMODE::Hunting ||
        flow->gameMode == GAMEMODE::Tutorial)
        UpdateShadow();
}

// Drops a ray from the car to the ground and lays the shadow flat there, following only the car's
// heading, so rolls and flips do not tilt it.
void VehicleStuntDetect::UpdateShadow() {
    engine::GameObject* shadow = hardShadowObject.get();
    if (!shadow) return;
    const engine::Vector3 position = transform().position();
    engine::QueryFilter filter;
    filter.layerMask = engine::LayerMask::GetMask({"Road", "Default"});
    // The ray starts at the car's own position and must not stop at the car's own colliders.
    filter.ignoreBody = rb.get();
    const bool hit =
        engine::PhysicsWorld::Get().Raycast(engine::Ray(position, engine::Vector3::down()), engine::Physics::kInfinity,
                                            filter, hitGround);
    // The small lift keeps the shadow from flickering against the road surface. With no ground
    // below, it stays at the car's height.
    const float height = hit ? hitGround.point.y + kShadowLift : position.y;
    shadow->transform().SetPositionAndRotation({position.x, height, position.z},
                                               engine::Quaternion::Euler({0, transform().eulerAngles().y, 0}));
}

}  // namespace QuavGame::Ultilities
