#include "app/session_hud.h"

#include <cmath>
#include <string>

#include "app/session_log.h"
#include "app/shown_text.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "ui/canvas/level_reward.h"

namespace app {

namespace Q = QuavGame::Ultilities;

void SessionHud::Awake() {
    hud_ = GetComponent<Q::CanvasGame>();
    if (Q::CanvasGame* hud = hud_.get())
        hud->onStuntShown.Subscribe(*this, [](const Q::StuntString& stunt) {
            SessionLog::Line("stunt " + stunt.stuntName + " " + std::string(engine::text::Trim(stunt.distance)) + " +" +
                             std::to_string(stunt.money) + " money (" +
                             std::to_string(Q::GameManager::Instance()->Money()) + ")");
        });
}

bool SessionHud::Changed(std::string& seen, const std::string& now) {
    if (seen == now) return false;
    seen = now;
    return true;
}

void SessionHud::FindPanels() {
    for (const Panel& panel : panels_)
        for (const engine::Ref<engine::GameObject>& object : panel.objects)
            if (!object) panelsFound_ = false;
    if (panelsFound_) return;
    // The popup groups sit anywhere below the canvas (in its safe area), not only right under it.
    for (Panel& panel : panels_) panel.objects.clear();
    for (const engine::Transform* child : GetComponentsInChildren<engine::Transform>(true))
        for (Panel& panel : panels_)
            if (child->gameObject().name() == panel.name) panel.objects.emplace_back(&child->gameObject());
    panelsFound_ = true;
}

bool SessionHud::CameUp(Panel& panel) {
    bool up = false;
    for (const engine::Ref<engine::GameObject>& object : panel.objects)
        if (object) up = up || object->activeInHierarchy();
    const bool cameUp = up && !panel.up;
    panel.up = up;
    return cameUp;
}

void SessionHud::LateUpdate() {
    Q::CanvasGame* hud = hud_.get();
    if (!hud) return;
    const std::string nitro = hud->nitroTexts.empty() ? std::string() : ShownText(hud->nitroTexts.front());
    if (Changed(nitro_, nitro)) SessionLog::Line(nitro.empty() ? "nitro: none left" : "nitro " + nitro);

    // The label reads "0.00km"; the log follows it in whole kilometres.
    const std::string km = ShownText(hud->textTotalDistance);
    if (const std::optional<double> value = engine::text::ParseDouble(km.substr(0, km.find("km")))) {
        const auto whole = static_cast<long long>(std::floor(*value));
        if (whole != wholeKm_) {
            if (wholeKm_ >= 0 || whole > 0) SessionLog::Line("distance " + std::to_string(whole) + " km");
            wholeKm_ = whole;
        }
    }

    FindPanels();
    if (CameUp(panels_[kFixVehicle])) SessionLog::Line("the car is badly damaged: repair offered");
    if (CameUp(panels_[kWarningOneTire])) SessionLog::Line("warning: one tire is damaged");
    if (CameUp(panels_[kFinishLevel])) SessionLog::Line("level finished");
    RewardLines(*hud);
    if (CameUp(panels_[kFailedLevel])) SessionLog::Line("level failed");
}

void SessionHud::RewardLines(Q::CanvasGame& hud) {
    auto* reward = dynamic_cast<Q::LevelReward*>(hud.levelReward());
    if (!reward) return;
    const bool open = reward->gameObject().activeInHierarchy();
    // Each line as it comes in, and the money when the closed panel has paid it.
    for (; open && linesSeen_ < reward->rewarItems.size(); ++linesSeen_) {
        const engine::GameObject* line = reward->rewarItems[linesSeen_].get();
        if (!line || line->transform().childCount() < 2) continue;
        auto* name = line->transform().GetChild(0)->GetComponent<engine::Text>();
        auto* money = line->transform().GetChild(1)->GetComponent<engine::Text>();
        if (name && money)
            SessionLog::Line("reward line " + std::string(engine::text::Trim(name->text())) + " " + money->text());
    }
    if (rewardOpen_ && !open) {
        Q::GameManager* flow = Q::GameManager::Instance();
        SessionLog::Line("reward paid +" + std::to_string(flow->levelTotalPassedMoney) + " money (" +
                         std::to_string(flow->Money()) + ")");
        linesSeen_ = 0;
    }
    rewardOpen_ = open;
}

}  // namespace app
