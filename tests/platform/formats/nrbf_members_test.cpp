// Mapping a read graph onto the game's records: the allow-list and typed member lookups.
#include <gtest/gtest.h>

#include "platform/formats/nrbf_members.h"
#include "platform/formats/nrbf_reader.h"
#include "platform/formats/nrbf_writer.h"
#include "tests/platform/formats/nrbf_test_graphs.h"

namespace engine::nrbf {
namespace {

const std::string kLib(testing::kGameLibrary);

class NrbfMembers : public ::testing::Test {
protected:
    void SetUp() override {
        Result<std::vector<uint8_t>> bytes = Write(testing::GameDataGraph());
        ASSERT_TRUE(bytes.Ok());
        Result<Graph> read = Read(bytes.Value());
        ASSERT_TRUE(read.Ok()) << read.Failure().message;
        graph_ = std::move(read.Value());
    }

    const ClassObject& Config() const {
        return *graph_.Root()->AsClass()->Member("gameConfig")->AsObject()->AsClass();
    }

    Graph graph_;
    const AllowList allowed_{{kLib, "GameData"}, {kLib, "GameConfig"}, {kLib, "UserData"}};
};

TEST_F(NrbfMembers, AllowedClassesAndTypedMembersMapOntoRecords) {
    Result<const ClassObject*> data = allowed_.Check(graph_.Root());
    ASSERT_TRUE(data.Ok()) << data.Failure().message;
    Result<const ClassObject*> config = MemberReader(*data.Value()).Class("gameConfig", allowed_);
    ASSERT_TRUE(config.Ok()) << config.Failure().message;

    const MemberReader members(*config.Value());
    EXPECT_EQ(members.Get<int32_t>("bundleVersion").Value(), 120);
    EXPECT_TRUE(members.Get<bool>("inAppUpdate").Value());
    EXPECT_EQ(members.Get<float>("rewardLevelScale").Value(), 0.05f);
    EXPECT_EQ(members.String("forceVersion").Value(), "1.2.0");
}

TEST_F(NrbfMembers, NullMembersReadAsAbsent) {
    GraphBuilder b;
    Object& root = b.Class("UserData", kLib)
                       .Add("name", TypeSpec::String(), Value())
                       .Add("levelData", TypeSpec::Class("LevelData", kLib), Value())
                       .Instance();
    const Graph graph = b.Finish(root);
    const MemberReader members(*graph.Root()->AsClass());
    EXPECT_EQ(members.String("name").Value(), std::nullopt);
    EXPECT_EQ(members.Class("levelData", allowed_).Value(), nullptr);
}

TEST_F(NrbfMembers, ErrorsSayWhatIsMissingOrMistyped) {
    const MemberReader config(Config());
    const AllowList data_only{{kLib, "GameData"}};
    const AllowList other_library{{"Other", "GameData"}};
    const Object* name = graph_.Root()->AsClass()->Member("userData")->AsObject()->AsClass()->Member("name")->AsObject();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {config.Get<int32_t>("nope").Failure().message, "GameConfig member 'nope': missing"},
        {config.Get<int32_t>("forceVersion").Failure().message,
         "GameConfig member 'forceVersion': expected Int32, found String"},
        {config.Get<int64_t>("bundleVersion").Failure().message,
         "GameConfig member 'bundleVersion': expected Int64, found Int32"},
        {config.String("bundleVersion").Failure().message,
         "GameConfig member 'bundleVersion': expected String, found Int32"},
        {config.Class("reviceType", allowed_).Failure().message,
         "GameConfig member 'reviceType': class CurrencyType of library '" + kLib + "' is not allowed"},
        {config.Class("forceVersion", allowed_).Failure().message,
         "GameConfig member 'forceVersion': expected a class instance, found String"},
        {MemberReader(*graph_.Root()->AsClass()).Class("gameConfig", data_only).Failure().message,
         "GameData member 'gameConfig': class GameConfig of library '" + kLib + "' is not allowed"},
        {other_library.Check(graph_.Root()).Failure().message,
         "class GameData of library '" + kLib + "' is not allowed"},
        {allowed_.Check(name).Failure().message, "expected a class instance, found String"},
        {allowed_.Check(nullptr).Failure().message, "expected a class instance, found null"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace engine::nrbf
