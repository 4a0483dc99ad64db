#pragma once
// What the session log shows of the challenges on the game screen, each line when it changes: where
// the free-roam challenge zones stand, the invitation and its countdown, a zone's offer and the slow motion around it, the hunting, climb and
// highway clocks (each ten seconds and the last three), the climb's checkpoints and restart offer, and
// where a respawn puts the car.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "gameplay/flow/game_scene_data.h"
#include "ui/canvas/canvas_game.h"

namespace app {

class SessionChallenges : public engine::Behaviour {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // A clock's label: logged when it comes up, at each ten seconds and in its last three.
    void Clock(const char* name, const engine::Ref<engine::Text>& label, std::string& seen) const;
    // The HUD's object at that path is on screen.
    bool Shown(const std::string& path) const;
    // Once for each free-roam scene: where its challenge zones stand, as its minimap shows them.
    void Zones();

    engine::Ref<QuavGame::Ultilities::CanvasGame> hud_;
    // The controller whose zones were logged, by whichever game canvas saw it first.
    static inline engine::Ref<QuavGame::Ultilities::GameSceneData> zonesOf_;
    float timeScale_ = 1;
    bool inviteUp_ = false, choseUp_ = false, failedClimbUp_ = false, cancelUp_ = false, checkPointUp_ = false;
    bool repositioning_ = false;
    std::string countdown_, huntingClock_, climbClock_, highwayClock_;
};

}  // namespace app
