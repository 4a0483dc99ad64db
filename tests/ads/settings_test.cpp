// The ads settings: the derived network flag, the editor's network switch, the unit-id lists and the
// settings table.
#include <fstream>

#include "ads/settings/ads_settings_table.h"
#include "platform/core/data_table.h"
#include "platform/core/log.h"
#include "tests/ads/support/ads_world.h"

namespace ads_test {
namespace {

// Exercises AdsSettings and its loader on their own, with no ads manager. The network flag is
// derived from adsNetWork and cached in _flagsNetWork, while SetflagsNetWork works the other way
// and rewrites the list from a flag. Each test gets fresh settings, installed as the static
// instance.
class Settings : public testing_support::TestWorld {
protected:
    Settings() {
        shared = std::make_shared<AdsSettings>();
        AdsSettings::instance = shared;
    }
    std::shared_ptr<AdsSettings> shared;
};

TEST_F(Settings, TheNetworkFlagIsDerivedFromTheListAndCachedOnceSupported) {
    using M = AdMediation;
    struct Case {
        std::vector<M> list;
        int flag;
    };
    // The flag adds 4 for ADMOB, 1 for IRON and 2 for MAX, but is 0 without ADMOB. With all three
    // listed IRON wins over MAX, giving 5 and not 7.
    const Case cases[] = {{{M::IRON}, 0}, {{M::MAX}, 0}, {{}, 0}, {{M::ADMOB}, 4},
                          {{M::IRON, M::ADMOB}, 5}, {{M::ADMOB, M::MAX}, 6}, {{M::IRON, M::MAX, M::ADMOB}, 5}};
    for (const Case& c : cases) {
        // Clears the cache, or the first supported row's 4 would be returned for every later row.
        shared->_flagsNetWork = M::NONE;
        shared->adsNetWork = c.list;
        EXPECT_EQ(static_cast<int>(shared->flagsNetWork()), c.flag);
    }
    shared->_flagsNetWork = M::NONE;
    shared->adsNetWork = {M::IRON};
    // NONE is not kept as a cached result, so the next call derives the flag again from the
    // changed list.
    EXPECT_EQ(shared->flagsNetWork(), M::NONE);
    shared->adsNetWork = {M::IRON, M::ADMOB};
    EXPECT_EQ(static_cast<int>(shared->flagsNetWork()), 5);
    shared->adsNetWork = {M::ADMOB};
    EXPECT_EQ(static_cast<int>(shared->flagsNetWork()), 5);  // cached
}

TEST_F(Settings, TheNetworkSwitchRewritesTheListAndRefusesUnsupportedValues) {
    std::vector<std::string> lines;
    auto previous = engine::Log::SetSink([&lines](const engine::LogLine& line) { lines.push_back(line.text); });
    shared->SetflagsNetWork(static_cast<AdMediation>(6));
    EXPECT_EQ(shared->adsNetWork, (std::vector<AdMediation>{AdMediation::MAX, AdMediation::ADMOB}));
    // 3 is IRON plus MAX without ADMOB. Refusing it empties both the flag and the list; the
    // earlier MAX + ADMOB choice does not survive.
    shared->SetflagsNetWork(static_cast<AdMediation>(3));
    // The sink writes into a local vector, so it must be replaced before the test returns.
    engine::Log::SetSink(previous);
    EXPECT_EQ(shared->_flagsNetWork, AdMediation::NONE);
    EXPECT_TRUE(shared->adsNetWork.empty());
    EXPECT_EQ(lines, (std::vector<std::string>{"Use Mediation: MAX + ADMOB", "NOT SUPPORT"}));
}

TEST_F(Settings, AnEmptyUnitListHasNoFirstId) {
    AdUnitId ids;
    EXPECT_FALSE(ids.interId());
    ids.interIds = {"a", "b"};
    EXPECT_EQ(ids.interId(), "a");
}

TEST_F(Settings, TheShippedTableLoadsAndABadNetworkNameStopsStartUp) {
    const auto loaded = LoadAdsSettings(testing_support::ContentFolder() / "data" / "ads.json");
    EXPECT_EQ(loaded->adsNetWork.front(), AdMediation::ADMOB);
    EXPECT_FALSE(loaded->ADMOB_Android.interIds.empty());
    EXPECT_TRUE(loaded->AppsFlyerDevKey.empty());  // a setting of the device, never in the repository

    const auto bad = dataDir() / "ads.json";
    std::ofstream(bad) << R"({"adsNetWork": ["ADMOB", "UNITY"]})";
    try {
        LoadAdsSettings(bad);
        FAIL() << "a bad network name was accepted";
    } catch (const engine::TableError& e) {
        // The index counts from zero: ADMOB is entry 0 and the unknown UNITY entry 1.
        EXPECT_EQ(e.entry(), "adsNetWork[1]");
    }
}

}  // namespace
}  // namespace ads_test
