#pragma once
// What the session log shows of the challenges on the game screen, each line when it changes: the
// invitation and its countdown, a zone's offer and the slow motion around it, the hunting, climb and
// highway clocks (each ten seconds and the last three), the climb's restart offer, the reward panel's
// lines and the money the panel pays.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "ui/canvas/canvas_game.h"

namespace app {

class SessionChallenges : public engine::Behaviour {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // A clock's label: logged when it comes up, at each ten seconds and in its last three.
    void Clock(const char* name, const engine::Ref<engine::Text>& label, std::string& seen) const;
    bool Shown(const std::string& name) const;
    void RewardLines();

    engine::Ref<QuavGame::Ultilities::CanvasGame> hud_;
    float timeScale_ = 1;
    bool inviteUp_ = false, choseUp_ = false, failedClimbUp_ = false, finishUp_ = false, cancelUp_ = false;
    std::string countdown_, huntingClock_, climbClock_, highwayClock_;
    size_t rewardLines_ = 0;
    int moneyAtFinish_ = 0;
};

}  // namespace app
