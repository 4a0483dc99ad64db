// The small effects: world effect bursts and their table, the spring effect of UI elements, the
// scrolling texture, the layout refresher and the object pools.
#include <gtest/gtest.h>

#include "gameplay/effects/content_fitter_label_refresh.h"
#include "gameplay/effects/effect_manager.h"
#include "gameplay/effects/effect_table.h"
#include "gameplay/effects/scroll_effect.h"
#include "gameplay/effects/ui_spring_effect.h"
#include "gameplay/spawn/pooling_manager.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

class EffectsTest : public GameplayTest {
protected:
    static UISpringEffect* Spring(SpringData data) {
        engine::ConstructionScope scope;
        engine::GameObject* go = engine::GameObject::Create("Button");
        go->UseTransform<engine::RectTransform>();
        auto* spring = go->AddComponent<UISpringEffect>();
        spring->springData = std::move(data);
        return spring;
    }
    static SpringEffect Step(SCALETYPE type, float delay) {
        SpringEffect step;
        step.delayCall = delay;
        step.springType = SPRINGTTYPE::Scale;
        step.scaleType = type;
        step.scaleX.FROM = step.scaleY.FROM = step.scaleZ.FROM = 1;
        step.scaleX.TO = 1.2f;
        step.scaleY.TO = 0.8f;
        step.scaleZ.TO = 1;
        return step;
    }
};

TEST_F(EffectsTest, AnEffectAppearsWhereAskedAndIsGoneThreeSecondsLater) {
    engine::Prefabs::Register("Confetti", [](engine::Transform* parent) { return engine::GameObject::Create("Confetti", parent); });
    auto* effects = engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    effects->conffetiEffect = engine::Prefab("Confetti");
    effects->SpawnEffect(EFFECTTYPE::ConffetiExplode, {1, 2, 3});
    effects->SpawnEffect(EFFECTTYPE::MoneyBlast, {1, 2, 3});          // no template: nothing
    effects->SpawnEffect(static_cast<EFFECTTYPE>(5), {1, 2, 3});      // no such type: nothing
    ASSERT_EQ(engine::FindObjectsOfType<engine::Transform>().size(), 2u);  // the manager and one effect
    EXPECT_EQ(engine::GameObject::Find("Confetti")->transform().position(), (Vector3{1, 2, 3}));
    Seconds(2.9f);
    EXPECT_TRUE(engine::GameObject::Find("Confetti"));
    Seconds(0.2f);
    EXPECT_FALSE(engine::GameObject::Find("Confetti"));
}

TEST_F(EffectsTest, TheEffectsTableNamesBothTemplatesAndNothingElse) {
    const auto ok = EffectSettings::Parse(engine::DataTable::Parse("effects.json", R"({"moneyBlastEffect": "A", "conffetiEffect": "B"})"));
    EXPECT_EQ(ok.moneyBlastEffect.name(), "A");
    EXPECT_EQ(ok.conffetiEffect.name(), "B");
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {{R"({"moneyBlastEffect": "A"})", "effects.json: effects.conffetiEffect: is missing"},
                 {R"({"moneyBlastEffect": "", "conffetiEffect": "B"})", "effects.moneyBlastEffect: must name a template"},
                 {R"({"moneyBlastEffect": "A", "conffetiEffect": "B", "sparks": "C"})", "effects.sparks: is not a member"},
                 {R"({"moneyBlastEffect": 3, "conffetiEffect": "B"})", "has the wrong type"}};
    for (const Case& c : cases) {
        try {
            EffectSettings::Parse(engine::DataTable::Parse("effects.json", c.json));
            ADD_FAILURE() << c.json;
        } catch (const engine::TableError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(EffectsTest, AScaleStepSpringsEachOfItsAxesToItsTargetAndLeavesTheOthers) {
    SpringData data;
    data.springEffects = {Step(SCALETYPE::ScaleXY, 0)};
    UISpringEffect* spring = Spring(data);
    spring->transform().SetLocalScale({1, 1, 3});
    spring->StartSpringEffect();
    Seconds(3);
    EXPECT_EQ(spring->transform().localScale(), (Vector3{1.2f, 0.8f, 3}));
}

TEST_F(EffectsTest, AStepAlreadyAtItsTargetDoesNotMove) {
    SpringData data;
    SpringEffect step = Step(SCALETYPE::ScaleX, 0);
    step.scaleX.TO = 1;
    data.springEffects = {step};
    UISpringEffect* spring = Spring(data);
    spring->transform().SetLocalScale({2, 2, 2});
    spring->StartSpringEffect();
    Seconds(1);
    EXPECT_EQ(spring->transform().localScale(), (Vector3{2, 2, 2}));
}

TEST_F(EffectsTest, ALoopThatSkipsItsFirstWaitStartsAtOnceAndWaitsBeforeEveryLaterPass) {
    SpringData data;
    data.callType = CALLTYPE::Loop;
    data.ignoreFirstTimeStart = true;
    data.loopDelayTimeStart = 2;
    data.loopDelayTimeEnd = 1;
    SpringEffect step = Step(SCALETYPE::ScaleX, 0.1f);
    step.scaleX.FROM = 0.5f;
    step.scaleX.TO = 1;
    data.springEffects = {step};
    UISpringEffect* spring = Spring(data);
    spring->StartSpringEffect();
    Seconds(0.2f);
    const float early = spring->transform().localScale().x;
    EXPECT_NE(early, 1);  // the first pass began at once
    Seconds(1);           // first pass over after 0.1 s + 1 s; the next waits 2 s before its step
    spring->transform().SetLocalScale({7, 1, 1});
    Seconds(1.9f);
    EXPECT_EQ(spring->transform().localScale().x, 7);
    Seconds(0.4f);
    EXPECT_LT(spring->transform().localScale().x, 1.5f);  // the second pass sprang again from 0.5
}

TEST_F(EffectsTest, AScrollingImageMovesItsTextureByItsSpeed) {
    engine::GameObject* go = engine::GameObject::Create("Scroll");
    auto* image = go->AddComponent<engine::RawImage>();
    auto* scroll = go->AddComponent<ScrollEffect>();
    scroll->x = 0.5f;
    scroll->y = -1;
    Seconds(2);
    EXPECT_NEAR(image->uvRect.x, 1, 0.03f);
    EXPECT_NEAR(image->uvRect.y, -2, 0.05f);
    EXPECT_EQ(image->uvRect.width, 1);
}

TEST_F(EffectsTest, TheLayoutRefresherRunsTheActiveLayoutGroupsOnlyAndFollowsItsText) {
    auto rect = [](const char* name, engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->UseTransform<engine::RectTransform>()->SetSizeDelta({100, 40});
        return go;
    };
    engine::Text* text = nullptr;
    engine::RectTransform *shownB = nullptr, *hiddenB = nullptr;
    {
        engine::ConstructionScope scope;
        engine::GameObject* root = rect("Label", nullptr);
        auto* refresh = root->AddComponent<ContentFitterLabelRefresh>();
        text = rect("Text", &root->transform())->AddComponent<engine::Text>();
        refresh->contentText = text;
        for (const char* branch : {"Shown", "Hidden"}) {
            engine::GameObject* group = rect(branch, &root->transform());
            group->AddComponent<engine::VerticalLayoutGroup>();
            rect("A", &group->transform());
            auto* b = static_cast<engine::RectTransform*>(&rect("B", &group->transform())->transform());
            (std::string(branch) == "Shown" ? shownB : hiddenB) = b;
        }
        hiddenB->parent()->gameObject().SetActive(false);
    }
    Steps(1);  // enabled: refreshed once; first frame: follows the text
    const engine::Vector2 arranged = shownB->anchoredPosition();
    EXPECT_NE(arranged, (engine::Vector2{0, 0}));
    EXPECT_EQ(hiddenB->anchoredPosition(), (engine::Vector2{0, 0}));  // the inactive branch is skipped

    shownB->SetAnchoredPosition({5, 5});
    text->SetText("a longer label");
    EXPECT_EQ(shownB->anchoredPosition(), arranged);
    EXPECT_EQ(hiddenB->anchoredPosition(), (engine::Vector2{0, 0}));
}

TEST_F(EffectsTest, ThePoolsHandOutActiveObjectsAndTakeThemBackInactive) {
    engine::Prefabs::Register("Ragdoll", [](engine::Transform* parent) { return engine::GameObject::Create("Ragdoll", parent); });
    auto* pools = engine::GameObject::Create("Pools")->AddComponent<Q::PoolingManager>();
    pools->ragdollTemplate = engine::Prefab("Ragdoll");
    pools->maxCapacityRagdoll = 1;
    EXPECT_EQ(pools->MakeRagDoll({}, {}), nullptr);  // the pools are made on the first frame
    Steps(1);
    engine::GameObject* a = pools->MakeRagDoll({1, 2, 3}, Quaternion::Euler(0, 90, 0));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().position(), (Vector3{1, 2, 3}));
    engine::GameObject* b = pools->MakeRagDoll({}, {});
    pools->poolRagdoll->Release(a);
    EXPECT_FALSE(a->activeSelf());
    engine::Ref<engine::GameObject> second = b;
    pools->poolRagdoll->Release(b);  // past the pool's size: removed
    Steps(1);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace gameplay_test
