#pragma once
// One checkpoint of a climb track; the checkpoints of a track are the children of one group, in
// order. The first one starts the climb (its intro the first time, the clock again after that); each
// one reached becomes the respawn point, hides itself and brings up the next.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace engine {
class GameObject;
class MiniMapEntity;
class TextMesh;
}  // namespace engine

namespace QuavGame::Ultilities {

class CheckPoint : public engine::Behaviour {
public:
    static constexpr float kFullTime = 300;      // seconds, for levels 1 and below
    static constexpr float kTimePerLevel = 15;   // less for each level from 2 on
    static constexpr float kLeastTime = 15;

    bool hasIntro = false;
    engine::Ref<engine::MiniMapEntity> miniMapEntity;
    // The climb's timeline object, switched on when the climb starts.
    engine::Ref<engine::GameObject> climb;
    // Which of the two climb tracks this checkpoint belongs to.
    bool isClimb1 = false;
    engine::Ref<engine::TextMesh> text3DLevel, text3DTime;
    // The climb's time limit, seconds.
    float time = kFullTime;
    engine::Ref<engine::GameObject> spawnPoint;

    // The time limit of a track at a level (counted from 1).
    static float TimeForLevel(int level);
    void EnableCheckPoint(bool show);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    int Level() const;
    void StartClimb();

    engine::Subscription enableChallenge_;
};

// Marks a group of checkpoints: one climb track.
class CheckPoints : public engine::Behaviour {};

}  // namespace QuavGame::Ultilities
