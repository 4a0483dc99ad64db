#pragma once
// Everything the player's car does beyond what the vehicle package simulates: air control, the climb
// and nitro pushes, stunt detection (drift, jump, flips) with the money each stunt pays, the odometer
// with its milestones and the distance unlock check, stuck recovery, the finish and fail decisions of
// the challenge levels, the reactions to trigger volumes, the per-frame touches (drag, zoom
// triggers, guide arrow, wind, low-health hint, ground shadow) and the nitro boost.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/links/vehicle_stunt_detect_link.h"
#include "gameplay/types/stunt_string.h"
#include "gameplay/vehicle/stunt.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics_queries.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody;
class Transform;
namespace vehicle {
class CarController;
}
}  // namespace engine

namespace QuavGame::Ultilities {

class ICanvasGame;

class VehicleStuntDetect : public engine::Behaviour, public IVehicleStuntDetect {
public:
    static constexpr float kClimbPush = 10000;
    static constexpr float kNitroPush = 17500;
    static constexpr float kNitroSeconds = 3;
    static constexpr float kNitroCooldown = 19;
    // A contact faster than this (m/s) shakes the damage widget.
    static constexpr float kShakeSpeed = 5;
    // Least dot product of the car's up with world up for a landing on the wheels (60 degrees).
    static constexpr float kUprightLanding = 0.5f;

    engine::Ref<engine::Rigidbody> rb;
    // Only z (roll) acts; the zero vector switches flip control off.
    engine::Vector3 flipPower;
    engine::Ref<engine::vehicle::CarController> carController;
    // Only z acts; the zero vector switches roll correction off.
    engine::Vector3 rotationCorrection;
    engine::Quaternion velDir;
    float groundCheckDistance = 100;
    float groundSteepnessLimit = 0.5f;
    float diveFactor = 0;
    engine::Vector3 localAngularVel;
    float forwardDot = 0, rightDot = 0, upDot = 0;
    float velMag = 0;
    // Drift hold countdown, in physics steps at time scale 1.
    float endDriftTime = 0;
    std::vector<std::shared_ptr<Stunt>> stunts;
    std::vector<std::shared_ptr<Stunt>> doneStunts;
    bool detectDrift = true, detectJump = true, detectFlips = true;
    float jumpDist = 0;
    engine::Vector3 jumpStart;
    float driftConnectDelay = 0;
    // The flip templates. Templates with an angle threshold of 0 or less are dropped when the car wakes.
    std::vector<Stunt> Stunts;
    engine::Ref<engine::ParticleSystem> windParticleSystem;
    engine::Ref<engine::ParticleSystem> windParticleSystemMax;
    engine::Ref<engine::Transform> headLookAt;
    engine::Ref<engine::Transform> fowardTarget;
    engine::Ref<engine::Transform> backTarget;
    engine::Ref<engine::Transform> forceCamPos;
    bool drifting = false;
    float driftDist = 0;
    engine::Ref<engine::GameObject> hardShadowObject;
    bool isVehicleGrounded = false;
    bool isShowingFinish = false;
    bool isShowingFailed = false;
    bool isNitro = false;
    std::vector<engine::Ref<engine::ParticleSystem>> driftsSmokePar;
    // Metres driven in this car's life not yet added to the stored distance.
    float currentTotalDistance = 0;
    engine::Ref<engine::Transform> worldUp;
    engine::Vector3 lastPos;
    engine::Vector3 oldPos;
    engine::RaycastHit hitGround;
    float currentCameraXAngle = 0;
    float targetCameraXangle = 0;
    float restuckTime = 4;
    bool restuckInstance = false;
    engine::Ref<engine::GameObject> firerDamage;
    engine::Ref<engine::Transform> arrow;
    bool hasShow = false;
    bool isZoomOut = false;
    bool isZoomIn = false;
    float timeShowVehicleCrash = 0;
    bool isFinishNitro = false;
    bool checkTutorual = false;
    bool checkClimbPrize = false;

    void ResetStunts() override;
    // Starts the boost; refused while one runs or cools down, and without nitro left.
    void Nitro() override;
    void RequestRecovery(float seconds) override;
    bool finishShown() const override { return isShowingFinish; }
    void ShowFireDamage(bool show) override;
    void ResetOdometer() override;
    engine::Transform* forceCameraPosition() const override;
    void SetIsShowingFinish(bool finished) override { isShowingFinish = finished; }
    // Adds the whole metres driven to the stored distance and keeps the fraction.
    void StoreDistance();

    bool isAllWheelGrounded() const;
    bool isAllWheelGroundedWithRoad() const;
    bool isAnyWheelGroundedWithRoad() const;
    bool isRearWheelGrounded() const;
    bool isUpsideDown() const;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Awake() override;

private:
    bool ContactsCount() const;
    void Measure();
    void AirControl();
    void Odometer();
    void DistanceMilestones(ICanvasGame& hud);
    void StuckRecovery();
    void RecoveryCountdown();
    void ClimbFallCheck();
    void DetectStunts(ICanvasGame& hud);
    void DetectDrift(ICanvasGame& hud);
    void DetectJump(ICanvasGame& hud);
    void DetectFlips(ICanvasGame& hud);
    void StopDriftSmoke();
    // Shown at once by the HUD, or queued for the level reward panel.
    void Report(ICanvasGame& hud, const StuntString& line, bool queue);
    void StartFinish();
    void StartFailed();
    // A jump level's container the car passes for the first time: shown, sounded and counted.
    void PassContainer(const engine::GameObject& volume);
    engine::Routine IClimbPrize(engine::Ref<engine::GameObject> prize);
    // The boost ends `after` seconds from now (at once for 0), then cools down.
    engine::Routine INitroEnd(float after);
    void CheckJumpLevelLanding();
    void UpdateShadow();
    bool ActiveCarGrounded() const;
    // A flight ends at the car's first touch of the ground, wheels or body.
    bool InFlight() const;
    // Out of a flight on its wheels, not on its roof or a side: only such a landing pays its stunts.
    bool LandedOnWheels() const;
    float Speed() const;
};

}  // namespace QuavGame::Ultilities
