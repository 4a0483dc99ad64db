// An explosion pushes the body above each collider on the vehicles' layer within its radius; a
// collider without a parent has no body above it and is left alone.
#include <gtest/gtest.h>

#include "gameplay/car_damage/explosive.h"
#include "platform/physics/physics_layers.h"
#include "tests/gameplay/car_damage/damage_world.h"

namespace gameplay_test {
namespace {

constexpr int kVehicles = 9;

using ExplosiveTest = DamageTest;

engine::Rigidbody* Target(const std::string& name, Vector3 at, bool shellAsChild) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->transform().SetPosition(at);
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(100);
    body->SetUseGravity(false);
    engine::GameObject* holder = root;
    if (shellAsChild) holder = engine::GameObject::Create("Shell", &root->transform());
    holder->SetLayer(kVehicles);
    holder->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 4});
    return body;
}

TEST_F(ExplosiveTest, ItPushesTheBodyAboveAShellOnTheVehiclesLayerAndSkipsAColliderWithoutParent) {
    engine::PhysicsLayers::Get().SetName(kVehicles, Q::Explosive::kVehicleLayer);
    engine::Rigidbody* car = Target("Car", {3, 0, 0}, true);
    engine::Rigidbody* loose = Target("Loose", {-3, 0, 0}, false);
    engine::Rigidbody* far = Target("Far", {30, 0, 0}, true);
    auto* tnt = engine::GameObject::Create("Cactus")->AddComponent<Q::Explosive>();
    Steps(1);
    tnt->Explode();
    Steps(2);
    EXPECT_GT(car->velocity().x, 0.01f);
    EXPECT_EQ(loose->velocity(), Vector3{});
    EXPECT_EQ(far->velocity(), Vector3{});
}

}  // namespace
}  // namespace gameplay_test
