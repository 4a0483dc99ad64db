/*
 * Checks the helpers of Base by family: text and dates, transforms, colours, tweens, pooled
 * children and the layout refresh. Helpers for plain values are called and compared directly,
 * while the others work on scene objects that each test builds for itself. Tweens and deferred
 * destruction need the world to move on, so their results are read after Run or Frames. Several
 * tests destroy an object halfway to show that no callback, colour change or refresh follows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/extensions/color_extensions.h"
#include "foundation/extensions/content_fitter_refresh.h"
#include "foundation/extensions/date_extensions.h"
#include "foundation/extensions/hierarchy_extensions.h"
#include "foundation/extensions/pooled_objects.h"
#include "foundation/extensions/scale_tweens.h"
#include "foundation/extensions/shape_transform.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/extensions/transform_extensions.h"
#include "foundation/extensions/vector_extensions.h"
#include "platform/ui/image.h"
#include "platform/ui/size_fitters.h"
#include "tests/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

using ::testing::ElementsAre;

class ExtensionsTest : public FoundationTest {};

TEST_F(ExtensionsTest, RegexToIdMakesIdentifiers) {
    // Upper case is lowered, and a space and a hyphen both become an underscore. The last input
    // begins with a two-byte UTF-8 letter that has to come out as a plain i.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"AdMob", "admob"}, {"", ""}, {"Ad Mob-Native", "ad_mob_native"}, {"Rewarded Inter", "rewarded_inter"},
        {"\xC4\xB1nterstitial", "interstitial"},
    };
    for (const auto& [text, id] : cases) EXPECT_EQ(Base::RegexToId(text), id) << text;
}

TEST_F(ExtensionsTest, CountDownsShowTheTimeLeftWithoutWholeDays) {
    const Base::DateTime now = Base::DateTime::Now();
    // 3909 seconds are 3600 + 5 * 60 + 9, shown as 01:05:09. Below one hour the hour part is left
    // out, 26 hours lose their whole day and show 02:00:00, and a time that is due or past gives
    // an empty text.
    const std::vector<std::pair<double, std::string>> cases{
        {3909, "01:05:09"}, {59, "00:59"}, {26 * 3600, "02:00:00"}, {-5, ""}, {0, ""}, {3600, "01:00:00"},
    };
    for (const auto& [ahead, text] : cases) EXPECT_EQ(Base::ToCountDown(now.AddSeconds(ahead)), text) << ahead;
}

TEST_F(ExtensionsTest, DatesParseOrGiveTheSmallestDate) {
    EXPECT_EQ(Base::ToDateTime("2024-03-05 14:30:00"), Base::DateTime::FromParts(2024, 3, 5, 14, 30, 0));
    // Dates with slashes are read month first, so this is 5 March. ToString writes the same form.
    EXPECT_EQ(Base::ToDateTime("03/05/2024 14:30:15"), Base::DateTime::FromParts(2024, 3, 5, 14, 30, 15));
    // Well formed but not in the calendar: February 2024 has 29 days. It gives the smallest date,
    // just like text that is no date at all.
    EXPECT_EQ(Base::ToDateTime("2024-02-30"), Base::DateTime::MinValue());
    EXPECT_EQ(Base::ToDateTime("tomorrow"), Base::DateTime::MinValue());
    EXPECT_EQ(Base::DateTime::FromParts(2024, 3, 5, 14, 30, 15).ToString(), "03/05/2024 14:30:15");
}

TEST_F(ExtensionsTest, TransformShortcutsChangeOneCoordinate) {
    auto& t = engine::GameObject::Create("Prop")->transform();
    Base::SetPosition(t, 1, 2, 3);
    Base::SetY(t, 7);
    // The object has no parent, so the local step adds to the world position: x goes from 1 to
    // 1.5, while y and z stay.
    Base::AddLocalX(t, 0.5f);
    EXPECT_EQ(t.position(), (engine::Vector3{1.5f, 7, 3}));
    Base::SetScale(t, 2);
    Base::SetScaleZ(t, 4);
    EXPECT_EQ(t.localScale(), (engine::Vector3{2, 2, 4}));
    // The 270 degrees are read back as -90, so callers must expect signed angles and not the
    // number they set.
    Base::SetLocalRotation(t, {10, 20, 270});
    const engine::Vector3 local = Base::GetLocalRotation(t);
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 20, 1e-3);
    EXPECT_NEAR(local.z, -90, 1e-3);
    // Turns only about z: the x angle of 10 set before is still there two lines below.
    Base::SetLocalRotation2D(t, 45);
    EXPECT_NEAR(Base::GetLocalRotation2D(t), 45, 1e-3);
    EXPECT_NEAR(Base::GetLocalRotation(t).x, 10, 1e-3);
    EXPECT_EQ(Base::Multi(engine::Vector3{1, 2, 3}, 2, 3, 4), (engine::Vector3{2, 6, 12}));
    EXPECT_EQ(Base::Multi(engine::Vector2{2, 3}, engine::Vector2{4, 5}), (engine::Vector2{8, 15}));
}

TEST_F(ExtensionsTest, ColourValues) {
    EXPECT_EQ(Base::SetAlpha(engine::Color(1, 0, 0, 0.2f), -1).a, 1);
    EXPECT_FLOAT_EQ(Base::SetAlpha(engine::Color(1, 0, 0, 0.2f), 51).a, 0.2f);
    // Any negative alpha means fully opaque, not just -1.
    EXPECT_EQ(Base::SetAlpha(engine::Color(1, 0, 0, 0.2f), -0.5f).a, 1);
    // The second argument replaces the colour's own alpha: 128 is 80 in hexadecimal. The green of
    // 0.5 is 127.5 of 255 and rounds up to 80 too.
    EXPECT_EQ(Base::ConverterColor(engine::Color(1, 0.5f, 0, 1), 128), "FF800080");
    // The tag is written with full opacity, FF, although the colour passed in has an alpha of 0.3.
    EXPECT_EQ(Base::ConvertStringColor("Nitro", engine::Color(0, 0, 1, 0.3f)), "<color=#0000FFFF>Nitro</color>");
}

TEST_F(ExtensionsTest, RendererColoursGoToTheSharedOrTheOwnMaterial) {
    auto shared = std::make_shared<engine::Material>();
    auto* a = engine::GameObject::Create("A")->AddComponent<engine::MeshRenderer>();
    auto* b = engine::GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Writes to the shared material, so the other renderer changes as well.
    Base::SetColor(*a, engine::Color::red());
    EXPECT_EQ(b->sharedMaterial()->color(), engine::Color::red());
    // Unlike SetColor above, this goes to the renderer's own copy; the shared material keeps its
    // alpha of 1.
    Base::SetAlpha(*a, 0.5f);
    EXPECT_EQ(a->material().color().a, 0.5f);
    EXPECT_EQ(shared->color().a, 1) << "the other renderers keep theirs";
    auto* image = engine::GameObject::Create("Image")->AddComponent<engine::Image>();
    EXPECT_EQ(Base::SetAlpha(*image, 0.25f), engine::Color(1, 1, 1, 0.25f));
}

TEST_F(ExtensionsTest, SpriteRendererColoursAndAlphaKeepingTheTint) {
    auto* sprite = engine::GameObject::Create("Marker")->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(Base::SetColor(*sprite, engine::Color(0.2f, 0.4f, 0.6f, 1)), engine::Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(Base::SetAlpha(*sprite, 0.25f), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(Base::GetColor(*sprite), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
}

class ColorTweenTest : public ExtensionsTest {
protected:
    ColorTweenTest() {
        // Red, green and blue run from 0 to 1 while alpha falls from 1 to 0.5. At position t the
        // colour is therefore t with an alpha of 1 - 0.5 * t, which at 0.6 gives 0.6 and 0.7.
        gradient.SetKeys({{engine::Color::black(), 0}, {engine::Color::white(), 1}}, {{1, 0}, {0.5f, 1}});
        renderer = engine::GameObject::Create("Ramp")->AddComponent<engine::MeshRenderer>();
        // Member initialisers run before this body, so shared already exists although it is
        // declared further down.
        renderer->SetSharedMaterial(shared);
    }

    engine::Gradient gradient;
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Ramp");
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(ColorTweenTest, DOColorStartsAtTheGradientAtFromAndEndsAtTo) {
    const engine::Color start = Base::DOColor(*renderer, gradient, 1, 0.2f, 0.6f);
    EXPECT_EQ(start, gradient.Evaluate(0.2f));
    EXPECT_EQ(renderer->material().color(), start) << "set at once, before the first step";
    Run(0.5f);
    const engine::Color midway = renderer->material().color();
    EXPECT_GT(midway.r, start.r);
    EXPECT_LT(midway.r, 0.6f);
    // Brings the total to 1.1 seconds, past the duration of 1, so the tween has reached its end
    // value.
    Run(0.6f);
    const engine::Color end = renderer->material().color();
    EXPECT_NEAR(end.r, 0.6f, 1e-5f);
    EXPECT_NEAR(end.b, 0.6f, 1e-5f);
    EXPECT_NEAR(end.a, 0.7f, 1e-5f);
    EXPECT_EQ(shared->color(), engine::Color::white()) << "only the renderer's own copy changes";
}

TEST_F(ColorTweenTest, DOColorOfADestroyedRendererStopsWithoutTouchingItsMaterial) {
    Base::DOColor(*renderer, gradient, 1, 0, 1);
    // The tween has already given the renderer its own copy. Holding it here keeps the colour
    // readable after the renderer is gone.
    const std::shared_ptr<engine::Material> own = renderer->sharedMaterial();
    Run(0.3f);
    engine::Destroy(&renderer->gameObject());
    Frames(1);
    // Read only after the frame that carries out the destruction, since the tween may still step
    // until then.
    const engine::Color atDestruction = own->color();
    EXPECT_GT(atDestruction.r, 0) << "the tween was running";
    engine::LogCapture log;
    Run(1);
    EXPECT_EQ(own->color(), atDestruction);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ExtensionsTest, ScaleTweensKeepTheOtherComponentsAndCompleteOnlyForALiveRect) {
    auto* rect = engine::GameObject::Create("Panel")->UseTransform<engine::RectTransform>();
    rect->SetLocalScale({1, 2, 3});
    int completed = 0;
    // Half a second long and run for 0.6, so the completion has been called by the time of the
    // checks.
    Base::DOLocalScaleX(*rect, 4, 0.5f, [&] { ++completed; });
    Run(0.6f);
    EXPECT_EQ(rect->localScale(), (engine::Vector3{4, 2, 3}));
    EXPECT_EQ(completed, 1);

    Base::DOLocalScale(*rect, 0, 0.5f, [&] { ++completed; });
    Run(0.2f);
    // Destroyed 0.2 seconds into a tween of 0.5. The run that follows goes past its planned end,
    // and the counter has to stay at 1.
    engine::Destroy(&rect->gameObject());
    Run(0.5f);
    EXPECT_EQ(completed, 1) << "no completion once the rectangle is gone";
}

TEST_F(ExtensionsTest, ClearChildReturnsPooledChildrenLastFirstAndDestroysTheRest) {
    auto* parent = engine::GameObject::Create("List");
    std::vector<std::string> returned;
    for (const char* name : {"A", "B", "C"}) {
        auto* child = engine::GameObject::Create(name, &parent->transform());
        // B is left untracked, so the clearing meets both kinds of children.
        if (std::string(name) != "B")
            Base::PooledObjects::Track(*child, [&](engine::GameObject& o) {
                returned.push_back(o.name());
                // Returning only deactivates the object and leaves it under its parent, which is
                // why A and C are still counted after the first clearing.
                o.SetActive(false);
            });
    }
    Base::ClearChild(parent->transform());
    EXPECT_THAT(returned, ElementsAre("C", "A"));
    Frames(1);
    EXPECT_EQ(parent->transform().childCount(), 2) << "the child no pool handed out is destroyed";
    // A and C were already returned, so their callback is not called again; they are destroyed
    // instead, and the list is empty after the next frame.
    Base::RecycleChild(parent->transform());
    EXPECT_EQ(returned.size(), 2u) << "a returned object is not returned twice";
    Frames(1);
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(ExtensionsTest, HierarchyShortcuts) {
    auto* root = engine::GameObject::Create("Root");
    auto* child = engine::GameObject::Create("Child", &root->transform());
    auto* grandchild = engine::GameObject::Create("Grandchild", &child->transform());
    Base::SetLayer(root->transform(), 8);
    EXPECT_EQ(grandchild->layer(), 8);
    // Only direct children are listed, whereas SetLayer above reaches the grandchild too.
    EXPECT_THAT(Base::GetChilds(root->transform()), ElementsAre(&child->transform()));

    auto* shape = engine::GameObject::Create("Shape")->AddComponent<Base::ShapeTransform>();
    auto& p0 = engine::GameObject::Create("P0")->transform();
    p0.SetLocalPosition({1, 0, 0});
    // Targets are paired with positions by index. The empty second entry leaves its target at the
    // origin and still counts in totalPos.
    shape->posList = {&p0, nullptr};
    std::vector<engine::Ref<engine::Transform>> targets{&grandchild->transform(), &child->transform()};
    shape->SetChildPos(&targets);
    EXPECT_EQ(grandchild->transform().localPosition(), (engine::Vector3{1, 0, 0}));
    EXPECT_EQ(child->transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(shape->totalPos(), 2);
}

TEST_F(ExtensionsTest, ContentFitterRefreshFollowsItsTextAndSkipsInactiveBranches) {
    auto* root = engine::GameObject::Create("Panel");
    engine::RectTransformOf(*root);
    const auto fitted = [&](const char* name, bool active) {
        auto* object = engine::GameObject::Create(name, &engine::RectTransformOf(*root));
        auto* text = object->AddComponent<engine::Text>();
        object->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::FitMode::PreferredSize;
        object->SetActive(active);
        return text;
    };
    engine::Text* shown = fitted("Shown", true);
    engine::Text* hidden = fitted("Hidden", false);
    auto* refresh = root->AddComponent<Base::ContentFitterRefresh>();
    // Set before the first frame, so the component has its text when it starts.
    refresh->contentText = shown;
    Frames(1);

    // The hidden text changes first, so the refresh set off by the shown one finds both changed
    // and still passes over the inactive branch.
    hidden->SetText("0123456789");
    shown->SetText("0123456789");
    EXPECT_FLOAT_EQ(shown->rectTransform().rect().width, 180) << "ten characters of half an em at 36";
    EXPECT_FLOAT_EQ(hidden->rectTransform().rect().width, 100) << "an inactive branch is skipped";

    engine::Destroy(refresh);
    Frames(1);
    shown->SetText("01234");
    // Five characters would need 90, half of the earlier width. The old 180 shows that nothing
    // refitted the text.
    EXPECT_FLOAT_EQ(shown->rectTransform().rect().width, 180) << "no refresh once the component is gone";
}

}  // namespace
}  // namespace foundation_test
