#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/screen.h"
#include "tests/platform/math/math_test_support.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class CameraTest : public testing_support::TestWorld {
protected:
    Camera* MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
        auto* go = GameObject::Create(name);
        go->SetTag(tag);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("untagged");
    Camera* disabled = MakeCamera("disabled", "MainCamera");
    disabled->SetEnabled(false);
    Camera* inactive = MakeCamera("inactive", "MainCamera");
    inactive->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    Camera* first = MakeCamera("first", "MainCamera");
    MakeCamera("second", "MainCamera");
    EXPECT_EQ(Camera::main(), first);
    DestroyImmediate(&first->gameObject());
    EXPECT_EQ(Camera::main()->gameObject().name(), "second");
}

// Main is kept between calls; each change that can make another camera the main one is seen.
TEST_F(CameraTest, MainFollowsEnablingDisablingDestructionAndTags) {
    Camera* first = MakeCamera("first", "MainCamera");
    Camera* second = MakeCamera("second", "MainCamera");
    ASSERT_EQ(Camera::main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);

    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    first->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), first);

    first->gameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::main(), second);
    first->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);

    Destroy(&first->gameObject());
    Frames(1);
    EXPECT_EQ(Camera::main(), second);
    Destroy(second);
    Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);

    auto* later = GameObject::Create("later");
    Camera* third = later->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    later->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), third);
}

TEST_F(CameraTest, PixelSizeAndAspectFollowTheScreen) {
    Camera* camera = MakeCamera("cam");
    EXPECT_EQ(camera->pixelWidth(), 1920);
    EXPECT_EQ(camera->pixelHeight(), 1080);
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
    Screen::SetResolution(1080, 2400);
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 2400.0f);
}

TEST_F(CameraTest, FieldOfViewStaysWithinAValidRange) {
    Camera* camera = MakeCamera("cam");
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60);
    camera->SetFieldOfView(200);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 179);
    camera->SetFieldOfView(-5);
    EXPECT_GT(camera->fieldOfView(), 0);
}

TEST_F(CameraTest, ProjectsTheViewCentreAndFrustumEdgesOntoTheScreen) {
    Camera* camera = MakeCamera("cam");
    camera->transform().SetPosition({10, 2, -5});
    camera->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // looking along +X
    const float half_height = std::tan(30 * kDeg2Rad) * 20;          // 60 degree view, 20 units away

    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    const Case cases[] = {
        {{30, 2, -5}, {960, 540, 20}},                // straight ahead
        {{30, 2 + half_height, -5}, {960, 1080, 20}},  // top edge of the view
        {{30, 2 - half_height, -5}, {960, 0, 20}},     // bottom edge
        {{30, 2, -5 - half_height * 1920 / 1080}, {1920, 540, 20}},  // right edge (camera right is -Z)
        {{0, 2, -5}, {960, 540, -10}},                // behind the camera
    };
    for (const Case& c : cases) {
        EXPECT_VEC_NEAR(camera->WorldToScreenPoint(c.world), c.screen, 0.05f);
        if (c.screen.z > 0) {
            EXPECT_VEC_NEAR(camera->ScreenToWorldPoint(c.screen), c.world, 1e-3f);
        }
    }
    EXPECT_VEC_NEAR(camera->ViewportToWorldPoint({0.5f, 1, 20}), Vector3(30, 2 + half_height, -5), 1e-3f);
}

TEST_F(CameraTest, ScreenPointRaysStartOnTheNearPlaneAndPassThroughThePoint) {
    Camera* camera = MakeCamera("cam");
    camera->transform().SetPosition({0, 5, 0});
    camera->transform().SetRotation(Quaternion::Euler(30, 20, 0));
    const Vector2 point{300, 800};
    const Ray ray = camera->ScreenPointToRay(point);
    EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5f);
    EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane, 1e-4f);
    const Vector3 far_point = camera->WorldToScreenPoint(ray.GetPoint(50));
    EXPECT_VEC_NEAR(ToVector2(far_point), point, 0.05f);
}

TEST_F(CameraTest, ScaledCamerasMeasureDistancesInWorldUnits) {
    Camera* camera = MakeCamera("cam");
    camera->transform().SetLocalScale({3, 3, 3});
    EXPECT_VEC_NEAR(camera->WorldToScreenPoint({0, 0, 7}), Vector3(960, 540, 7), 1e-3f);
}

TEST_F(CameraTest, OverlayStackKeepsAppendOrderAndForgetsDestroyedCameras) {
    Camera* base = MakeCamera("base");
    Camera* ui = MakeCamera("ui");
    Camera* ads = MakeCamera("ads");
    ui->renderType = ads->renderType = CameraRenderType::Overlay;
    base->cameraStack().push_back(ui);
    base->cameraStack().push_back(ads);
    ASSERT_EQ(base->cameraStack().size(), 2u);
    EXPECT_EQ(base->cameraStack()[0], ui);
    EXPECT_EQ(base->cameraStack()[1], ads);
    DestroyImmediate(&ui->gameObject());
    EXPECT_FALSE(base->cameraStack()[0]);
    EXPECT_EQ(base->cameraStack()[1], ads);
}

}  // namespace
}  // namespace engine
