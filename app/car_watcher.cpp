/*
 * Polls the active player vehicle and logs each newly seen car in two steps. Update first writes
 * its label, position and engine state, then calls ShowLook on later frames until the body, rim
 * and tire can all be named. seen_ and lookShown_ carry this state from frame to frame, so each
 * step is logged once per car.
 */
#include "app/car_watcher.h"

#include "app/session_log.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/vehicle/vehicle_upgrade.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"

namespace app {

CarWatcher* CarWatcher::Create() {
    engine::GameObject* object = engine::GameObject::Create("CarWatcher");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<CarWatcher>();
}

namespace {

namespace Q = QuavGame::Ultilities;

// The name of the catalogue colour the body shows, or its components when none matches.
std::string ColourName(const engine::Color& shown) {
    // The comparison is exact, so a colour that differs slightly from the catalogue is written as
    // its three components.
    for (const Q::ColorUpgrade& colour : Q::DataManager::Instance()->allColors)
        if (colour.color == shown) return colour.colorName;
    return engine::text::Float(shown.r) + "," + engine::text::Float(shown.g) + "," + engine::text::Float(shown.b);
}

// An empty result stands for a missing renderer or material, which ShowLook takes as a sign to try
// again.
std::string MaterialName(const engine::Renderer* renderer) {
    return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->name() : std::string();
}

}  // namespace

void CarWatcher::Update() {
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    if (car && car == seen_.get() && !lookShown_) ShowLook(*car);
    // With no active car seen_ is kept, so the same car coming back is not logged as new.
    if (!car || car == seen_.get()) return;
    seen_ = car;
    // Cleared for the new car, whose look is first tried on the next frame.
    lookShown_ = false;
    const engine::Vector3 at = car->transform().position();
    auto metres = [](float v) { return engine::text::Format(v, "0.0"); };
    SessionLog::Line("car " + QuavGame::Ultilities::LevelManager::Instance()->currentVehicleAddresLabel + " at (" +
                     metres(at.x) + ", " + metres(at.y) + ", " + metres(at.z) + ")" +
                     (car->engineRunning ? ", engine running" : ", engine off"));
}

void CarWatcher::ShowLook(const engine::vehicle::CarController& car) {
    const auto* look = car.GetComponent<Q::VehicleUpgrade>();
    if (!look || look->bodyMats.empty() || look->rimMeshs.empty() || look->tireMats.empty()) return;
    const engine::Renderer* body = look->bodyMats.front().get();
    const engine::Renderer* rim = look->rimMeshs.front() ? look->rimMeshs.front()->GetComponent<engine::Renderer>() : nullptr;
    const std::string rimName = MaterialName(rim), tireName = MaterialName(look->tireMats.front().get());
    // The rim and the tire arrive a frame or two after the car.
    if (!body || rimName.empty() || tireName.empty()) return;
    // Set only after the checks above have passed; setting it earlier would end the retries before
    // the parts arrive.
    lookShown_ = true;
    const auto skin = body->sharedMaterial() ? body->sharedMaterial()->GetTexture(Q::VehicleUpgrade::kDecalMap) : nullptr;
    SessionLog::Line("car look: colour " + ColourName(body->sharedMaterial()->color()) + ", skin " +
                     (skin ? skin->name() : std::string("none")) + ", rim " + rimName + ", tire " + tireName);
}

}  // namespace app
