#pragma once
// A challenge zone of free roam. Driving in slows time to a quarter and shows the zone's challenge
// and level; after half a second the choice panel offers it until 2 s after the car has left. The
// zone switches itself (effect, children, minimap mark) with the challenges on and off.
#include "gameplay/types/game_enums.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class MiniMapEntity;
class ParticleSystem;
}  // namespace engine

namespace QuavGame::Ultilities {

class LevelTrigger : public engine::Behaviour {
public:
    static constexpr float kSlowMotion = 0.25f;
    static constexpr float kShowDelay = 0.5f;   // real seconds before the choice panel
    static constexpr float kCloseDelay = 2;     // real seconds the panel stays after the car left

    GAMEMODE gameMode = GAMEMODE::FreeRoam;
    bool isShowingUIEnter = false;
    bool isInTriggerZone = false;
    bool closeByForce = false;
    bool isWatingToShow = false;
    bool hasslowMo = false;
    engine::Ref<engine::ParticleSystem> zoneEffect;
    engine::Ref<engine::MiniMapEntity> miniMapEntity;

    void EnableChallenge(bool show);
    // Starts the zone's challenge; an invitation leaves the zone's own offer alone.
    void EnterChalenge(bool invite);
    // Ends the offer; a car still inside is ignored until it has left.
    void ForceClose();
    void CloseChalenge();
    void SlowMotion();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    static bool IsVehicle(const engine::Collider& other);
    void ShowChoseLevelUI(bool show);
    void ClearOffer();
    engine::Routine IShow();
    engine::Routine IClose();

    engine::Subscription enableChallenge_;
};

}  // namespace QuavGame::Ultilities
