#include "foundation/settings/game_datas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/data/data_manager.h"
#include "platform/core/prefs.h"
#include "platform/core/text.h"
#include "tests/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

using QuavGame::Ultilities::GameDatas;

// One stored key: its name, its default and a value that must survive a restart, as text. `stored`
// reads the key straight from the store with the entry type the key must have (a read with another
// type gives the default), so a key kept under the wrong name or type shows.
struct KeyCase {
    const char* key;
    std::function<std::string()> read;
    std::function<void()> write;
    std::function<std::string()> stored;
    std::string defaultValue;
    std::string written;
};

#define INT_KEY(name, def, sample)                                                                     \
    KeyCase{#name, [] { return engine::text::Int(GameDatas::name()); }, [] { GameDatas::Set##name(sample); }, \
            [] { return engine::text::Int(engine::Prefs::GetInt(#name, -123456)); }, #def, #sample}
#define FLOAT_KEY(name, def, sample)                                                                       \
    KeyCase{#name, [] { return engine::text::Float(GameDatas::name()); }, [] { GameDatas::Set##name(sample); }, \
            [] { return engine::text::Float(engine::Prefs::GetFloat(#name, -123456.0f)); }, #def, #sample}
#define TEXT_KEY(name, def, sample)                                                \
    KeyCase{#name, [] { return GameDatas::name(); }, [] { GameDatas::Set##name(sample); }, \
            [] { return engine::Prefs::GetString(#name, "<absent>"); }, def, sample}

const std::vector<KeyCase>& Keys() {
    static const std::vector<KeyCase> keys{
        TEXT_KEY(Shadow, "false", "true"),
        TEXT_KEY(LastBGMName, "", "BGM_Harbour_Run"),
        TEXT_KEY(CheckQualityFirstTime, "false", "true"),
        FLOAT_KEY(MusicValue, 0, -22.5),
        FLOAT_KEY(SoundValue, 0, -36),
        TEXT_KEY(CurrentVehicle, "2018_Bmw_M5_Vehicle", "Nebula_GT_Vehicle"),
        TEXT_KEY(FirstTimePlaying, "false", "true"),
        INT_KEY(Money, 0, -250),
        INT_KEY(Distance, 0, 5321),
        INT_KEY(Diamond, 0, 17),
        INT_KEY(CurrentLevelJump, 0, 3),
        INT_KEY(CurrentLevelMegaRamp, 0, 2),
        INT_KEY(Nitro, 1, 4),
        FLOAT_KEY(TimeShowPopUp, 60, 45.5),
        INT_KEY(QualitySettingIndex, 0, 2),
        TEXT_KEY(QualityCheckFirstTime, "false", "true"),
        INT_KEY(CurrentLevelHighway, 0, 1),
        FLOAT_KEY(FirstTimeShowPopUp, 10, 12.25),
        TEXT_KEY(HasShowFirstTimePopUp, "false", "true"),
        INT_KEY(CurrentUnlockVehicleCheck, 0, 2),
        TEXT_KEY(FirstTimeToGame, "false", "true"),
        TEXT_KEY(HandTutorial, "false", "true"),
        INT_KEY(NitroPressCount, 0, 9),
        INT_KEY(FreeRoamCount, 0, 6),
        INT_KEY(CurrentLevelHunting, 0, 5),
        TEXT_KEY(Rated, "false", "true"),
        TEXT_KEY(TutorialFirstime, "false", "true"),
        FLOAT_KEY(TutorialTime, 90, 75),
        INT_KEY(CurrentLevelClimb1, 1, 7),
        INT_KEY(CurrentLevelClimb2, 1, 8),
        INT_KEY(TimeBreak, 10, 20),
        INT_KEY(PlayerCount, 0, 11),
        INT_KEY(CurrentLevelMountian, 0, 4),
        // The remote copy is stored as received: "True" is not "true".
        TEXT_KEY(UseInter, "true", "True"),
        TEXT_KEY(UseNative, "true", "false"),
    };
    return keys;
}

class GameDatasTest : public FoundationTest {};

TEST_F(GameDatasTest, EveryKeyOfTheTableIsCoveredHere) {
#define COUNT_KEY(name, form, fallback) +1
    constexpr size_t tableKeys = 0 QUAV_GAME_DATAS_KEYS(COUNT_KEY);
#undef COUNT_KEY
    EXPECT_EQ(Keys().size(), tableKeys);
}

TEST_F(GameDatasTest, FreshInstallReadsEveryDefault) {
    for (const KeyCase& c : Keys()) {
        EXPECT_EQ(c.read(), c.defaultValue) << c.key;
        EXPECT_FALSE(engine::Prefs::HasKey(c.key)) << c.key << ": defaults are written nowhere";
    }
}

TEST_F(GameDatasTest, EverySetIsStoredUnderItsOwnNameAndSurvivesARestart) {
    const std::filesystem::path store = dataDir() / "prefs.db";
    engine::Prefs::Open(store);
    for (const KeyCase& c : Keys()) c.write();
    engine::Prefs::Close();

    engine::Prefs::Open(store);
    for (const KeyCase& c : Keys()) {
        EXPECT_TRUE(engine::Prefs::HasKey(c.key)) << c.key;
        EXPECT_EQ(c.read(), c.written) << c.key;
        EXPECT_EQ(c.stored(), c.written) << c.key << ": stored under its own name with its own type";
    }
    engine::Prefs::UseMemory();
}

TEST_F(GameDatasTest, FlagsAreTheExactTextsTrueAndFalse) {
    GameDatas::SetUseInter("True");
    EXPECT_EQ(engine::Prefs::GetString("UseInter"), "True");
    EXPECT_NE(GameDatas::UseInter(), "true") << "only the text \"true\" switches interstitials on";
    GameDatas::SetFirstTimePlaying("true");
    EXPECT_EQ(engine::Prefs::GetString("FirstTimePlaying"), "true");
}

TEST_F(GameDatasTest, ResetDataBringsEveryDefaultBack) {
    for (const KeyCase& c : Keys()) c.write();
    auto* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    manager->ResetData();
    for (const KeyCase& c : Keys()) EXPECT_EQ(c.read(), c.defaultValue) << c.key;
}

}  // namespace
}  // namespace foundation_test
