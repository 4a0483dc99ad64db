#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_layers.h"
#include "tests/platform/physics/physics_test_support.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

class QueriesTest : public PhysicsTest {
protected:
    void SetUp() override {
        engine::PhysicsLayers& layers = engine::PhysicsLayers::Get();
        layers.SetName(8, "Road");
        layers.SetName(9, "Vehicle");
        // Along +z from the origin: a box on "Vehicle" at z 5, one on "Road" at z 10.
        near_ = Box("Near", {0, 0, 5}, {1, 1, 1});
        near_->gameObject().SetLayer(9);
        far_ = Box("Far", {0, 0, 10}, {1, 1, 1});
        far_->gameObject().SetLayer(8);
    }
    engine::BoxCollider* near_ = nullptr;
    engine::BoxCollider* far_ = nullptr;
};

TEST_F(QueriesTest, RaycastByMaskSkipsOtherLayers) {
    struct Case {
        int mask;
        const char* expected;  // null: no hit
        float distance;
    };
    const Case cases[] = {
        {engine::LayerMask::kDefaultRaycastLayers, "Near", 4.5f},
        {engine::LayerMask::GetMask({"Road"}), "Far", 9.5f},
        {engine::LayerMask::GetMask({"Vehicle"}), "Near", 4.5f},
        {engine::LayerMask::GetMask({"Default"}), nullptr, 0},
        {engine::LayerMask::GetMask({"No Such Layer"}), nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    }
}

TEST_F(QueriesTest, RaycastStopsAtItsDistanceAndRaycastAllListsNearestFirst) {
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f));
    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 2});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near_);
    EXPECT_EQ(hits[1].collider, far_);
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, -1}).empty());
}

TEST_F(QueriesTest, TriggerInteractionDecidesWhetherTriggersAreHit) {
    engine::BoxCollider* zone = Box("Zone", {0, 0, 2}, {1, 1, 1});
    zone->SetIsTrigger(true);
    struct Case {
        QueryTriggerInteraction triggers;
        bool worldHitsTriggers;
        const char* expected;
    };
    const Case cases[] = {
        {QueryTriggerInteraction::UseGlobal, true, "Zone"},
        {QueryTriggerInteraction::UseGlobal, false, "Near"},
        {QueryTriggerInteraction::Ignore, true, "Near"},
        {QueryTriggerInteraction::Collide, false, "Zone"},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.worldHitsTriggers);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, engine::LayerMask::kEverything, c.triggers));
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    }
}

TEST_F(QueriesTest, RayFindsTheColliderOfABodyAndCanLeaveTheBodyOut) {
    engine::Rigidbody* body = DynamicBox("Body", {0, 0, -5});
    body->SetUseGravity(false);
    engine::BoxCollider* wing = Box("Wing", {3, 0, -5}, {1, 1, 1}, &body->transform());
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider, wing);
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_EQ(hit.transform(), &body->transform());
    engine::QueryFilter filter;
    filter.ignoreBody = body;
    EXPECT_FALSE(engine::PhysicsWorld::Get().Raycast(engine::Ray({3, 0, 0}, {0, 0, -1}), 100, filter, hit));
}

TEST_F(QueriesTest, DisabledColliderIsNotThereUntilEnabledAgain) {
    near_->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, far_);
    near_->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, near_);
    near_->gameObject().SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, far_);
}

TEST_F(QueriesTest, LayerNamesOutOfRangeAreRefusedClearly) {
    engine::LogCapture log;
    engine::PhysicsLayers::Get().SetName(32, "Nowhere");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "outside 0..31"));
    EXPECT_EQ(engine::LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(engine::LayerMask::LayerToName(40), "");
    EXPECT_EQ(engine::LayerMask::GetMask({"Road", "Vehicle"}), (1 << 8) | (1 << 9));
}

TEST_F(QueriesTest, SphereCastCatchesWhatTheRayMisses) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0.8f, 0, 0}, {0, 0, 1}, hit));
    ASSERT_TRUE(Physics::SphereCast({0.8f, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, near_);
    EXPECT_GT(hit.distance, 4);
    EXPECT_LT(hit.distance, 4.5f);
    EXPECT_FALSE(Physics::SphereCast({0.8f, 0, 0}, 0.2f, {0, 0, 1}, hit));
}

TEST_F(QueriesTest, OverlapSphereListsTouchingCollidersByMask) {
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 1), (std::vector<engine::Collider*>{near_}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 3), (std::vector<engine::Collider*>{near_, far_}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 3, engine::LayerMask::GetMask({"Road"})),
              (std::vector<engine::Collider*>{far_}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 7.5f}, 1).empty());
}

TEST_F(QueriesTest, ClosestPointsAndBoundsOfEachShape) {
    engine::GameObject* go = engine::GameObject::Create("Shapes");
    go->transform().SetPosition({20, 0, 0});
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(2);
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4);
    capsule->SetDirection(engine::CapsuleCollider::Direction::X);

    EXPECT_NEAR(Vector3::Distance(sphere->ClosestPoint({30, 0, 0}), {22, 0, 0}), 0, 1e-5f);
    EXPECT_EQ(sphere->ClosestPoint({20.5f, 0, 0}), (Vector3{20.5f, 0, 0}));  // inside
    EXPECT_NEAR(Vector3::Distance(capsule->ClosestPoint({30, 0, 0}), {22, 0, 0}), 0, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(capsule->ClosestPoint({21, 5, 0}), {21, 0.5f, 0}), 0, 1e-5f);
    EXPECT_EQ(capsule->bounds().size(), (Vector3{4, 1, 1}));

    near_->transform().SetRotation(engine::Quaternion::Euler(0, 45, 0));
    near_->transform().SetLocalScale({2, 1, 1});
    EXPECT_NEAR(near_->bounds().size().x, 3 * std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(near_->ClosestPoint({0, 3, 5}).y, 0.5f, 1e-5f);
    EXPECT_EQ(near_->ClosestPointOnBounds({0, 3, 5}).y, 0.5f);
}

}  // namespace
}  // namespace physics_test
