#include <gtest/gtest.h>

#include "platform/core/assets.h"
#include "platform/core/data_table.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class Wheel : public Behaviour {
public:
    float radius = 0;
    float radius_at_awake = -1;
    Vector3 position_at_awake;
    void Awake() override {
        radius_at_awake = radius;
        position_at_awake = transform().position();
    }
};

class Assets : public testing_support::TestWorld {
protected:
    Assets() {
        Prefabs::Register("Car", [](Transform* parent) {
            auto* root = GameObject::Create("Car", parent);
            auto* wheel = GameObject::Create("Wheel", &root->transform())->AddComponent<Wheel>();
            wheel->radius = 0.35f;
            return root;
        });
    }
};

TEST_F(Assets, InstantiateWakesComponentsWithTheirFieldsAndPoseSet) {
    auto* parent = GameObject::Create("Garage");
    GameObject* car = Instantiate(Prefab("Car"), Vector3{1, 2, 3}, Quaternion::Identity(), &parent->transform());
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().parent(), &parent->transform());
    auto* wheel = car->GetComponentInChildren<Wheel>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FLOAT_EQ(wheel->radius_at_awake, 0.35f);
    EXPECT_FLOAT_EQ(wheel->position_at_awake.y, 2.0f);
}

TEST_F(Assets, ATemplateCanBeRegisteredOverTheBuilderItExtends) {
    PrefabBuilder car = Prefabs::Builder("Car");
    ASSERT_TRUE(car);
    EXPECT_FALSE(Prefabs::Builder("Nope"));
    Prefabs::Register("Car", [car](Transform* parent) {
        GameObject* root = car(parent);
        GameObject::Create("Spoiler", &root->transform());
        return root;
    });
    GameObject* built = Instantiate(Prefab("Car"));
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built->GetComponentInChildren<Wheel>(), nullptr);
    EXPECT_EQ(built->transform().childCount(), 2);
}

TEST_F(Assets, UnknownPrefabIsAnErrorNotACrash) {
    LogCapture capture;
    EXPECT_EQ(Instantiate(Prefab("Nope")), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Nope"));
    EXPECT_FALSE(Prefab("Nope"));
}

TEST_F(Assets, LabelLoadsCompleteOnALaterFrameAndCountReferences) {
    AssetHandle a = AssetLabels::LoadAssetAsync("Car");
    AssetHandle b = AssetLabels::LoadAssetAsync("Car");
    EXPECT_FALSE(a.isDone());
    Frames(1);
    ASSERT_TRUE(a.succeeded());
    EXPECT_EQ(a.result().name(), "Car");
    EXPECT_EQ(AssetLabels::ReferenceCount("Car"), 2);
    AssetHandle copy = a;
    AssetLabels::Release(a);
    AssetLabels::Release(copy);  // the same load: released once only
    EXPECT_EQ(AssetLabels::ReferenceCount("Car"), 1);
    AssetLabels::Release(b);
    EXPECT_EQ(AssetLabels::ReferenceCount("Car"), 0);
    EXPECT_FALSE(b.IsValid());
}

TEST_F(Assets, UnknownLabelFailsOnTheNextFrame) {
    LogCapture capture;
    AssetHandle h = AssetLabels::LoadAssetAsync("Ghost");
    Frames(1);
    EXPECT_TRUE(h.isDone());
    EXPECT_FALSE(h.succeeded());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Ghost"));
    AssetLabels::Release(h);
    EXPECT_EQ(AssetLabels::ReferenceCount("Ghost"), 0);
}

TEST_F(Assets, ResourcesAreTypedByName) {
    struct Settings {
        int value = 7;
    };
    Resources::Register("AdsSettingsAsset", std::make_shared<Settings>());
    ASSERT_NE(Resources::Load<Settings>("AdsSettingsAsset"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("AdsSettingsAsset")->value, 7);
    EXPECT_EQ(Resources::Load<int>("AdsSettingsAsset"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Other"), nullptr);
    auto op = Resources::UnloadUnusedAssets();
    Frames(1);
    EXPECT_TRUE(op->isDone());
    Resources::Clear();
}

TEST(DataTableTest, ErrorsNameTheFileTheEntryAndTheRule) {
    struct Case {
        std::string text;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {"{ not json", "cars.json: (file): is not valid JSON"},
             {R"({"cars": [{"name": "A"}, {"price": 3}]})", "cars.json: cars[1].name: is missing"},
             {R"({"cars": [{"name": 5}]})", "cars.json: cars[0].name: has the wrong type"},
         }) {
        try {
            auto table = DataTable::Parse("cars.json", c.text);
            const auto& cars = table.root().at("cars");
            for (size_t i = 0; i < cars.size(); ++i)
                table.Get<std::string>(cars[i], "name", "cars[" + std::to_string(i) + "]");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const TableError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
        }
    }
    auto table = DataTable::Parse("t.json", R"({"a": {"n": 2}})");
    EXPECT_EQ(table.GetOr<int>(table.root()["a"], "missing", "a", 9), 9);
    EXPECT_THROW(DataTable::Load("/nonexistent/t.json"), TableError);
}

}  // namespace
