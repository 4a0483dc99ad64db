#include "app/session_challenges.h"

#include <optional>

#include "app/session_log.h"
#include "app/shown_text.h"
#include "foundation/core/enum_names.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/level_trigger.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"

namespace app {

namespace Q = QuavGame::Ultilities;

namespace {

// Seconds of a clock label in the form "m:ss", or none.
std::optional<int> ClockSeconds(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::optional<double> minutes = engine::text::ParseDouble(text.substr(0, colon));
    const std::optional<double> seconds = engine::text::ParseDouble(text.substr(colon + 1));
    if (!minutes || !seconds) return std::nullopt;
    return static_cast<int>(*minutes) * 60 + static_cast<int>(*seconds);
}

}  // namespace

void SessionChallenges::Awake() { hud_ = GetComponent<Q::CanvasGame>(); }

bool SessionChallenges::Shown(const std::string& path) const {
    const engine::Transform* found = transform().Find(path);
    return found && found->gameObject().activeInHierarchy();
}

void SessionChallenges::Clock(const char* name, const engine::Ref<engine::Text>& label, std::string& seen) const {
    const std::string text = ShownText(label);
    if (text == seen) return;
    const bool cameUp = seen.empty();
    seen = text;
    const std::optional<int> left = ClockSeconds(text);
    if (!left) return;
    if (cameUp || *left % 10 == 0 || *left <= 3) SessionLog::Line(std::string(name) + " " + text);
}

void SessionChallenges::Zones() {
    Q::GameSceneData* freeRoam = Q::GameManager::Instance()->gameSceneData.get();
    if (!freeRoam || freeRoam == zonesOf_.get() || freeRoam->allLevelTriggers.empty()) return;
    zonesOf_ = freeRoam;
    std::string line = "challenge zones:";
    for (const auto& zone : freeRoam->allLevelTriggers) {
        if (!zone) continue;
        const engine::Vector3 at = zone->transform().position();
        line.append(" ").append(Base::EnumName(zone->gameMode)).append(" at (");
        line.append(engine::text::Format(at.x, "0")).append(", ").append(engine::text::Format(at.z, "0")).append(")");
    }
    SessionLog::Line(line);
}

void SessionChallenges::LateUpdate() {
    Q::CanvasGame* hud = hud_.get();
    if (!hud) return;
    Zones();
    if (const float scale = engine::Time::timeScale(); scale != timeScale_) {
        timeScale_ = scale;
        SessionLog::Line(scale == 1 ? "time at full speed" : "slow motion x" + engine::text::Float(scale));
    }

    const bool invite = Shown("SafeArea/ChallengeInvite");
    if (invite && !inviteUp_)
        SessionLog::Line("challenge invitation: " + ShownText(hud->inviteChallengeText) + ", " +
                         ShownText(hud->totalLevelInviteChallengeText));
    if (!invite && inviteUp_) SessionLog::Line("challenge invitation closed");
    inviteUp_ = invite;
    // The countdown, in whole seconds as it reads.
    if (const std::string countdown = ShownText(hud->inviteChallengeTextCountdown); countdown != countdown_) {
        countdown_ = countdown;
        if (!countdown.empty()) SessionLog::Line("invitation countdown: " + countdown);
    }

    const bool chose = Shown("SafeArea/EnteringMode/ChoseMode");
    if (chose && !choseUp_) SessionLog::Line("challenge zone offers " + ShownText(hud->enteringText));
    choseUp_ = chose;
    const bool cancelled = Shown("SafeArea/MissionCancle");
    if (cancelled && !cancelUp_) SessionLog::Line(ShownText(hud->textCancle));
    cancelUp_ = cancelled;

    Clock("hunting time", hud->textTimeHuntingMode, huntingClock_);
    Clock("climb time", hud->textTimeClimb, climbClock_);
    Clock("highway time", hud->textTimeHighway, highwayClock_);
    const bool checkPoint = Shown("SafeArea/CheckPointText");
    if (checkPoint && !checkPointUp_) SessionLog::Line("checkpoint reached");
    checkPointUp_ = checkPoint;
    if (const Q::GameSceneData* freeRoam = Q::GameManager::Instance()->gameSceneData.get()) {
        if (repositioning_ && !freeRoam->isRepostioning)
            if (const engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle()) {
                const engine::Vector3 at = car->transform().position();
                SessionLog::Line("car put back at (" + engine::text::Format(at.x, "0.0") + ", " +
                                 engine::text::Format(at.y, "0.0") + ", " + engine::text::Format(at.z, "0.0") + ")");
            }
        repositioning_ = freeRoam->isRepostioning;
    }
    const bool failedClimb = Shown("SafeArea/FailedClimb");
    if (failedClimb && !failedClimbUp_) SessionLog::Line("fell off the climb: restart at the checkpoint offered");
    failedClimbUp_ = failedClimb;
}

}  // namespace app
