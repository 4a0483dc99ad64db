#include "foundation/core/quav_helper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/core/singleton.h"
#include "platform/formats/nrbf_builder.h"
#include "platform/formats/nrbf_members.h"
#include "platform/sdk/runtime.h"
#include "tests/foundation/foundation_fixture.h"
#include "tests/support/analytics_front_stub.h"

namespace foundation_test {

// A small record saved with the generic binary save, as the damaged-mesh files are.
struct LapRecord {
    int32_t laps = 0;
    std::string driver;
};
// A record whose graph breaks the format, so nothing can be written for it.
struct UnwritableRecord {};

}  // namespace foundation_test

template <>
struct Base::BinaryCodec<foundation_test::LapRecord> {
    static engine::nrbf::Graph ToGraph(const foundation_test::LapRecord& record) {
        engine::nrbf::GraphBuilder b;
        return b.Finish(b.Class("LapRecord", "Tests").Add("laps", record.laps).AddString("driver", record.driver).Instance());
    }
    static engine::Result<foundation_test::LapRecord, engine::nrbf::Error> FromGraph(const engine::nrbf::Graph& graph) {
        auto root = engine::nrbf::AllowList{{"Tests", "LapRecord"}}.Check(graph.Root());
        if (!root) return root.error();
        engine::nrbf::MemberReader members(**root);
        auto laps = members.Get<int32_t>("laps");
        if (!laps) return laps.error();
        auto driver = members.String("driver");
        if (!driver) return driver.error();
        return foundation_test::LapRecord{*laps, driver->value_or("")};
    }
};

template <>
struct Base::BinaryCodec<foundation_test::UnwritableRecord> {
    static engine::nrbf::Graph ToGraph(const foundation_test::UnwritableRecord&) {
        engine::nrbf::GraphBuilder b;
        return b.Finish(b.Class("Broken", "Tests")
                            .Add("count", engine::nrbf::TypeSpec::Of(engine::nrbf::PrimitiveType::Int32),
                                 engine::nrbf::Value(engine::nrbf::Primitive(true)))
                            .Instance());
    }
};

namespace foundation_test {
namespace {

using QuavGame::Ultilities::LOGTYPE;
using QuavGame::Ultilities::QuavHelper;
using ::testing::ElementsAre;

class QuavHelperTest : public FoundationTest {
protected:
    static std::vector<engine::sdk::Recorder::Json> Sent(engine::sdk::Channel channel, std::string_view call = {}) {
        auto& recorder = engine::sdk::Runtime::Get().recorder();
        return call.empty() ? recorder.Records(channel) : recorder.Records(channel, call);
    }
};

TEST_F(QuavHelperTest, LogGameWritesTheValueTextAtTheLevelGiven) {
    engine::LogCapture capture;
    QuavHelper::LogGame("scale 2", LOGTYPE::Normal);
    QuavHelper::LogGame(0.1f, LOGTYPE::Warning);
    QuavHelper::LogGame(true, LOGTYPE::Error);
    QuavHelper::LogGame(42);
    QuavHelper::LogGame(2.5, static_cast<LOGTYPE>(7));
    QuavHelper::LogEditor("nothing in the game");

    const std::vector<engine::LogLine> lines = capture.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
    EXPECT_EQ(lines[0].text, "Quav_Log_Game => scale 2");
    EXPECT_EQ(lines[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "Quav_Log_Game => 0.1");
    EXPECT_EQ(lines[2].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[2].text, "Quav_Log_Game => True");
    EXPECT_EQ(lines[3].text, "Quav_Log_Game => 42");
}

TEST_F(QuavHelperTest, Clamp0360WrapsIntoHalfOpenRange) {
    const std::vector<std::pair<float, float>> cases{
        {360, 0}, {-10, 350}, {725, 5}, {0, 0}, {359.5f, 359.5f}, {-720, 0}, {-1e-6f, 0}, {-360.00003f, 359.99997f},
    };
    for (auto [angle, expected] : cases) {
        const float wrapped = QuavHelper::Clamp0360(angle);
        EXPECT_NEAR(wrapped, expected, 1e-3f) << angle;
        EXPECT_GE(wrapped, 0) << angle;
        EXPECT_LT(wrapped, 360) << angle;
    }
}

TEST_F(QuavHelperTest, GetAllChildsListsDescendantsParentsFirst) {
    auto* root = engine::GameObject::Create("Root");
    auto* a = engine::GameObject::Create("A", &root->transform());
    engine::GameObject::Create("A1", &a->transform());
    engine::GameObject::Create("A2", &a->transform());
    auto* b = engine::GameObject::Create("B", &root->transform());
    engine::GameObject::Create("B1", &b->transform());

    std::vector<std::string> names;
    const auto childs = QuavHelper::GetAllChilds(*root);
    for (auto* child : childs) names.push_back(child->name());
    EXPECT_THAT(names, ElementsAre("A", "A1", "A2", "B", "B1"));
    EXPECT_EQ(&QuavHelper::SearchTranformsByname("B1", childs), &childs[4]->transform());
    EXPECT_THROW(QuavHelper::SearchTranformsByname("b1", childs), std::invalid_argument);
}

TEST_F(QuavHelperTest, AnalyticsShortcutsOnlyWarnBeforeAnalyticsAreInitialised) {
    testing_support::AnalyticsFrontStub::Create(Base::FirebaseStatus::Initialing);
    engine::LogCapture capture;
    QuavHelper::LogFB("level_win", "mode", "MegaStunt");
    QuavHelper::LogFB2("purchase", "item", "Rim_Sport", "price", "800");
    QuavHelper::LogFB4("crash", "car", "Falcon", "speed", 80, "mode", "FreeRoam", "level", 2);
    const std::vector<engine::LogLine> lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.level, engine::LogLevel::Warning);
        EXPECT_EQ(line.text, "[Firebase] AnalyticStatus: Initialing");
    }

    EXPECT_TRUE(Sent(engine::sdk::Channel::Analytics).empty());
    EXPECT_TRUE(Sent(engine::sdk::Channel::Attribution).empty());
}

TEST_F(QuavHelperTest, WithoutAnAnalyticsFrontEveryShortcutDropsItsEventWithAWarning) {
    engine::LogCapture capture;
    QuavHelper::LogFB("level_win", "mode", "MegaStunt");
    QuavHelper::LogEvent("screen_dock");
    QuavHelper::LogLevelUpFBDefault(3);
    QuavHelper::LogEarnVitualCurrencyFBDefault(10, "money");
    std::vector<std::string> warnings;
    for (const auto& line : capture.Lines()) warnings.push_back(line.text);
    EXPECT_THAT(warnings, ElementsAre("[Firebase] AnalyticStatus: Initialing", "Firebase NULL", "Firebase NULL",
                                      "Firebase NULL"));
    EXPECT_TRUE(Sent(engine::sdk::Channel::Analytics).empty());
}

TEST_F(QuavHelperTest, TheFrontShortcutsHandTheirEventsToTheAnalyticsFront) {
    auto* front = testing_support::AnalyticsFrontStub::Create();
    QuavHelper::LogEvent("screen_dock");
    QuavHelper::LogLevelUpFBDefault(3);
    QuavHelper::LogEarnVitualCurrencyFBDefault(10, "money");
    QuavHelper::LogSpentVitualCurrencyFBDefault(4, "diamond");
    EXPECT_THAT(front->calls, ElementsAre("event screen_dock", "level_up 3 [] default default", "earn 10 money",
                                          "spend 4 diamond"));
}

TEST_F(QuavHelperTest, AnalyticsShortcutsWriteTheirLineOnceInitialised) {
    InitialiseAnalytics();
    engine::LogCapture capture;
    QuavHelper::LogFB("level_win", "mode", "MegaStunt");
    QuavHelper::LogFB4("crash", "car", "Falcon", "speed", 80, "mode", "FreeRoam", "level", 2);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "level_win, mode : MegaStunt"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "crash, car : Falcon, speed : 80, mode : FreeRoam, level : 2"));

    const auto events = Sent(engine::sdk::Channel::Analytics, "LogEvent");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "level_win");
    EXPECT_EQ(events[0]["params"]["mode"], "MegaStunt");
    EXPECT_EQ(events[1]["params"]["speed"], 80) << "whole numbers go out as integer parameters";
    EXPECT_EQ(events[1]["params"]["level"], 2);
    const auto attribution = Sent(engine::sdk::Channel::Attribution, "sendEvent");
    ASSERT_EQ(attribution.size(), 1u) << "only the one-parameter shortcut reports to attribution";
    EXPECT_EQ(attribution[0]["name"], "level_win");
    EXPECT_EQ(attribution[0]["values"]["mode"], "MegaStunt");
}

TEST_F(QuavHelperTest, SaveAndLoadARecordFile) {
    const auto path = dataDir() / "laps.dat";
    QuavHelper::Save(LapRecord{7, "Ana"}, path);
    const LapRecord loaded = QuavHelper::Load<LapRecord>(path);
    EXPECT_EQ(loaded.laps, 7);
    EXPECT_EQ(loaded.driver, "Ana");
}

TEST_F(QuavHelperTest, AFailedSaveLeavesTheOldFileWhole) {
    const auto path = dataDir() / "laps.dat";
    QuavHelper::Save(LapRecord{7, "Ana"}, path);
    EXPECT_THROW(QuavHelper::Save(UnwritableRecord{}, path), std::runtime_error);
    EXPECT_EQ(QuavHelper::Load<LapRecord>(path).laps, 7);
}

TEST_F(QuavHelperTest, LoadRaisesForAMissingCorruptOrForeignFile) {
    EXPECT_THROW(QuavHelper::Load<LapRecord>(dataDir() / "missing.dat"), std::runtime_error);
    {
        std::ofstream corrupt(dataDir() / "corrupt.dat", std::ios::binary);
        corrupt << "not a graph";
    }
    EXPECT_THROW(QuavHelper::Load<LapRecord>(dataDir() / "corrupt.dat"), std::runtime_error);

    engine::nrbf::GraphBuilder b;
    auto bytes = engine::nrbf::Write(b.Finish(b.Class("MeshSave", "Tests").Add("laps", int32_t{1}).Instance()));
    ASSERT_TRUE(engine::WriteFileAtomic(dataDir() / "foreign.dat", *bytes));
    try {
        QuavHelper::Load<LapRecord>(dataDir() / "foreign.dat");
        FAIL() << "a graph of another type must not load";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("MeshSave"));
    }
}

// A manager built on the singleton base.
class TestManager : public QuavGame::Ultilities::Singleton<TestManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuavGame.Ultilities.TestManager";
};

using SingletonTest = FoundationTest;

TEST_F(SingletonTest, InstanceCreatesOneObjectNamedAfterTheFullTypeName) {
    TestManager* first = TestManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "QuavGame.Ultilities.TestManager");
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<TestManager>().size(), 1u);
}

TEST_F(SingletonTest, TheFirstOfTwoManagersIsRegisteredAndBothStay) {
    auto* first = engine::GameObject::Create("First")->AddComponent<TestManager>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<TestManager>();
    Frames(1);
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_FALSE(second->IsDestroying());
}

TEST_F(SingletonTest, AManagerOnAnInactiveObjectIsSkippedAndAFreshOneMade) {
    engine::GameObject* sleeping = engine::GameObject::Create("Sleeping");
    sleeping->SetActive(false);
    auto* inactive = sleeping->AddComponent<TestManager>();
    TestManager* found = TestManager::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, inactive);
    EXPECT_EQ(found->gameObject().name(), "QuavGame.Ultilities.TestManager");
    sleeping->SetActive(true);  // waking later does not take over the registration
    EXPECT_EQ(TestManager::Instance(), found);
}

TEST_F(SingletonTest, AfterTheManagerIsDestroyedAnotherIsFoundOrMade) {
    auto* first = engine::GameObject::Create("First")->AddComponent<TestManager>();
    auto* other = engine::GameObject::Create("Other")->AddComponent<TestManager>();
    engine::Destroy(&first->gameObject());
    Frames(1);
    EXPECT_EQ(TestManager::Instance(), other);
    engine::Destroy(&other->gameObject());
    Frames(1);
    TestManager* fresh = TestManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject().name(), "QuavGame.Ultilities.TestManager");
}

}  // namespace
}  // namespace foundation_test
