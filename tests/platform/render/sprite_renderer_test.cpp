#include "platform/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/game_object.h"
#include "tests/platform/math/math_test_support.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class SpriteRendererTest : public testing_support::TestWorld {};

TEST_F(SpriteRendererTest, TintIsItsOwnAndLeavesTheMaterialAlone) {
    auto* renderer = GameObject::Create("Marker")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->color(), Color::white());
    auto shared = std::make_shared<Material>("Sprites");
    renderer->SetSharedMaterial(shared);
    renderer->SetColor(Color(1, 0, 0, 0.5f));
    EXPECT_EQ(renderer->color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_FALSE(renderer->hasOwnMaterial());
}

TEST_F(SpriteRendererTest, BoundsAreTheSpriteAreaAroundItsPivotInWorldUnits) {
    auto* go = GameObject::Create("Arrow");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->SetLocalBounds(Bounds({0, 0, 1}, {1, 1, 1}));
    EXPECT_VEC_NEAR(renderer->bounds().center, Vector3(0, 0, 1), 1e-5f) << "no sprite: the set bounds";

    auto texture = std::make_shared<Texture2D>(256, 128, "arrows");
    // 200 x 100 pixels at 100 per unit, pivot at the bottom-left corner.
    renderer->SetSprite(Sprite::Create(texture, Rect(0, 0, 200, 100), {0, 0}, 100));
    go->transform().SetPosition({10, 0, 0});
    const Bounds world = renderer->bounds();
    EXPECT_VEC_NEAR(world.min(), Vector3(10, 0, 0), 1e-5f);
    EXPECT_VEC_NEAR(world.max(), Vector3(12, 1, 0), 1e-5f);

    renderer->SetSprite(Sprite::Create(texture, Rect(0, 0, 200, 100)));  // centred
    EXPECT_VEC_NEAR(renderer->bounds().center, Vector3(10, 0, 0), 1e-5f);
    EXPECT_VEC_NEAR(renderer->bounds().size(), Vector3(2, 1, 0), 1e-5f);
}

}  // namespace
}  // namespace engine
