#include "app/damage_watcher.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "app/session_log.h"
#include "gameplay/car_damage/damage_indicator.h"
#include "gameplay/car_damage/detachable_part.h"
#include "gameplay/damage/vehicle_damage.h"
#include "gameplay/types/damage_enums.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_damage.h"
#include "platform/vehicle/vehicle_manager.h"

namespace app {

namespace Q = QuavGame::Ultilities;

DamageWatcher* DamageWatcher::Create() {
    engine::GameObject* object = engine::GameObject::Create("DamageWatcher");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<DamageWatcher>();
}

DamageWatcher::PanelState DamageWatcher::StateOf(const Q::DetachablePart& part) {
    if (!part.detached) return PanelState::On;
    return part.hinge && !part.hinge->broken() ? PanelState::Hanging : PanelState::Off;
}

std::string DamageWatcher::BodyState() const {
    const engine::vehicle::CarController* car = car_.get();
    const auto* damage = car ? car->GetComponent<Q::VehicleDamage>() : nullptr;
    if (!damage || damage->tempMeshes.empty() || !damage->tempMeshes.front()) return "no body";
    const std::vector<engine::Vector3>& now = damage->tempMeshes.front()->vertices();
    const std::vector<engine::Vector3>& initial = damage->meshVertices.front().initialVerts;
    int dents = 0;
    std::uint32_t digest = 2166136261u;  // FNV-1a over the positions' bytes
    for (size_t i = 0; i < now.size(); ++i) {
        if (i >= initial.size() || !(now[i] == initial[i])) ++dents;
        unsigned char bytes[sizeof(engine::Vector3)];
        std::memcpy(bytes, &now[i], sizeof bytes);
        for (unsigned char b : bytes) digest = (digest ^ b) * 16777619u;
    }
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", digest);
    return "body dents " + engine::text::Int(dents) + " vertices, shape " + hex;
}

void DamageWatcher::OnApplicationFocus(bool focused) {
    if (!focused && car_) SessionLog::Line("car saved: health " + engine::text::Int(Q::DamageIndicator::Health()) + ", " + BodyState());
}

void DamageWatcher::Watch(engine::vehicle::CarController& car) {
    car_ = &car;
    panels_.clear();
    wheels_.clear();
    std::string carried;
    // Panels that came off are no longer below the car: the car's damage still lists them.
    const auto* damage = car.GetComponent<Q::VehicleDamage>();
    for (const auto& held : damage ? damage->displaceParts : std::vector<engine::Ref<engine::Transform>>{}) {
        auto* part = held ? held->GetComponent<Q::DetachablePart>() : nullptr;
        if (!part) continue;
        const PanelState state = StateOf(*part);
        panels_.push_back({part, Base::EnumName(part->damagePart), state});
        if (state != PanelState::On) carried += " " + panels_.back().name + (state == PanelState::Hanging ? " loose," : " off,");
    }
    if (auto* hooks = car.GetComponent<engine::vehicle::CarDamage>())
        for (const auto& wheel : hooks->wheels) {
            if (!wheel) continue;
            const bool lost = !wheel->gameObject().activeSelf();
            wheels_.push_back({wheel, lost});
            if (lost) carried += " " + wheel->gameObject().name() + " lost,";
        }
    auto* stunts = car.GetComponent<Q::VehicleStuntDetect>();
    fire_ = stunts ? stunts->firerDamage.get() : nullptr;
    burning_ = fire_ && fire_->activeSelf();
    health_ = Q::DamageIndicator::Health();
    if (!carried.empty()) carried.pop_back();
    SessionLog::Line("car damage: health " + engine::text::Int(health_) + (carried.empty() ? ", none" : "," + carried) +
                     (burning_ ? ", on fire" : "") + "; " + BodyState());
}

void DamageWatcher::Update() {
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    if (!car) return;
    if (car != car_.get()) {
        // The car restores its damage on its first frame; take it up on the next.
        if (++framesSeen_ < 2) return;
        framesSeen_ = 0;
        Watch(*car);
        return;
    }
    const int health = Q::DamageIndicator::Health();
    if (health != health_) {
        SessionLog::Line("health " + engine::text::Int(health));
        health_ = health;
    }
    for (Panel& panel : panels_) {
        const Q::DetachablePart* part = panel.part.get();
        if (!part) continue;
        const PanelState state = StateOf(*part);
        if (state == panel.state) continue;
        panel.state = state;
        const char* what = state == PanelState::Hanging ? " hangs loose" : state == PanelState::Off ? " broke off" : " is back on";
        SessionLog::Line("panel " + panel.name + what);
    }
    for (Wheel& watched : wheels_) {
        const engine::vehicle::VehicleWheel* wheel = watched.wheel.get();
        if (!wheel) continue;
        const bool lost = !wheel->gameObject().activeSelf();
        if (lost == watched.lost) continue;
        watched.lost = lost;
        SessionLog::Line("wheel " + wheel->gameObject().name() + (lost ? " lost" : " back on"));
    }
    const bool burning = fire_ && fire_->activeSelf();
    if (burning != burning_) {
        SessionLog::Line(burning ? "the car is on fire" : "the fire is out");
        burning_ = burning;
    }
}

}  // namespace app
