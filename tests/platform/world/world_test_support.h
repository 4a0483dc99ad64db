#pragma once
// A test world with a main camera carrying a camera brain, and helpers to place virtual cameras.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/world/camera_brain.h"
#include "platform/world/virtual_camera.h"
#include "tests/support/test_world.h"

namespace world_test {

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraWorld : public testing_support::TestWorld {
protected:
    CameraWorld() {
        engine::GameObject* main = engine::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        camera_ = main->AddComponent<engine::Camera>();
        brain_ = main->AddComponent<engine::CameraBrain>();
        brain_->blendTime = 0;  // cuts, unless a test asks for blends
    }

    engine::CameraBrain& brain() { return *brain_; }
    engine::Camera& mainCamera() { return *camera_; }
    engine::Transform& mainTransform() { return camera_->transform(); }

    engine::VirtualCamera* MakeCamera(const std::string& name, int priority, const engine::Vector3& position) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* camera = go->AddComponent<engine::VirtualCamera>();
        camera->priority = priority;
        return camera;
    }

    engine::Transform* MakeTarget(const std::string& name, const engine::Vector3& position, float yaw = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0, yaw, 0));
        return &go->transform();
    }

private:
    engine::Camera* camera_ = nullptr;
    engine::CameraBrain* brain_ = nullptr;
};

}  // namespace world_test
