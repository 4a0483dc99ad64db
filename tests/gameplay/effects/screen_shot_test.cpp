#include "gameplay/effects/screen_shot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/screen.h"
#include "tests/support/render_scene.h"
#include "tests/support/test_world.h"

namespace gameplay_test {
namespace {

using engine::Color;
using testing_support::NearColor;
using testing_support::ReadPicture;

// A camera over the photographer's children: three cubes side by side in different colours, all
// shown at first.
class ScreenShotTest : public testing_support::TestWorld {
protected:
    ScreenShotTest() {
        engine::Screen::SetNativeResolution(48, 32);
        camera = testing_support::MakeSceneCamera();
        shooter = engine::GameObject::Create("Vehicles")->AddComponent<ScreenShot>();
        for (int i = 0; i < 3; ++i)
            children[i] = &testing_support::MakeCube(kChildren[i].first, {1.5f * static_cast<float>(i - 1), 0, 6},
                                                     kChildren[i].second, 1, &shooter->transform())
                               ->gameObject();
    }

    // Which children the capture shows, each at the middle of its cube.
    std::vector<bool> Shown(const std::string& file) const {
        const auto picture = ReadPicture(dataDir() / file);
        if (!picture) return {};
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) {
            const engine::Vector3 at = camera->WorldToScreenPoint(children[i]->transform().position());
            shown.push_back(NearColor(testing_support::PixelAt(*picture, static_cast<int>(at.x), static_cast<int>(at.y)),
                                      kChildren[i].second));
        }
        return shown;
    }

    bool Saved(const std::string& name) const { return std::filesystem::exists(dataDir() / (name + ".png")); }

    static constexpr std::pair<const char*, Color> kChildren[] = {
        {"Green", Color::green()}, {"Blue", Color::blue()}, {"Red", Color::red()}};
    engine::Camera* camera;
    ScreenShot* shooter;
    engine::GameObject* children[3];
};

TEST_F(ScreenShotTest, CaptureScreenShotSavesSomeLevelAtTheScreensSize) {
    shooter->CaptureScreenShot();
    const auto picture = ReadPicture(dataDir() / "SomeLevel.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 48);
    EXPECT_EQ(picture->height(), 32);
}

TEST_F(ScreenShotTest, VehiclesArePhotographedOneByOneOnTheirTimedSteps) {
    shooter->CaptureScreenShotVehicles();
    Run(0.6f);
    EXPECT_FALSE(Saved("Green"));
    Run(0.1f);  // 0.65 s after the start
    EXPECT_TRUE(Saved("Green"));
    EXPECT_TRUE(children[1]->activeSelf());  // not yet hidden: hiding comes with the next child's turn
    Run(0.1f);
    EXPECT_FALSE(children[0]->activeSelf());
    EXPECT_FALSE(Saved("Blue"));
    Run(2);
    // Each child is shown for its own capture; the one before it is hidden, the later ones untouched.
    EXPECT_EQ(Shown("Green.png"), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Shown("Blue.png"), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Shown("Red.png"), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(children[1]->activeSelf());
    EXPECT_TRUE(children[2]->activeSelf());
}

TEST_F(ScreenShotTest, NoChildrenNoCaptures) {
    for (engine::GameObject* child : children) engine::DestroyImmediate(child);
    shooter->CaptureScreenShotVehicles();
    Run(2);
    EXPECT_TRUE(std::filesystem::is_empty(dataDir()));
}

TEST_F(ScreenShotTest, StopsWhenItsObjectIsDestroyed) {
    shooter->CaptureScreenShotVehicles();
    Run(0.7f);
    ASSERT_TRUE(Saved("Green"));
    engine::Destroy(&shooter->gameObject());
    Run(2);
    EXPECT_FALSE(Saved("Blue"));
}

}  // namespace
}  // namespace gameplay_test
