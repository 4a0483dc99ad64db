#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/records/game_data.h"
#include "tests/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

using ::testing::ElementsAre;

class RecordsTest : public FoundationTest {};

// A repairing getter replaces an invalid value with its fallback and keeps the fallback.
struct RepairCase {
    const char* member;
    std::function<void(GameConfig&)> storeInvalid;
    std::function<double(GameConfig&)> read;
    double fallback;
};

TEST_F(RecordsTest, TuningGettersRepairInvalidValuesAndWriteTheFallbackBack) {
    const std::vector<RepairCase> cases{
        {"adShowFromLevel", [](GameConfig& c) { c.SetadShowFromLevel(-3); }, [](GameConfig& c) { return c.adShowFromLevel(); }, 0},
        {"reviceCountDown", [](GameConfig& c) { c.SetreviceCountDown(-1); }, [](GameConfig& c) { return c.reviceCountDown(); }, 5},
        {"reviceCountMax", [](GameConfig& c) { c.SetreviceCountMax(-1); }, [](GameConfig& c) { return c.reviceCountMax(); }, 0},
        {"reviceNoThankCountDown", [](GameConfig& c) { c.SetreviceNoThankCountDown(-2); }, [](GameConfig& c) { return c.reviceNoThankCountDown(); }, 2},
    };
    for (const RepairCase& c : cases) {
        GameConfig config;
        c.storeInvalid(config);
        EXPECT_EQ(c.read(config), c.fallback) << c.member;
        EXPECT_EQ(c.read(config), c.fallback) << c.member << " keeps the repaired value";
    }
}

TEST_F(RecordsTest, RewardSettersIgnoreValuesOfZeroOrLess) {
    GameConfig config;
    config.SetrewardByAd(250);
    EXPECT_EQ(config.rewardByAd(), 250);
    EXPECT_EQ(config.rewardLevel(), 50);
    for (int ignored : {0, -5}) {
        config.SetrewardByAd(ignored);
        config.SetrewardLevel(ignored);
        config.SetrewardLevelScale(static_cast<float>(ignored));
    }
    EXPECT_EQ(config.rewardByAd(), 250);
    EXPECT_EQ(config.rewardLevel(), 50);
    EXPECT_FLOAT_EQ(config.rewardLevelScale(), 0.05f);
}

TEST_F(RecordsTest, FlagAndVersionSettersReportOnlyChanges) {
    InitialiseAnalytics();
    UserData user;
    int vipEvents = 0;
    int removedAdsEvents = 0;
    auto vip = Base::UserDataBase::OnVIPChanged.Scoped([&](bool) { ++vipEvents; });
    auto ads = Base::UserDataBase::OnRemovedAdsChanged.Scoped([&](bool) { ++removedAdsEvents; });
    const size_t sent = UserPropertyCount();

    user.SetisVIP(true);
    user.SetisVIP(true);
    user.SetisRemovedAds(true);
    user.SetisNew(false);
    user.SetisNew(true);
    user.SetversionCurrent(120);
    user.SetversionInstall(0);

    EXPECT_THAT(UserProperties(sent),
                ElementsAre("is_vip=True", "is_removed_ads=True", "is_new=True", "version_current=120"));
    EXPECT_EQ(vipEvents, 1);
    EXPECT_EQ(removedAdsEvents, 1);
}

TEST_F(RecordsTest, CurrencySettersCountEarnAndSpendAndRaiseTheSizeOfTheChange) {
    InitialiseAnalytics();
    UserData user;
    std::vector<std::pair<int, int>> changes;
    auto subscription = Base::UserDataBase::OnHardCurrencyChanged.Scoped([&](int d, int v) { changes.emplace_back(d, v); });
    user.SettotalHardCurrency(10);
    const size_t sent = UserPropertyCount();

    user.SettotalHardCurrency(25);
    user.SettotalHardCurrency(25);
    user.SettotalHardCurrency(10);

    EXPECT_EQ(user.totalHardEarn(), 25);
    EXPECT_EQ(user.totalHardSpend(), 15);
    EXPECT_THAT(UserProperties(sent), ElementsAre("hard_currency_earn=25", "hard_currency=25",
                                                     "hard_currency_spend=15", "hard_currency=10"));
    EXPECT_THAT(changes, ElementsAre(std::pair{10, 10}, std::pair{15, 25}, std::pair{15, 10}));
}

TEST_F(RecordsTest, CountersIgnoreZeroAndUnchangedValuesAndAdsReportTheirTotal) {
    InitialiseAnalytics();
    UserData user;
    user.SetadInterstitial(4);
    user.SetadRewarded(2);
    user.Setsession(3);
    const size_t sent = UserPropertyCount();

    user.Setsession(3);
    user.Setsession(0);
    user.SettotalTimePlay(-1);
    user.SetadRewarded(3);
    user.SetadBanner(1);
    user.SettotalPlay(int64_t{5'000'000'000});

    EXPECT_THAT(UserProperties(sent), ElementsAre("ad_rewarded=3", "ad_total=7", "ad_banner=1",
                                                     "total_play=5000000000"));
    EXPECT_EQ(user.adTotal(), 7);
    EXPECT_EQ(user.session(), 3);
}

TEST_F(RecordsTest, UserPropertiesAreDroppedWithAWarningWithoutAnAnalyticsFront) {
    UserData user;
    engine::LogCapture capture;
    user.SetisVIP(true);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Firebase NULL"));
    EXPECT_TRUE(user.isVIP()) << "the setter goes on";
}

TEST_F(RecordsTest, AbTestingDrawsOneGroupWithTheSeededSourceAndKeepsIt) {
    InitialiseAnalytics();
    std::map<std::string, int> drawn;
    for (int i = 0; i < 300; ++i) drawn[UserData().abTesting()]++;
    EXPECT_EQ(drawn.size(), 3u);
    for (const auto& [group, count] : drawn) {
        EXPECT_TRUE(group == "A" || group == "B" || group == "C") << group;
        EXPECT_GT(count, 60) << group << " is drawn with equal chance";
    }

    engine::Random::SetGlobalSeed(99);
    UserData first;
    const std::string group = first.abTesting();
    engine::Random::SetGlobalSeed(99);
    EXPECT_EQ(UserData().abTesting(), group) << "the same seed draws the same group";

    const size_t sent = UserPropertyCount();
    EXPECT_EQ(first.abTesting(), group);
    first.SetabTesting("Z");
    EXPECT_EQ(first.abTesting(), group) << "a set group never changes";
    EXPECT_TRUE(UserProperties(sent).empty());

    UserData fresh;
    fresh.SetabTesting("");
    fresh.SetabTesting("B");
    EXPECT_EQ(fresh.abTesting(), "B");
    EXPECT_THAT(UserProperties(sent), ElementsAre("ab_testing=B"));
}

TEST_F(RecordsTest, UserDataPointsAndStreaks) {
    UserData user;
    EXPECT_FLOAT_EQ(user.levelPoint(), 0.5f);
    user.SetlevelPoint(-2);
    EXPECT_EQ(user.levelPoint(), 0);
    user.SetwinPoint(0);
    EXPECT_FLOAT_EQ(user.winPoint(), 0.1f);
    user.SetlosePoint(0.5f);
    EXPECT_FLOAT_EQ(user.losePoint(), -1);

    user.SetloseStreak(2);
    user.SetwinStreak(3);
    EXPECT_EQ(user.loseStreak(), 0);
    user.SetloseStreak(0);
    EXPECT_EQ(user.winStreak(), 3) << "a streak of 0 leaves the other one";

    user.SetlevelPoint(0.5f);
    engine::LogCapture capture;
    user.SetLevelPoint();
    EXPECT_FLOAT_EQ(user.levelPoint(), 0.8f);
    EXPECT_TRUE(capture.Contains("Set Level Point: winStreak: 3 loseStreak: 0 levelPoint: 0.8"));

    user.SetloseStreak(5);
    user.SetLevelPoint();
    EXPECT_EQ(user.levelPoint(), 0) << "a result of 0 or less is stored as 0";
}

TEST_F(RecordsTest, LevelDataCapsItsLevelAndLevelsUpWithEnoughProgress) {
    Base::LevelData level;
    level.Setlevel(12);
    EXPECT_EQ(level.level(), 10);
    level.processStep = 100;
    EXPECT_FLOAT_EQ(level.processComplete(), 1000 + 1000);
    level.Setprocess(2500);
    EXPECT_TRUE(level.isLevelUp());
    level.LevelUp();
    EXPECT_EQ(level.level(), 10) << "11 is stored and still reads 10";
    EXPECT_FLOAT_EQ(level.process(), 500);
    level.LevelUp();
    EXPECT_FLOAT_EQ(level.process(), 500) << "without enough progress nothing changes";

    EXPECT_FLOAT_EQ(UserData().levelData.processScale, 2) << "the player record's level curve";
    EXPECT_FALSE(level.isLevelMax());
}

TEST_F(RecordsTest, LevelDataWithoutAProgressTargetNeverLevelsUp) {
    Base::LevelData level;
    level.processBase = 0;
    level.Setprocess(5);
    EXPECT_EQ(level.currentProcessPercent(), 0);
    level.LevelUp();
    EXPECT_EQ(level.level(), 1);
}

TEST_F(RecordsTest, ClonesShareTheTemplatesRecords) {
    GameData data;
    EXPECT_EQ(data.userData->name, "YOU");
    auto a = data.Clone();
    auto b = data.Clone();
    a->userData->totalWin = 3;
    EXPECT_EQ(b->userData->totalWin, 3);
    EXPECT_EQ(data.userData->totalWin, 3);
    EXPECT_EQ(a->gameConfig, data.gameConfig);
}

}  // namespace
}  // namespace foundation_test
