#pragma once
// The finish screen's reward panel. Opening it logs the level win, adds the mode's own result line to
// the queued lines, advances the mode's level counter and shows up to three queued lines one after
// another with their money; closing it slides them out, pays the money shown (once per opening) and
// goes back to free roam unless the player restarts.
#include <vector>

#include "gameplay/links/level_reward_link.h"
#include "platform/core/assets.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class GameObject;
class Transform;
class UIParticleBurst;
}  // namespace engine

namespace QuavGame::Ultilities {

class LevelReward : public engine::Behaviour, public ILevelReward {
public:
    static constexpr int kMaxLines = 3;
    static constexpr float kSlide = 0.25f;
    static constexpr float kLandScale = 1.15f;

    // One line: child 0 the name, child 1 the money, last child the mark shown once it lands.
    engine::Prefab itemRewardTemplate;
    std::vector<engine::Ref<engine::Transform>> itemPos;
    engine::Ref<engine::UIParticleBurst> finishParticle;
    std::vector<engine::Ref<engine::GameObject>> rewarItems;
    int currentCount = 0;

    engine::Routine IClose(bool restart, bool quit) override;
    void ShowReward();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IShowReward();
    // The next queued line, in its slot and paid into the level's total; null when none could be made.
    engine::GameObject* ShowLine();
    // Back in free roam: after a hunt the HUD comes back, from a level scene the free-roam scene loads.
    static void ToFreeRoam();

    engine::RoutineHandle showing_;
    // The money of this opening is still to be paid.
    bool unpaid_ = false;
};

}  // namespace QuavGame::Ultilities
