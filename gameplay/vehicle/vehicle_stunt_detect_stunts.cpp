// Drift, jump and flip detection, and where each reported line goes by mode.
#include <algorithm>
#include <cmath>

#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/vehicle/stunt_lines.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/core/time.h"
#include "platform/math/math_constants.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/wheel_hit.h"

namespace QuavGame::Ultilities {

namespace {

constexpr float kDriftSlide = 0.25f;
constexpr float kDriftShowFrom = 0.5f;
constexpr float kDriftReportAbove = 1;
constexpr float kDriftDistancePerSpeed = 0.25f;
constexpr float kJumpReportAbove = 20;

// Levels whose stunts are listed by the reward panel.
bool QueuesStunts(GAMEMODE mode) {
    return mode == GAMEMODE::JumpChalenge || mode == GAMEMODE::MegaStunt || mode == GAMEMODE::Highway;
}

}  // namespace

void VehicleStuntDetect::Report(ICanvasGame& hud, const StuntString& line, bool queue) {
    if (queue) {
        GameManager::Instance()->stuntStrings.push_back(line);
    } else {
        hud.ShowStunt(line);
    }
}

void VehicleStuntDetect::DetectStunts(ICanvasGame& hud) {
    if (detectDrift && isRearWheelGrounded()) {
        DetectDrift(hud);
    } else {
        // Losing rear contact or switching detection off drops the drift without reporting it, so
        // its distance cannot leak into the next one.
        drifting = false;
        driftDist = 0;
        StopDriftSmoke();
    }
    if (detectJump) {
        DetectJump(hud);
    } else {
        jumpDist = 0;
    }
    if (detectFlips) {
        DetectFlips(hud);
    } else {
        stunts.clear();
    }
}

void VehicleStuntDetect::StopDriftSmoke() {
    // Ending the loop lets the smoke already in the air fade out instead of vanishing.
    for (const auto& smoke : driftsSmokePar)
        if (smoke) smoke->loop = false;
}

void VehicleStuntDetect::DetectDrift(ICanvasGame& hud) {
    if (!ActiveCarGrounded()) {
        endDriftTime = 0;
    } else {
        // Only the rear right wheel is sampled. If it is missing or off the ground the slide stays
        // 0 and the drift starts to run out.
        float slide = 0;
        engine::vehicle::WheelHit hit;
        if (auto* wheel = carController ? carController->Wheel(engine::vehicle::WheelPosition::RearRight) : nullptr;
            wheel && wheel->GetGroundHit(hit))
            slide = std::fabs(hit.sidewaysSlip);
        // A slide above 0.25 refills the delay, which bridges short moments of grip. Otherwise it
        // falls by the time scale per call, not by seconds: at normal speed a delay of 10 lasts 10
        // calls.
        endDriftTime = slide > kDriftSlide ? driftConnectDelay : std::max(endDriftTime - engine::Time::timeScale(), 0.0f);
    }
    drifting = endDriftTime > 0;

    const GAMEMODE mode = GameManager::Instance()->gameMode;
    if (drifting) {
        for (const auto& smoke : driftsSmokePar)
            if (smoke && !smoke->isPlaying()) {
                smoke->loop = true;
                smoke->Play();
            }
        // These modes get the smoke only: leaving here keeps driftDist at 0, so no drift is shown
        // or reported.
        if (QueuesStunts(mode)) return;
        if (driftDist > kDriftShowFrom && GUIManagerInstance() && !hud.isShowingStuntUI())
            hud.ShowDriftStunt(DriftLine(driftDist));
        // At velMag 20 and a 0.02 s step this adds 0.1, a quarter of the distance covered.
        driftDist += velMag * kDriftDistancePerSpeed * engine::Time::fixedDeltaTime();
        return;
    }
    StopDriftSmoke();
    if (driftDist != 0 && !hud.isSHowingDriftStuntUI() && driftDist > kDriftReportAbove)
        hud.ShowStunt(DriftLine(driftDist));
    driftDist = 0;
}

// Not the opposite of LandedOnWheels: a car resting on its roof is neither in flight nor landed on
// its wheels.
bool VehicleStuntDetect::InFlight() const { return !ActiveCarGrounded() && !isVehicleGrounded; }

bool VehicleStuntDetect::LandedOnWheels() const { return ActiveCarGrounded() && upDot >= kUprightLanding; }

void VehicleStuntDetect::DetectJump(ICanvasGame& hud) {
    const engine::Vector3 position = transform().position();
    if (InFlight()) {
        // Measured straight from the take-off point, not along the arc: 20 forward and 15 down
        // gives 25, enough to report.
        jumpDist = engine::Vector3::Distance(jumpStart, position);
        return;
    }
    // Follows the car on the ground, so at take-off it holds the last position before the flight.
    jumpStart = position;
    if (LandedOnWheels() && jumpDist != 0 && GUIManagerInstance() && jumpDist > kJumpReportAbove) {
        const GAMEMODE mode = GameManager::Instance()->gameMode;
        // Mega stunt and highway levels report flips but no jumps.
        if (mode != GAMEMODE::MegaStunt && mode != GAMEMODE::Highway)
            Report(hud, JumpLine(jumpDist), mode == GAMEMODE::JumpChalenge);
    }
    jumpDist = 0;
}

void VehicleStuntDetect::DetectFlips(ICanvasGame& hud) {
    if (!InFlight()) {
        const bool queue = QueuesStunts(GameManager::Instance()->gameMode);
        // Finished flips count only on an upright landing. Touching down any other way discards
        // them along with the unfinished ones.
        if (LandedOnWheels())
            for (const auto& stunt : doneStunts) Report(hud, FlipLine(*stunt), queue);
        stunts.clear();
        doneStunts.clear();
        return;
    }
    // With almost no spin the axis becomes zero, which avoids dividing by a tiny length and gives
    // a dot of 0 with each stunt axis.
    const engine::Vector3 n = localAngularVel.Magnitude() <= 0.00001f ? engine::Vector3::zero() : localAngularVel.Normalized();
    for (const Stunt& stunt : Stunts) {
        // The dot compares spin direction, not speed: 1 is exactly the stunt's axis, and the same
        // turn the other way gives a negative value.
        if (engine::Vector3::Dot(n, stunt.rotationAxis) < stunt.precision) continue;
        const bool active = std::any_of(stunts.begin(), stunts.end(), [&](const auto& s) { return s->name == stunt.name; });
        // Copied so that the progress of this flight never touches the shared Stunts table; the
        // name check allows one copy of each stunt at a time.
        if (!active) stunts.push_back(std::make_shared<Stunt>(stunt));
    }
    const float turned = rb->angularVelocity().Magnitude() * engine::Time::fixedDeltaTime();
    for (const auto& stunt : stunts) {
        // Progress pauses while the spin is off the axis and resumes later in the same flight.
        if (engine::Vector3::Dot(n, stunt->rotationAxis) >= stunt->precision) stunt->progress += turned;
        const bool done = std::find(doneStunts.begin(), doneStunts.end(), stunt) != doneStunts.end();
        // Progress is in radians, the threshold in degrees: 6.3 rad is about 361 and passes a
        // threshold of 360. The done list shares the pointer, so further turns still add to the
        // same stunt and it is reported once, with its final progress.
        if (stunt->progress * static_cast<float>(engine::kDegreesPerRadian) >= stunt->angleThreshold && !done) doneStunts.push_back(stunt);
    }
}

}  // namespace QuavGame::Ultilities
