// The play-time reward ladder on the real content: rewards become claimable after their time of
// play counted from the start, the countdown aims at the next one, claims credit the balances through
// the flow (so the texts follow) and stay claimed when the shared canvas is made again, and a car
// reward unlocks its car.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "tests/content/garage/garage_world.h"
#include "ui/canvas/canvas_multi_scene.h"
#include "ui/reward/playtime_reward.h"
#include "ui/reward/playtime_reward_item.h"

namespace content_test {
namespace {

using PlaytimeRewards = GarageWorld;

PlaytimeReward* Ladder() { return engine::FindObjectOfType<PlaytimeReward>(); }

// The panel's row of a rung, on the shared canvas of the moment.
PlaytimeRewardItem* Row(int index) {
    Q::CanvasMultiScene* shared = Q::UIRoot()->canvasMultiScene.get();
    engine::Transform* row = shared ? shared->transform().Find("SafeArea/PlaytimeReward/Rows/RewardRow" +
                                                              std::to_string(index + 1))
                                    : nullptr;
    return row ? row->gameObject().GetComponent<PlaytimeRewardItem>() : nullptr;
}

TEST_F(PlaytimeRewards, TheCountdownShowsMinutesPastTheHour) {
    EXPECT_EQ(PlaytimeReward::CountdownText(75.9f), "NEXT REWARD AFTER : 1m 15s");
    EXPECT_EQ(PlaytimeReward::CountdownText(3725), "NEXT REWARD AFTER : 62m 5s");
    EXPECT_EQ(PlaytimeReward::CountdownText(-0.4f), "NEXT REWARD AFTER : 0m 0s");
}

TEST_F(PlaytimeRewards, ARungIsReachedAfterItsTimeAndAClaimStaysAcrossARebuiltCanvas) {
    PlaytimeReward* ladder = Ladder();
    ASSERT_TRUE(ladder);
    ASSERT_EQ(ladder->Claimed.size(), ladder->rewards.size()) << "one unclaimed entry per rung";
    Q::HomeCommands::ShowPlayTimeReward(true);
    ASSERT_TRUE(RunUntil([ladder] { return ladder->currentTimePlay >= 59; }, 60));
    EXPECT_EQ(ladder->currentRewardIndex, 0);
    ASSERT_TRUE(RunUntil([ladder] { return ladder->currentRewardIndex == 1; }, 2));
    Settle(10);
    PlaytimeRewardItem* first = Row(0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->claimButton->activeSelf());
    EXPECT_FALSE(Row(1)->claimButton->activeSelf());
    // The countdown aims at the second rung, counted from the start.
    const int left = static_cast<int>(ladder->rewards[1].timeReward - ladder->currentTimePlay);
    EXPECT_EQ(Q::UIRoot()->canvasMultiScene->nextRewardAfterText->text(),
              "NEXT REWARD AFTER : " + std::to_string(left / 60) + "m " + std::to_string(left % 60) + "s");

    const int money = Q::GameDatas::Money();
    first->Claimed();
    EXPECT_EQ(Q::GameDatas::Money(), money + ladder->rewards[0].money);
    EXPECT_EQ(Home()->moneyText->text(), std::to_string(money + ladder->rewards[0].money)) << "the text follows";
    first->Claimed();
    EXPECT_EQ(Q::GameDatas::Money(), money + ladder->rewards[0].money) << "claimed once";

    Q::UIRoot()->LoadMultiSceneCanvas();
    Settle(0.5f);
    Q::HomeCommands::ShowPlayTimeReward(true);
    Settle(0.5f);
    PlaytimeRewardItem* again = Row(0);
    ASSERT_TRUE(again);
    ASSERT_NE(again, first);
    EXPECT_TRUE(again->claimed->activeSelf());
    EXPECT_FALSE(again->claimButton->activeSelf());
    EXPECT_EQ(again->timeText->text(), "CLAIMED");
}

TEST_F(PlaytimeRewards, ACarRewardUnlocksItsCar) {
    PlaytimeReward* ladder = Ladder();
    const int last = static_cast<int>(ladder->rewards.size()) - 1;
    ASSERT_EQ(ladder->rewards[static_cast<size_t>(last)].rewardType, REWARDTYPE::Vehicle);
    const std::string car = ladder->rewards[static_cast<size_t>(last)].vehicle;
    ladder->currentTimePlay = ladder->rewards[static_cast<size_t>(last)].timeReward - 0.5f;
    ladder->currentRewardIndex = last;
    Settle(1);
    ASSERT_EQ(ladder->currentRewardIndex, last + 1);
    Q::HomeCommands::ShowPlayTimeReward(true);
    Settle(0.5f);
    const std::string before = Q::UIRoot()->canvasMultiScene->nextRewardAfterText->text();
    Row(last)->Claimed();
    EXPECT_EQ(engine::Prefs::GetString(car + "Unlock"), "true");
    Settle(2);
    EXPECT_EQ(Q::UIRoot()->canvasMultiScene->nextRewardAfterText->text(), before) << "the count is over";
}

}  // namespace
}  // namespace content_test
