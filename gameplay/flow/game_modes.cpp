/*
 * Adds what the highway and tutorial levels need to the common level setup. The highway gives its
 * traffic the spawned car, and the tutorial shows a welcome panel and plays its timeline only when
 * the player asks for it.
 */
#include "gameplay/flow/game_modes.h"

#include "gameplay/links/gui_manager_link.h"
#include "platform/anim/playable_director.h"
#include "platform/traffic/traffic_system.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"

namespace QuavGame::Ultilities {

void HighwayGameMode::Init() {
    // The base setup runs first and does not depend on the traffic, so the cameras work even if
    // the check below returns.
    GameModeBase::Init();
    engine::traffic::TrafficSystem* traffic = trafficComponent.get();
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    if (!traffic || !car) return;
    // The player is assigned before the traffic is enabled, so it never runs without a car to
    // refer to.
    traffic->player = &car->transform();
    traffic->SetEnabled(true);
}

void TutorialGameMode::StartGameMode() {
    // Its start button reaches the flow's tutorial command, which plays the intro.
    if (ICanvasGame* hud = GameHud()) hud->ShowGamePopup("WelcomePanel", true);
}

void TutorialGameMode::CustomFucn() {
    GameModeBase::CustomFucn();
    if (engine::PlayableDirector* director = timeLineTutorial.get()) director->Play();
}

}  // namespace QuavGame::Ultilities
