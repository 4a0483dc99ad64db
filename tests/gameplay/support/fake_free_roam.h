#pragma once
// A free-roam controller for the tests, whose challenge side records what it is asked and answers
// the hunt's end flag as the test sets it.
#include <string>
#include <vector>

#include "gameplay/flow/game_scene_data.h"

namespace gameplay_test {

namespace Q = QuavGame::Ultilities;

class FakeFreeRoam : public Q::GameSceneData {
public:
    std::vector<std::string> asked;

    // Only what the flow asks is recorded: the controller's own first frame (its zones placed, its
    // invitation cycle started) is left out.
    void Start() override {}
    float huntingTime = -1;
    bool huntEnded = false;

    void StopInviteChallenge() override { asked.push_back("StopInviteChallenge"); }
    void EnterInviteChallenge() override { asked.push_back("EnterInviteChallenge"); }
    void CloseInviteChallenge() override { asked.push_back("CloseInviteChallenge"); }
    void SetRandomGameModePos() override { asked.push_back("SetRandomGameModePos"); }
    void EnterCurrentChallenge() override { asked.push_back("EnterCurrentChallenge"); }
    void CloseCurrentChallenge() override { asked.push_back("CloseCurrentChallenge"); }
    void ClearCurrentLevelTrigger() override { asked.push_back("ClearCurrentLevelTrigger"); }
    void CloseVehicleUnlockPopup() override { asked.push_back("CloseVehicleUnlockPopup"); }
    void StopExist() override { asked.push_back("StopExist"); }
    void SetHuntingTime(float seconds) override { huntingTime = seconds; }
    void EndHuntingMode(bool win) override { asked.push_back(win ? "EndHuntingMode true" : "EndHuntingMode false"); }
    bool HuntingModeEnded() const override { return huntEnded; }
    void ClearHuntingModeEnd() override { huntEnded = false; }
    void RemovePinatas(engine::GameObject&) override { asked.push_back("RemovePinatas"); }
    void RemoveCactus(engine::GameObject&) override { asked.push_back("RemoveCactus"); }
    void RePostionVehicleToCheckPoint() override { asked.push_back("RePostionVehicleToCheckPoint"); }
};

}  // namespace gameplay_test
