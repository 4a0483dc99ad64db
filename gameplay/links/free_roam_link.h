#pragma once
// The free-roam controller's challenge side as the flow, the HUD and the hunting targets call it: the
// invitation cycle, the challenge zones, the hunting challenge and the climb respawn. The controller
// of "Dock" implements it; a free-roam scene whose controller does not reads as having none of these.
namespace engine {
class GameObject;
}

namespace QuavGame::Ultilities {

class IFreeRoamChallenges {
public:
    virtual ~IFreeRoamChallenges() = default;

    // Closes a shown invitation and restarts the cycle.
    virtual void StopInviteChallenge() = 0;
    virtual void EnterInviteChallenge() = 0;
    virtual void CloseInviteChallenge() = 0;
    // Moves the four challenge zones to new random points.
    virtual void SetRandomGameModePos() = 0;
    // The zone being offered or entered: enter its challenge (not as an invitation), close it, forget it.
    virtual void EnterCurrentChallenge() = 0;
    virtual void CloseCurrentChallenge() = 0;
    virtual void ClearCurrentLevelTrigger() = 0;
    virtual void CloseVehicleUnlockPopup() = 0;
    // Stops the mission auto-exit when one runs.
    virtual void StopExist() = 0;

    // Hunting: the time limit of the hunt about to start; the end of a hunt (won or lost); the flags of
    // a hunt that has just ended, and their reset.
    virtual void SetHuntingTime(float seconds) = 0;
    virtual void EndHuntingMode(bool win) = 0;
    virtual bool HuntingModeEnded() const = 0;
    virtual void ClearHuntingModeEnd() = 0;
    // A hunting target leaving play (hit, or out of its volume).
    virtual void RemovePinatas(engine::GameObject& target) = 0;
    virtual void RemoveCactus(engine::GameObject& target) = 0;

    // Climb: the respawn at the last checkpoint reached.
    virtual void RePostionVehicleToCheckPoint() = 0;
};

}  // namespace QuavGame::Ultilities
