#pragma once
// Scenes with known pixels for the tests of drawing and capturing: a camera at the origin looking
// along +Z over a known background, a sun shining the same way (faces towards the camera are fully
// lit, so a saturated colour reads back as itself), plain-coloured cubes, and reading pictures back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/png_codec.h"
#include "platform/render/primitives.h"

namespace testing_support {

inline const engine::Color kSceneBackground{0.2f, 0.4f, 0.6f, 1};

inline engine::Camera* MakeSceneCamera() {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject().SetTag("MainCamera");
    camera->backgroundColor = kSceneBackground;
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    return camera;
}

inline engine::MeshRenderer* MakeCube(const std::string& name, engine::Vector3 at, engine::Color color,
                                      float size = 1, engine::Transform* parent = nullptr) {
    engine::GameObject* cube = engine::GameObject::Create(name, parent);
    cube->transform().SetPosition(at);
    cube->transform().SetLocalScale(engine::Vector3::one() * size);
    cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MakeBoxMesh());
    auto* renderer = cube->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>());
    renderer->sharedMaterial()->SetColor(color);
    return renderer;
}

inline engine::Color32 PixelAt(const engine::Texture2D& picture, int x, int y) {
    return picture.pixels()[static_cast<size_t>(y) * static_cast<size_t>(picture.width()) + static_cast<size_t>(x)];
}

inline engine::Color32 CentrePixel(const engine::Texture2D& picture) {
    return PixelAt(picture, picture.width() / 2, picture.height() / 2);
}

// Channels within a few steps of the expected colour (filtering and rounding).
inline ::testing::AssertionResult NearColor(engine::Color32 actual, engine::Color expected, int tolerance = 3) {
    const auto diff = [](uint8_t a, float e) { return std::abs(static_cast<int>(a) - static_cast<int>(e * 255 + 0.5f)); };
    if (diff(actual.r, expected.r) <= tolerance && diff(actual.g, expected.g) <= tolerance &&
        diff(actual.b, expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ") expected (" << expected.r * 255 << ", " << expected.g * 255 << ", "
                                         << expected.b * 255 << ")";
}

// The PNG file's picture, or null (with a test failure) when it is missing or not a PNG.
inline std::shared_ptr<engine::Texture2D> ReadPicture(const std::filesystem::path& path) {
    auto bytes = engine::ReadFile(path);
    if (!bytes) {
        ADD_FAILURE() << bytes.error();
        return nullptr;
    }
    auto picture = engine::DecodePNG(*bytes);
    if (!picture) {
        ADD_FAILURE() << path << ": " << picture.error();
        return nullptr;
    }
    return *picture;
}

}  // namespace testing_support
