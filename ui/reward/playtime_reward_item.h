#pragma once
// One row of the play-time reward panel, the row of the ladder at its position among its siblings:
// waiting, then reached (its claim button shows), then claimed (its marker and "CLAIMED"). The panel
// is rebuilt with the shared canvas; a row claimed before shows as claimed again.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "ui/reward/playtime_reward.h"

class PlaytimeRewardItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> timeText, valueText;
    engine::Ref<engine::GameObject> claimed, claimButton;
    engine::Ref<engine::GameObject> money, diamond, vehicle;
    Reward reward;

    void CheckReward();
    // The claim button: credits the reward through the flow's currency setters (a car is unlocked).
    void Claimed();

protected:
    void Start() override;
    void OnEnable() override;

private:
    int Index() const;
    void ShowClaimed();

    engine::Subscription changed_;
    bool started_ = false;
};
