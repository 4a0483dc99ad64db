#include "platform/render/texture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/render/image_resources.h"
#include "platform/render/sprite.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1.0f / 255);
    EXPECT_NEAR(actual.g, expected.g, 1.0f / 255);
    EXPECT_NEAR(actual.b, expected.b, 1.0f / 255);
    EXPECT_NEAR(actual.a, expected.a, 1.0f / 255);
}

TEST(Texture, PixelsAreAddressedFromTheBottomLeftAndClampedAtTheEdges) {
    Texture2D texture(3, 2, "tex");
    EXPECT_EQ(texture.pixels().size(), 6u);
    texture.SetPixel(2, 1, Color::red());
    texture.SetPixel(5, 5, Color::blue());  // outside: dropped
    EXPECT_EQ(texture.GetPixel(2, 1), Color::red());
    EXPECT_EQ(texture.GetPixel(9, 9), Color::red());  // reads clamp to the corner
    EXPECT_EQ(texture.GetPixel(0, 0), Color::clear());
    EXPECT_THROW(texture.SetPixels(std::vector<Color32>(5)), std::invalid_argument);
    EXPECT_EQ(Texture2D(0, -1).width(), 1);
}

TEST(Texture, BilinearResizeBlendsNeighbouringPixels) {
    Texture2D gradient(2, 1, "gradient");
    gradient.SetPixel(0, 0, Color::black());
    gradient.SetPixel(1, 0, Color::white());
    const auto wide = gradient.ResizedBilinear(4, 1);
    ASSERT_EQ(wide->width(), 4);
    EXPECT_EQ(wide->height(), 1);
    EXPECT_EQ(wide->name(), "gradient");
    // Sample centres at u = 1/8, 3/8, 5/8, 7/8 fall at 0, 0.25, 0.75 and 1 of the way between pixels.
    const float expected[] = {0, 0.25f, 0.75f, 1};
    for (int x = 0; x < 4; ++x) ExpectColorNear(wide->GetPixel(x, 0), Color(expected[x], expected[x], expected[x], 1));

    const auto shrunk = wide->ResizedBilinear(1, 1);
    ExpectColorNear(shrunk->GetPixel(0, 0), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(Sprite, ShowsAnAreaOfItsTextureClampedToIt) {
    auto atlas = std::make_shared<Texture2D>(256, 128, "atlas");
    auto icon = Sprite::Create(atlas, Rect(200, 100, 100, 100), {0.5f, 0});
    EXPECT_EQ(icon->rect(), Rect(200, 100, 56, 28));
    EXPECT_EQ(icon->pivot(), Vector2(0.5f, 0));
    EXPECT_EQ(icon->texture(), atlas);
    EXPECT_EQ(icon->name(), "atlas");
    auto whole = Sprite::Create(atlas);
    EXPECT_EQ(whole->width(), 256);
    EXPECT_EQ(whole->height(), 128);
}

class ImageResources : public testing_support::TestWorld {
protected:
    ~ImageResources() override { Resources::Clear(); }
};

TEST_F(ImageResources, RegisteredImagesAreFoundByName) {
    auto texture = std::make_shared<Texture2D>(8, 8, "coin");
    auto sprite = Sprite::Create(texture);
    Resources::Register<Texture2D>("coin", texture);
    Resources::Register<Sprite>("coin", sprite);
    LogCapture log;
    EXPECT_EQ(LoadTexture("coin"), texture);
    EXPECT_EQ(LoadSprite("coin"), sprite);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(ImageResources, UnknownNamesGiveAPlaceholderAndAWarning) {
    LogCapture log;
    auto sprite = LoadSprite("no_such_icon");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "Missing:no_such_icon");
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->GetPixel(0, 0), Color(1, 0, 1, 1));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no_such_icon"));

    auto texture = LoadTexture("no_such_texture");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "Missing:no_such_texture");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no_such_texture"));
}

}  // namespace
}  // namespace engine
