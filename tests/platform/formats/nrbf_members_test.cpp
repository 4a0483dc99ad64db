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
        Result<std::vector<uint8_t>, Error> bytes = Write(testing::GameDataGraph());
        ASSERT_TRUE(bytes);
        Result<Graph, Error> read = Read(*bytes);
        ASSERT_TRUE(read) << read.error().message;
        graph_ = std::move(*read);
    }

    const ClassObject& Config() const {
        return *graph_.Root()->AsClass()->Member("gameConfig")->AsObject()->AsClass();
    }

    Graph graph_;
    const AllowList allowed_{{kLib, "GameData"}, {kLib, "GameConfig"}, {kLib, "UserData"}};
};

TEST_F(NrbfMembers, AllowedClassesAndTypedMembersMapOntoRecords) {
    Result<const ClassObject*, Error> data = allowed_.Check(graph_.Root());
    ASSERT_TRUE(data) << data.error().message;
    Result<const ClassObject*, Error> config = MemberReader(**data).Class("gameConfig", allowed_);
    ASSERT_TRUE(config) << config.error().message;

    const MemberReader members(**config);
    EXPECT_EQ(*members.Get<int32_t>("bundleVersion"), 120);
    EXPECT_TRUE(*members.Get<bool>("inAppUpdate"));
    EXPECT_EQ(*members.Get<float>("rewardLevelScale"), 0.05f);
    EXPECT_EQ(*members.String("forceVersion"), "1.2.0");
}

TEST_F(NrbfMembers, NullMembersReadAsAbsent) {
    GraphBuilder b;
    Object& root = b.Class("UserData", kLib)
                       .Add("name", TypeSpec::String(), Value())
                       .Add("levelData", TypeSpec::Class("LevelData", kLib), Value())
                       .Instance();
    const Graph graph = b.Finish(root);
    const MemberReader members(*graph.Root()->AsClass());
    EXPECT_EQ(*members.String("name"), std::nullopt);
    EXPECT_EQ(*members.Class("levelData", allowed_), nullptr);
}

TEST_F(NrbfMembers, ErrorsSayWhatIsMissingOrMistyped) {
    const MemberReader config(Config());
    const AllowList data_only{{kLib, "GameData"}};
    const AllowList other_library{{"Other", "GameData"}};
    const Object* name = graph_.Root()->AsClass()->Member("userData")->AsObject()->AsClass()->Member("name")->AsObject();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {config.Get<int32_t>("nope").error().message, "GameConfig member 'nope': missing"},
        {config.Get<int32_t>("forceVersion").error().message,
         "GameConfig member 'forceVersion': expected Int32, found String"},
        {config.Get<int64_t>("bundleVersion").error().message,
         "GameConfig member 'bundleVersion': expected Int64, found Int32"},
        {config.String("bundleVersion").error().message,
         "GameConfig member 'bundleVersion': expected String, found Int32"},
        {config.Class("reviceType", allowed_).error().message,
         "GameConfig member 'reviceType': class CurrencyType of library '" + kLib + "' is not allowed"},
        {config.Class("forceVersion", allowed_).error().message,
         "GameConfig member 'forceVersion': expected a class instance, found String"},
        {MemberReader(*graph_.Root()->AsClass()).Class("gameConfig", data_only).error().message,
         "GameData member 'gameConfig': class GameConfig of library '" + kLib + "' is not allowed"},
        {other_library.Check(graph_.Root()).error().message,
         "class GameData of library '" + kLib + "' is not allowed"},
        {allowed_.Check(name).error().message, "expected a class instance, found String"},
        {allowed_.Check(nullptr).error().message, "expected a class instance, found null"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace engine::nrbf
