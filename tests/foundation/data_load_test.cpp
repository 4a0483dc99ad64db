/*
 * Exercises DataManager's shared record pointers: how a load fills them from the template or from
 * a stored file, and what later reads or relinks them. Most tests prepare the data file or the
 * template, create a manager and step one frame, because the manager loads on its first frame and
 * takes in only what is there by then. The results are read back through static pointers, so a
 * manager has to be destroyed before another case can start unloaded. The version checks and the
 * ad reward change the loaded records in place and call the static functions again. The last tests
 * use Base::FileData directly in the same data folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/data/data_manager.h"
#include "foundation/data/file_data.h"
#include "foundation/data/game_data_codec.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/formats/nrbf_builder.h"
#include "platform/formats/nrbf_writer.h"
#include "tests/foundation/foundation_fixture.h"
#include "tests/foundation/loading_managers.h"

namespace foundation_test {
namespace {

using ::testing::ElementsAre;
namespace nrbf = engine::nrbf;

// Runs routines the way the splash does.
class Runner : public engine::Behaviour {};

// Gives the tests the path of the data file, writers for raw bytes and for graphs, a sample record
// and a one-call load. A file has to be written before LoadFromContent, which steps the frame that
// reads it.
class DataLoadTest : public FoundationTest {
protected:
    // The name follows the application identifier, so writing, loading and checking must all
    // happen under the same identifier.
    std::filesystem::path DataFile() const { return dataDir() / (engine::Application::identifier() + ".gd"); }

    // ASSERT_TRUE leaves only this helper. A failed write marks the test as failed, but the
    // calling test still runs on.
    void WriteDataFile(const std::vector<uint8_t>& bytes) const {
        ASSERT_TRUE(engine::WriteFileAtomic(DataFile(), bytes));
    }
    // Serialises first and hands the bytes to the other overload, so a graph that cannot be
    // written reports its message and leaves the disk untouched.
    void WriteDataFile(const nrbf::Graph& graph) const {
        engine::Result<std::vector<uint8_t>, nrbf::Error> bytes = nrbf::Write(graph);
        ASSERT_TRUE(bytes) << bytes.error().message;
        WriteDataFile(*bytes);
    }
    // A stored player record that differs from the template where it matters.
    static GameData StoredRecord() {
        // versionCurrent is 110: not zero, so the player is no longer new, and below the manager's
        // 120, so a load has to raise it. The level process of 250.5 is exact in a float and
        // survives the round trip unchanged.
        GameData stored;
        stored.gameConfig->bundleVersion = 118;
        stored.gameConfig->forceVersion = "1.3.0";
        stored.gameConfig->SetrewardByAd(700);
        stored.gameConfig->SetreviceType(Base::CurrencyType::Hard);
        stored.userData->name = "Driver";
        stored.userData->SetversionCurrent(110);
        stored.userData->SetadRewarded(12);
        stored.userData->levelData.Setlevel(4);
        stored.userData->levelData.Setprocess(250.5f);
        return stored;
    }
    // Builds the Loading scene's managers and runs the manager's own load on its first frame.
    LoadingManagers LoadFromContent() {
        // The managers exist after this line but nothing is loaded yet; the frame below triggers
        // the load.
        LoadingManagers managers = BuildLoadingManagers(ContentData());
        Frames(1);
        return managers;
    }
};

TEST_F(DataLoadTest, FirstStartWithoutAFileTakesTheTemplateAndTheFirstRunPath) {
    InitialiseAnalytics();
    engine::LogCapture capture;
    // Taken before the load, so that only the properties reported by the load itself are compared
    // further down.
    const size_t sent = UserPropertyCount();
    LoadingManagers managers = LoadFromContent();

    ASSERT_TRUE(DataManager::IsLoaded);
    EXPECT_EQ(DataManager::BundleVersion(), 120);
    // Compares the pointers, not the contents: without a file the static pointer shares the record
    // that the manager's template owns.
    EXPECT_EQ(DataManager::GameConfig, managers.data->gameData->gameConfig) << "the template's own records";
    EXPECT_TRUE(DataManager::UserData->isFirstTime);
    EXPECT_TRUE(DataManager::UserData->isNew());
    EXPECT_EQ(DataManager::UserData->versionCurrent(), 120);
    EXPECT_EQ(DataManager::UserData->name, "YOU");
    // ElementsAre also fixes the order: is_new is reported before version_current.
    EXPECT_THAT(UserProperties(sent), ElementsAre("is_new=True", "version_current=120"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Exception), 0u);
}

TEST_F(DataLoadTest, AValidDataFileReplacesTheTemplateRecords) {
    WriteDataFile(Base::BinaryCodec<GameData>::ToGraph(StoredRecord()));
    LoadFromContent();

    ASSERT_TRUE(DataManager::IsLoaded);
    // The file's 118 stays in the tuning record, while the player's versionCurrent goes from 110
    // to 120 below. The two versions have different sources: the record on disk and the manager's
    // own bundleVersion.
    EXPECT_EQ(DataManager::GameConfig->bundleVersion, 118);
    EXPECT_EQ(DataManager::GameConfig->forceVersion, "1.3.0");
    EXPECT_EQ(DataManager::GameConfig->rewardByAd(), 700);
    EXPECT_EQ(DataManager::GameConfig->reviceType(), Base::CurrencyType::Hard);
    EXPECT_EQ(DataManager::UserData->name, "Driver");
    EXPECT_EQ(DataManager::UserData->adRewarded(), 12);
    EXPECT_EQ(DataManager::UserData->levelData.level(), 4);
    EXPECT_FLOAT_EQ(DataManager::UserData->levelData.process(), 250.5f);
    EXPECT_FALSE(DataManager::UserData->isFirstTime);
    EXPECT_FALSE(DataManager::UserData->isNew());
    EXPECT_EQ(DataManager::UserData->versionCurrent(), 120);
    // The static player pointer and the one inside GameData must be the same object, or changes
    // made through one would not show in the other.
    EXPECT_EQ(DataManager::GameData->userData, DataManager::UserData);
}

TEST_F(DataLoadTest, TheDataFileHoldsTheRecordsUnderTheirFieldNames) {
    // Works on the graph in memory, without a file or a manager, so a failure here points at the
    // codec and not at the load.
    const nrbf::Graph graph = Base::BinaryCodec<GameData>::ToGraph(StoredRecord());
    const nrbf::ClassObject& root = *graph.Root()->AsClass();
    EXPECT_EQ(root.Name(), "GameData");
    EXPECT_EQ(root.Library(), Base::kGameLibrary);
    const nrbf::ClassObject& config = *root.Member("gameConfig")->AsObject()->AsClass();
    EXPECT_EQ(config.Name(), "GameConfig");
    EXPECT_EQ(*config.Member("bundleVersion")->AsPrimitive(), nrbf::Primitive(int32_t{118}));
    EXPECT_EQ(*config.Member("forceVersion")->AsObject()->AsString(), "1.3.0");
    // The enum is stored as an object of its own, marked as a value type, and not as a bare
    // number.
    const nrbf::ClassObject& revive = *config.Member("reviceType")->AsObject()->AsClass();
    EXPECT_TRUE(revive.value_type);
    EXPECT_EQ(revive.Name(), "CurrencyType");
    const nrbf::ClassObject& user = *root.Member("userData")->AsObject()->AsClass();
    // The expected primitives are built with explicit widths: 64 bits for this counter, 32 bits
    // for bundleVersion above. Changing the width of a field changes what the file holds.
    EXPECT_EQ(*user.Member("adRewarded")->AsPrimitive(), nrbf::Primitive(int64_t{12}));
    EXPECT_EQ(user.Member("levelData")->AsObject()->AsClass()->Name(), "LevelData");
}

TEST_F(DataLoadTest, AFileThatIsNotAValidGameDataIsLoggedAndTheTemplateIsUsed) {
    nrbf::GraphBuilder other;
    // A well-formed graph from the right library whose root class is the wrong one, so only the
    // check of the class name can turn it down.
    nrbf::Graph otherType =
        other.Finish(other.Class("PlayerSave", std::string(Base::kGameLibrary)).Add("coins", int32_t{5}).Instance());
    nrbf::GraphBuilder foreign;
    // The reverse case: the class name is right and the library is not, so a check of the name
    // alone would let it through.
    nrbf::Graph foreignLibrary =
        foreign.Finish(foreign.Class("GameData", "Other.Library").Add("gameConfig", nrbf::TypeSpec::AnyObject(), {}).Instance());
    // A GameData whose tuning record holds a text where the bundle version belongs.
    nrbf::Graph wrongMember = Base::BinaryCodec<GameData>::ToGraph(StoredRecord());
    // Index 0 is used twice: gameConfig is the first member of GameData, and bundleVersion the
    // first of GameConfig. Reordering either record would make this patch hit another member, and
    // the expected "bundleVersion" would no longer be logged.
    nrbf::ClassObject& config =
        *wrongMember.Root()->AsClass()->values[0].AsObject()->AsClass();
    // The layout is held through a shared pointer, so a copy is edited and put back; other holders
    // of the old layout are not affected. Type and value are changed together so that the graph
    // agrees with itself and can still be written.
    auto layout = std::make_shared<nrbf::ClassLayout>(*config.layout);
    layout->member_types[0] = nrbf::TypeSpec::String();
    config.layout = layout;
    // The text reads like a number on purpose: it has to be refused by its type and not converted.
    config.values[0] = nrbf::Value(wrongMember.AddString("120"));

    struct Case {
        const char* what;
        std::function<void()> write;
        // Part of the exception line that names the culprit, such as the foreign class, the
        // library or the member.
        const char* logged;
    };
    const std::vector<Case> cases{
        {"corrupt bytes", [&] { WriteDataFile(std::vector<uint8_t>{0x00, 0x01, 0x02, 0xFF, 0x13}); }, ""},
        {"a graph of another type", [&] { WriteDataFile(otherType); }, "PlayerSave"},
        {"a class of another library", [&] { WriteDataFile(foreignLibrary); }, "Other.Library"},
        {"a member of the wrong type", [&] { WriteDataFile(wrongMember); }, "bundleVersion"},
    };
    // Each round writes over the same data file, then loads it with a fresh manager that starts
    // from a fresh template.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.write();
        {
            // Opened after the write and closed with the block, so the count of one exception
            // covers this load alone.
            engine::LogCapture capture;
            auto* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
            manager->bundleVersion = 120;
            Frames(1);
            ASSERT_TRUE(DataManager::IsLoaded);
            EXPECT_EQ(DataManager::GameConfig, manager->gameData->gameConfig);
            EXPECT_TRUE(DataManager::UserData->isFirstTime);
            EXPECT_EQ(capture.Count(engine::LogLevel::Exception), 1u);
            EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, c.logged));
            // The manager goes at once, not at the end of a frame, because the check after the
            // block runs without stepping the world.
            engine::DestroyImmediate(&manager->gameObject());
        }
        EXPECT_FALSE(DataManager::IsLoaded) << "the records go with their manager";
    }
}

TEST_F(DataLoadTest, VersionBookkeeping) {
    struct Case {
        // The player's versionCurrent before the load. Zero means the game never ran and counts as
        // new, 110 is an update from an older build, and 120 is the running build, for which
        // nothing is reported.
        int templateVersion;
        bool isNew;
        // True in all three rows: it depends on the missing data file and not on the version.
        bool isFirstTime;
        std::vector<std::string> reported;
    };
    const std::vector<Case> cases{
        {0, true, true, {"is_new=True", "version_current=120"}},
        {110, false, true, {"version_current=120"}},
        {120, false, true, {}},
    };
    InitialiseAnalytics();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateVersion);
        auto* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        manager->bundleVersion = 120;
        // Set between creating the manager and its first frame, the only time when a change to the
        // template still reaches the load.
        manager->gameData->userData->SetversionCurrent(c.templateVersion);
        manager->gameData->userData->SetversionInstall(100);
        const size_t sent = UserPropertyCount();
        Frames(1);
        EXPECT_EQ(DataManager::UserData->isNew(), c.isNew);
        EXPECT_EQ(DataManager::UserData->isFirstTime, c.isFirstTime);
        EXPECT_EQ(DataManager::UserData->versionCurrent(), 120);
        EXPECT_EQ(DataManager::UserData->versionInstall(), 100) << "never touched";
        EXPECT_EQ(UserProperties(sent), c.reported);
        engine::DestroyImmediate(&manager->gameObject());
    }
}

TEST_F(DataLoadTest, TwoLoadPassesRaiseTheEventsTwiceAndBuildTheRecordsOnce) {
    LoadingManagers managers = BuildLoadingManagers(ContentData());
    // Both counters are declared before the subscriptions that capture them by reference, so they
    // outlive them.
    int loaded = 0;
    int completed = 0;
    auto onLoaded = DataManager::OnLoaded.Scoped([&] { ++loaded; });
    auto onCompleted = managers.data->onLoadCompleted.Scoped([&] { ++completed; });
    Frames(1);
    // A second owner of the records, kept so that the check at the end can tell the same object
    // from an equal new one.
    const auto firstRecords = DataManager::GameData;
    ASSERT_TRUE(firstRecords);

    // The splash runs the load again through DOLoad.
    auto* splash = engine::GameObject::Create("Splash")->AddComponent<Runner>();
    // The routine runs up to its first wait inside StartCoroutine. The counters therefore go from
    // 1 to 2 here, before another frame is stepped.
    engine::RoutineHandle second = splash->StartCoroutine(DataManager::DOLoad());
    EXPECT_EQ(loaded, 2) << "the second pass raises the events at once";
    EXPECT_EQ(completed, 2);
    Frames(1);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(DataManager::GameData, firstRecords);
}

TEST_F(DataLoadTest, DOLoadWithoutAManagerEndsAtOnce) {
    auto* runner = engine::GameObject::Create("Splash")->AddComponent<Runner>();
    // The handle is already finished although no frame was stepped, so a splash that waits for
    // this routine is not held up when there is no manager.
    engine::RoutineHandle load = runner->StartCoroutine(DataManager::DOLoad());
    EXPECT_FALSE(load.IsRunning());
    EXPECT_FALSE(DataManager::IsLoaded);
    EXPECT_FALSE(DataManager::GameConfig);
}

TEST_F(DataLoadTest, SaveOnlyRelinksTheRecordsAndNeedsALoadedManager) {
    engine::LogCapture capture;
    // Save has two guards that log different lines: first no manager at all, then a manager that
    // has not loaded.
    DataManager::Save();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "DataManager NULL"));

    auto* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    // Keeps the frame below from loading, which leaves a live manager with IsLoaded still false
    // for the second guard.
    manager->loadOnStart = false;
    manager->bundleVersion = 120;
    Frames(1);
    DataManager::Save();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "DataManager IsLoaded: False"));

    // Started by hand and not followed by a frame: the load has to be complete when StartCoroutine
    // returns, because the Save below depends on it.
    manager->StartCoroutine(manager->Load());
    auto replacement = std::make_shared<UserData>();
    // Only the static pointer changes here. GameData still holds the old player record until Save
    // links the new one in.
    DataManager::UserData = replacement;
    DataManager::Save();
    EXPECT_EQ(DataManager::GameData->userData, replacement);
    EXPECT_FALSE(std::filesystem::exists(DataFile())) << "nothing is written to disk";
}

TEST_F(DataLoadTest, PauseAndQuitRelinkTheRecordsAndLeaveTheDataFileAsItIs) {
    WriteDataFile(Base::BinaryCodec<GameData>::ToGraph(StoredRecord()));
    // The bytes are kept from before the load, so the comparison at the end covers the load, the
    // pauses and the quit together.
    const auto stored = engine::ReadFile(DataFile());
    ASSERT_TRUE(stored);
    LoadingManagers managers = LoadFromContent();
    ASSERT_TRUE(DataManager::IsLoaded);
    // Swaps in a new player record and tells whether the notification linked it into the data.
    auto relinks = [](const std::function<void()>& notify) {
        // A new record for every call, so a link made by an earlier notification cannot satisfy a
        // later check.
        auto replacement = std::make_shared<UserData>();
        DataManager::UserData = replacement;
        notify();
        return DataManager::GameData->userData == replacement;
    };

    managers.data->saveOnPause = false;
    EXPECT_FALSE(relinks([this] { world().SetPaused(true); }));
    world().SetPaused(false);
    managers.data->saveOnPause = true;
    EXPECT_FALSE(relinks([this] { world().SetPaused(false); })) << "only going into the pause saves";
    EXPECT_TRUE(relinks([this] { world().SetPaused(true); }));
    // Switched off to show that quitting, unlike pausing, does not look at its flag.
    managers.data->saveOnQuit = false;
    EXPECT_TRUE(relinks([this] { world().Quit(); })) << "the quit save happens in any case";

    const auto after = engine::ReadFile(DataFile());
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, *stored) << "the data file is read only";
}

TEST_F(DataLoadTest, ResetDeletesEveryStoredSettingAndTheDataFile) {
    WriteDataFile(Base::BinaryCodec<GameData>::ToGraph(StoredRecord()));
    LoadingManagers managers = LoadFromContent();
    // Written straight through Prefs after the load, so the reset has to clear a setting that the
    // manager did not store itself.
    engine::Prefs::SetInt("Money", 500);
    engine::LogCapture capture;
    managers.data->ResetData();
    EXPECT_FALSE(std::filesystem::exists(DataFile()));
    EXPECT_FALSE(engine::Prefs::HasKey("Money"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "ResetData DONE!"));
    managers.data->ResetData();  // nothing left to delete
    EXPECT_EQ(capture.Count(engine::LogLevel::Exception), 0u);
}

TEST_F(DataLoadTest, IsForceUpdateComparesTheForcedVersionWithTheAppVersion) {
    struct Case {
        bool inAppUpdate;
        const char* forceVersion;
        const char* appVersion;
        bool expected;
        const char* logged;  // info line, or "!" + text of the exception line, or "" for none
    };
    // Versions are compared by their numbers: 1.2.10 is above 1.2.9, although as text it would
    // sort below. 1.2 is not above 1.2.0, and 01.3 is logged in its parsed form, 1.3. With
    // inAppUpdate on, text that does not parse logs an exception and gives false. With it off, "1"
    // and the empty text give false without a line, while 1.3.0 still forces the update.
    const std::vector<Case> cases{
        {true, "1.2.10", "1.2.9", true, "IsForceUpdate: 1.2.9 --> 1.2.10"},
        {true, "1.2", "1.2.0", false, "IsForceUpdate: 1.2.0 --> 1.2"},
        {true, "01.3", "1.2.0", true, "IsForceUpdate: 1.2.0 --> 1.3"},
        {true, "1.2.x", "1.2.0", false, "!1.2.x"},
        {true, "", "1.2.0", false, "!IsForceUpdate"},
        {false, "1", "1.2.0", false, ""},
        {false, "", "1.2.0", false, ""},
        {false, "1.3.0", "1.2.0", true, "IsForceUpdate: 1.2.0 --> 1.3.0"},
        {true, "0.0.0", "1.2.0", false, "IsForceUpdate: 1.2.0 --> 0.0.0"},
    };
    auto* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    manager->bundleVersion = 120;
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.forceVersion) + " against " + c.appVersion);
        // Changes the version in a copy of the current settings and configures the whole set
        // again, so the other settings keep their values.
        engine::Application::Settings settings = engine::Application::settings();
        settings.version = c.appVersion;
        engine::Application::Configure(settings);
        // The loaded record is edited in place. IsForceUpdate reads it on each call, so no new
        // load is needed between rows.
        DataManager::GameConfig->inAppUpdate = c.inAppUpdate;
        DataManager::GameConfig->forceVersion = c.forceVersion;
        engine::LogCapture capture;
        EXPECT_EQ(DataManager::IsForceUpdate(), c.expected);
        const std::string logged = c.logged;
        if (logged.empty()) {
            EXPECT_TRUE(capture.Lines().empty());
        } else if (logged[0] == '!') {
            // Drops the "!" marker, which belongs to the table and not to the logged text.
            EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, logged.substr(1)));
        } else {
            EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, logged));
        }
    }
}

TEST_F(DataLoadTest, IsForceUpdateWithoutRecordsIsFalse) {
    engine::LogCapture capture;
    // No manager was created, so there is no tuning record. The failure ends up as one logged
    // exception and a false result, and does not reach the caller.
    EXPECT_FALSE(DataManager::IsForceUpdate());
    EXPECT_EQ(capture.Count(engine::LogLevel::Exception), 1u);
}

TEST_F(DataLoadTest, InReviewWhileTheRemoteBundleVersionIsBelowTheBuilds) {
    struct Case {
        int remoteBundleVersion;
        bool inReview;
    };
    // Only a remote version below the build's 120 counts as in review: 119 does, 120 itself does
    // not, and neither does anything above it.
    const std::vector<Case> cases{{119, true}, {120, false}, {121, false}, {999999999, false}};
    LoadFromContent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remoteBundleVersion);
        DataManager::GameConfig->bundleVersion = c.remoteBundleVersion;
        engine::LogCapture capture;
        EXPECT_EQ(DataManager::InReview(), c.inReview);
        // Comparing with inReview checks both directions: the line, such as "119 - 120", is there
        // in review and absent otherwise.
        EXPECT_EQ(capture.Contains(engine::LogLevel::Error,
                                   "!!! -------- GameConfig.bundleVersion: " + std::to_string(c.remoteBundleVersion) +
                                       " - 120 !!!"),
                  c.inReview);
    }
}

TEST_F(DataLoadTest, InReviewWithoutRecordsIsTrueWithoutALine) {
    engine::LogCapture capture;
    // The answer without records is the opposite of IsForceUpdate's: true instead of false, and
    // with nothing logged.
    EXPECT_TRUE(DataManager::InReview());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(DataLoadTest, SoftCurrencyByRewardGrowsWithTheAdsSeenUpToFiveTimes) {
    EXPECT_EQ(DataManager::SoftCurrencyByReward(), 500) << "without records: the default reward and scale";
    struct Case {
        const char* gameConfig;  // the tuning record as the template holds it
        int64_t interstitials;
        int64_t rewarded;
        int expected;
    };
    // With the default reward of 500, 30 ads give 1250, which is 2.5 times as much, and 200 ads
    // stop at 2500, the limit of five times. A reward of 0 still pays 100. With a reward of 200
    // and a negative scale, 20 ads double it to 400.
    const std::vector<Case> cases{
        {"{}", 0, 0, 500},
        {"{}", 20, 10, 1250},
        {"{}", 150, 50, 2500},
        {R"({"rewardByAd": 0})", 0, 0, 100},
        {R"({"rewardByAd": 200, "rewardLevelScale": -1})", 20, 0, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameConfig);
        // Parses a small template around the row's tuning record, so that fields left out of the
        // JSON take their defaults.
        const DataManagerSettings settings = DataManagerSettings::Parse(engine::DataTable::Parse(
            "game_data.json", std::string(R"({"bundleVersion": 120, "gameData": {"gameConfig": )") + c.gameConfig + "}}"));
        // The records are put in place without a manager or a load. The static pointers share
        // ownership, so the records outlive the settings, which go at the end of the round.
        DataManager::GameConfig = settings.gameData->gameConfig;
        DataManager::UserData = settings.gameData->userData;
        DataManager::UserData->SetadInterstitial(c.interstitials);
        DataManager::UserData->SetadRewarded(c.rewarded);
        EXPECT_EQ(DataManager::SoftCurrencyByReward(), c.expected);
    }
    // There is no manager whose destruction would clear these pointers, so the test does it.
    DataManager::GameConfig.reset();
    DataManager::UserData.reset();
}

TEST_F(DataLoadTest, FileDataSavesThroughATemporaryFileAndLoadsBack) {
    engine::LogCapture capture;
    // There is no earlier file yet, so the logged line ends right after the name. The second save
    // replaces this file and its line carries the time as well.
    Base::FileData::Save("progress", StoredRecord(), nullptr, true);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "[FileData] Save Done: progress\n"));
    Base::FileData::Save("progress", GameData(), nullptr, true);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info,
                                 "[FileData] Save Done: progress " + Base::DateTime::Now().ToString() + "\n"))
        << "a replaced file is logged with the date and time";
    for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
        EXPECT_EQ(entry.path().filename(), "progress.gd") << "no temporary file is left behind";

    std::optional<GameData> loaded = Base::FileData::Load<GameData>("progress", true);
    ASSERT_TRUE(loaded);
    // The first save held "Driver" and the second a default record, so "YOU" proves that the later
    // save is the one read back.
    EXPECT_EQ(loaded->userData->name, "YOU");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "[LoadData] Done: progress"));

    // A missing file gives an empty optional and a warning, not an exception.
    EXPECT_FALSE(Base::FileData::Load<GameData>("missing", true));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "[LoadData] Error missing NOT found"));

    Base::FileData::Delete("progress");
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "progress.gd"));
}

TEST_F(DataLoadTest, FileDataRefusesNamesThatLeaveTheDataFolder) {
    std::vector<std::string> errors;
    engine::LogCapture capture;
    // The name would resolve to the folder above the data folder. The save reports it once through
    // the callback and writes nothing there.
    Base::FileData::Save("../outside", GameData(), [&](const std::string& e) { errors.push_back(e); }, false);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dataDir().parent_path() / "outside.gd"));
    EXPECT_FALSE(Base::FileData::Load<GameData>("../outside", false));
    // One exception from the save and one from the load: the callback does not replace the log
    // line, and the load fails with an empty result.
    EXPECT_EQ(capture.Count(engine::LogLevel::Exception), 2u);
}

}  // namespace
}  // namespace foundation_test
