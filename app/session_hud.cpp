#include "app/session_hud.h"

#include <string>
#include <utility>

#include "app/session_log.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/vehicle/stunt_lines.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"

namespace app {

namespace Q = QuavGame::Ultilities;
using engine::vehicle::PedalKind;

void SessionHud::Awake() {
    engine::GameObject* controls = engine::GameObject::Create("DrivingControls", &transform());
    for (auto [kind, name] : {std::pair{PedalKind::Gas, "Gas"}, std::pair{PedalKind::Brake, "Brake"},
                              std::pair{PedalKind::SteerLeft, "SteerLeft"}, std::pair{PedalKind::SteerRight, "SteerRight"},
                              std::pair{PedalKind::Handbrake, "Handbrake"}, std::pair{PedalKind::Nitro, "Nitro"}}) {
        auto* pedal = engine::GameObject::Create(name, &controls->transform())->AddComponent<engine::vehicle::UIPedal>();
        pedal->kind = kind;
        pedals_[kind] = pedal;
    }
}

engine::vehicle::UIPedal* SessionHud::Pedal(PedalKind kind) const {
    auto it = pedals_.find(kind);
    engine::vehicle::UIPedal* pedal = it == pedals_.end() ? nullptr : it->second.get();
    return pedal && pedal->isActiveAndEnabled() ? pedal : nullptr;
}

void SessionHud::ShowStunt(const Q::StuntString& stunt) {
    Q::GameManager* flow = Q::GameManager::Instance();
    flow->SetMoney(Q::SaturatingInt(static_cast<double>(flow->Money()) + stunt.money));
    SessionLog::Line("stunt " + stunt.stuntName + " " + std::string(engine::text::Trim(stunt.distance)) + " +" +
                     std::to_string(stunt.money) + " money (" + std::to_string(flow->Money()) + ")");
}

void SessionHud::ShowFinish() { SessionLog::Line("level finished"); }
void SessionHud::ShowFailed() { SessionLog::Line("level failed"); }

void SessionHud::ShowVehicleCrashFis(bool show) {
    if (show) SessionLog::Line("the car is badly damaged: repair offered");
}

}  // namespace app
