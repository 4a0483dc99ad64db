/*
 * Takes a climb track from its intro to the start of driving. Enabling registers the track with
 * the free-roam data, subscribes to the flow's challenge event and the director's stopped event,
 * and sets out the prize. The timeline's natural end and a skip both lead to the same start step,
 * which switches the HUD over and frees the car. Disabling takes back the registration and both
 * subscriptions.
 */
#include "ui/timeline/time_line_climb.h"

#include "foundation/vehicles/vehicle_keys.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/anim/playable_director.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/prefs.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"
#include "ui/canvas/canvas_game.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {

CanvasGame* Hud() { return dynamic_cast<CanvasGame*>(GameHud()); }

// A gift car stands at the prize to be looked at: it neither drives nor detects stunts.
void Park(engine::GameObject& car) {
    if (auto* controller = car.GetComponent<engine::vehicle::CarController>()) {
        controller->SetEnabled(false);
        // Switching the controller off does not hold the body still; as a kinematic body it no
        // longer falls or gets pushed from its place.
        if (engine::Rigidbody* body = controller->rigidbody()) body->SetIsKinematic(true);
    }
    if (auto* stunts = car.GetComponent<VehicleStuntDetect>()) stunts->SetEnabled(false);
}

}  // namespace

void TimeLineClimb::OnEnable() {
    GameManager* flow = GameManager::Instance();
    if (GameSceneData* freeRoam = flow->gameSceneData.get()) {
        freeRoam->currentTimeLineClimb = this;
        freeRoam->spline = splineComputer;
    }
    enableChallenge_ = flow->onEnableChallenge.Scoped([this](bool reset) { ResetClimb(reset); });
    if (engine::PlayableDirector* director = playableDirector.get())
        stopped_ = director->stopped.Scoped([this](engine::PlayableDirector&) { StartClimb(); });
    PlacePrize();
}

void TimeLineClimb::OnDisable() {
    if (GameSceneData* freeRoam = GameManager::Instance()->gameSceneData.get()) {
        // Only entries that still point to this climb are cleared: if another track has registered
        // since, its entries must survive this one's disabling.
        if (freeRoam->currentTimeLineClimb.get() == this) freeRoam->currentTimeLineClimb.reset();
        if (freeRoam->spline == splineComputer) freeRoam->spline.reset();
    }
    enableChallenge_.Reset();
    stopped_.Reset();
}

// Clears the spot, then takes the first gift in list order that has no unlock key. With three
// gifts and a key for the first only, the second is placed and its name goes to the flow. The
// key's presence decides, not its value.
void TimeLineClimb::PlacePrize() {
    engine::GameObject* spot = spawnPoint.get();
    if (!spot) return;
    for (engine::Transform* child : spot->transform().children()) engine::Destroy(&child->gameObject());
    GameManager* flow = GameManager::Instance();
    const GameSceneData* freeRoam = flow->gameSceneData.get();
    if (!freeRoam) return;
    for (const engine::Prefab& gift : freeRoam->vehicleGift) {
        if (engine::Prefs::HasKey(VehicleKeys::Unlock(gift.name()))) continue;
        flow->vehicleGift = gift.name();
        if (engine::GameObject* car = engine::Instantiate(gift, &spot->transform())) Park(*car);
        return;
    }
    // Every gift car is owned: the power box is the prize, and no car is given.
    flow->vehicleGift.clear();
    engine::Instantiate(freeRoam->powerBox, &spot->transform());
}

void TimeLineClimb::StartTimeLine() {
    if (engine::PlayableDirector* director = playableDirector.get()) director->Play();
}

void TimeLineClimb::SkipIntro() {
    // Stopping the timeline starts the climb through its stopped event.
    if (engine::PlayableDirector* director = playableDirector.get();
        director && director->state() != engine::PlayState::Stopped) {
        director->Stop();
        return;
    }
    // Reached with no director or with one already stopped, when there is no running timeline
    // whose end could start the climb.
    StartClimb();
}

void TimeLineClimb::StartClimb() {
    CanvasGame* hud = Hud();
    if (hud) hud->ShowSkipButton(false);
    if (engine::PlayableDirector* director = playableDirector.get()) director->gameObject().SetActive(false);
    if (hud) {
        hud->ShowInitGameGUI(true, false);
        hud->ShowProgessClimb(true);
        hud->StartTimeClimb();
    }
    // This lifts all of the body's constraints at once, so one that should hold while driving has
    // to be set again after this point.
    if (engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle())
        if (engine::Rigidbody* body = car->rigidbody()) body->SetConstraints(engine::RigidbodyConstraints::None);
}

void TimeLineClimb::ResetClimb(bool reset) {
    if (!reset) return;
    // Switching the object off brings OnDisable with it, so the registration and both
    // subscriptions go too.
    gameObject().SetActive(false);
    if (CanvasGame* hud = Hud()) hud->ShowProgessClimb(false);
}

}  // namespace QuavGame::Ultilities
