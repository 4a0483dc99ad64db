// What the screen shows on the real content: the garage car seen by the home scene's main camera, then
// the car on the road in free roam, each with the sky around it; the UI camera draws only its
// canvases over the main camera's view.
#include <gtest/gtest.h>

#include "platform/capture/frame_renderer.h"
#include "platform/render/camera.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"
#include "tests/content/support/content_world.h"
#include "tests/support/render_scene.h"

namespace content_test {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;

using ScreenViewTest = ContentWorld;

engine::Color32 PixelOf(const engine::Texture2D& picture, const engine::Vector3& world) {
    const engine::Vector3 v = engine::Camera::main()->WorldToViewportPoint(world);
    return testing_support::PixelAt(picture, static_cast<int>(v.x * kWidth), static_cast<int>(v.y * kHeight));
}

// The car's paint at the middle of its body; the main camera's background at the top corners.
void ExpectCarAndSky() {
    auto picture = engine::RenderScreen(kWidth, kHeight);
    ASSERT_TRUE(picture) << picture.error();
    const engine::Transform& car = engine::vehicle::VehicleManager::Get().activePlayerVehicle()->transform();
    const engine::Color32 paint = PixelOf(**picture, car.position() + car.up() * 0.8f);
    EXPECT_GT(paint.r, 100);
    EXPECT_LT(paint.g * 2, paint.r) << "the car's red paint";
    const engine::Color sky = engine::Camera::main()->backgroundColor;
    EXPECT_TRUE(testing_support::NearColor(testing_support::PixelAt(**picture, 2, kHeight - 2), sky));
}

TEST_F(ScreenViewTest, HomeAndFreeRoamShowTheCarUnderTheSky) {
    ASSERT_TRUE(Boot());
    {
        SCOPED_TRACE("home");
        ExpectCarAndSky();
    }
    ASSERT_TRUE(DriveOff());
    SCOPED_TRACE("free roam");
    ExpectCarAndSky();
}

}  // namespace
}  // namespace content_test
