// The home screen's free diamonds: a rewarded video asked for with its placement, and ten diamonds
// paid 2.25 s after a watched one only.
#include <gtest/gtest.h>

#include "tests/content/garage/garage_world.h"

namespace content_test {
namespace {

using Base::Ads::AdEvent;
using FreeDiamonds = GarageWorld;

TEST_F(FreeDiamonds, OnlyAWatchedVideoPaysTenDiamondsAFewMomentsLater) {
    Q::GameDatas::SetDiamond(5);
    for (AdEvent answer : {AdEvent::ShowNotAvailable, AdEvent::Close, AdEvent::ShowFailed}) {
        Q::HomeCommands::AdsDiamond();
        ASSERT_EQ(ads->requests.size(), 1u);
        EXPECT_EQ(ads->requests[0].placement, "ad_videoreward_freediamond");
        ads->Answer(answer);
    }
    Settle(3);
    EXPECT_EQ(Q::GameDatas::Diamond(), 5);

    Q::HomeCommands::AdsDiamond();
    ads->Answer(AdEvent::ShowSuccess);
    Settle(2);
    EXPECT_EQ(Q::GameDatas::Diamond(), 5) << "the burst flies first";
    Settle(0.5f);
    EXPECT_EQ(Q::GameDatas::Diamond(), 15);
}

}  // namespace
}  // namespace content_test
