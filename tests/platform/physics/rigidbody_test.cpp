#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/time.h"
#include "tests/platform/physics/physics_test_support.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Quaternion;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::Vector3;

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, FallsUnderGravityAtTheFixedStep) {
    Rigidbody* body = DynamicBox("Box", {0, 100, 0});
    body->SetDrag(0);
    Steps(50);  // one second
    EXPECT_EQ(engine::PhysicsWorld::Get().stepCount(), 50);
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
    // Semi-implicit Euler: the fall after n steps is g·dt²·n(n+1)/2.
    EXPECT_NEAR(body->transform().position().y, 100 - 9.81f * kStep * kStep * 50 * 51 / 2, 1e-3f);
    EXPECT_EQ(body->transform().position(), body->position());
}

struct ForceCase {
    ForceMode mode;
    float expectedSpeedChange;  // of a 2 kg body pushed with 10 for one step
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityAsTheModeSays) {
    Rigidbody* body = DynamicBox("Box", {0, 10, 0}, {1, 1, 1}, 2);
    body->SetUseGravity(false);
    Steps(1);
    body->AddForce({10, 0, 0}, GetParam().mode);
    Steps(1);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeedChange, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f / 2 * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 10 * 0.02f},
                                           ForceCase{ForceMode::Impulse, 10.0f / 2},
                                           ForceCase{ForceMode::VelocityChange, 10}));

TEST_F(RigidbodyTest, TorqueAsAccelerationIgnoresMassAndShape) {
    Rigidbody* light = DynamicBox("Light", {0, 10, 0}, {1, 1, 1}, 1);
    Rigidbody* heavy = DynamicBox("Heavy", {5, 10, 0}, {2, 1, 3}, 50);
    for (Rigidbody* b : {light, heavy}) {
        b->SetUseGravity(false);
        b->SetAngularDrag(0);
    }
    Steps(1);
    const Vector3 turned = Quaternion::Euler(0, 30, 0) * Vector3{0, 0, 1};
    for (Rigidbody* b : {light, heavy}) b->AddTorque(turned * 3, ForceMode::Acceleration);
    Steps(1);
    for (Rigidbody* b : {light, heavy}) {
        EXPECT_NEAR(b->angularVelocity().x, turned.x * 3 * kStep, 1e-4f);
        EXPECT_NEAR(b->angularVelocity().z, turned.z * 3 * kStep, 1e-4f);
    }
}

TEST_F(RigidbodyTest, RelativeForceActsInTheBodysAxes) {
    Rigidbody* body = DynamicBox("Box", {0, 10, 0});
    body->SetUseGravity(false);
    body->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    Steps(1);
    body->AddRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(body->velocity().x, 1, 1e-4f);  // forward turned 90° about up is world right
    EXPECT_NEAR(body->velocity().z, 0, 1e-4f);
}

TEST_F(RigidbodyTest, ForceOffTheCentreSpinsAndPointVelocityFollows) {
    Rigidbody* body = DynamicBox("Box", {0, 10, 0});
    body->SetUseGravity(false);
    Steps(1);
    body->AddForceAtPosition({0, 0, 1}, body->position() + Vector3{1, 0, 0}, ForceMode::Impulse);
    Steps(1);
    const Vector3 spin = body->angularVelocity();
    EXPECT_LT(spin.y, -0.1f);  // pushing the right edge forward turns it about -up
    const Vector3 arm{0.5f, 0, 0};
    const Vector3 expected = body->velocity() + Vector3::Cross(spin, arm);
    const Vector3 measured = body->GetPointVelocity(body->worldCenterOfMass() + arm);
    EXPECT_NEAR((expected - measured).Magnitude(), 0, 1e-4f);
}

TEST_F(RigidbodyTest, FreezesHoldTheirAxes) {
    Rigidbody* frozen = DynamicBox("Frozen", {0, 10, 0});
    frozen->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    Steps(1);
    frozen->AddForceAtPosition({0, 0, 5}, frozen->position() + Vector3{1, 0, 0}, ForceMode::Impulse);
    Steps(20);
    EXPECT_FLOAT_EQ(frozen->position().y, 10);
    EXPECT_GT(frozen->position().z, 1);
    EXPECT_EQ(frozen->angularVelocity(), Vector3::zero());
    EXPECT_NEAR(Quaternion::Angle(frozen->rotation(), Quaternion::Identity()), 0, 1e-3f);
}

TEST_F(RigidbodyTest, FreezingAMovingBodyStopsItAlongTheFrozenAxes) {
    Rigidbody* moving = DynamicBox("Moving", {0, 10, 0});
    moving->SetUseGravity(false);
    moving->SetVelocity({3, 0, 12});
    moving->SetAngularVelocity({0, 2, 0});
    Steps(1);
    moving->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationY);
    const float z = moving->position().z;
    Steps(20);
    EXPECT_NEAR(moving->position().z, z, 1e-4f);
    EXPECT_NEAR(moving->velocity().x, 3, 1e-3f);
    EXPECT_EQ(moving->angularVelocity(), Vector3::zero());
    moving->SetConstraints(RigidbodyConstraints::None);
    moving->AddForce({0, 0, 5}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_GT(moving->velocity().z, 4);  // let go, it moves again
}

TEST_F(RigidbodyTest, DragSlowsTheBodyDown) {
    Rigidbody* free = DynamicBox("Free", {0, 10, 0});
    Rigidbody* dragged = DynamicBox("Dragged", {5, 10, 0});
    dragged->SetDrag(2);
    for (Rigidbody* b : {free, dragged}) {
        b->SetUseGravity(false);
        b->SetVelocity({10, 0, 0});
    }
    Steps(25);
    EXPECT_NEAR(free->velocity().x, 10, 1e-3f);
    // Each step keeps 1 / (1 + drag·dt) of the speed.
    EXPECT_NEAR(dragged->velocity().x, 10 * std::pow(1 / (1 + 2 * kStep), 25.0f), 0.01f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesOthers) {
    Ground();
    Rigidbody* pusher = DynamicBox("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
    pusher->SetIsKinematic(true);
    Rigidbody* crate = DynamicBox("Crate", {0, 0.5f, 0});
    Steps(5);
    EXPECT_FLOAT_EQ(pusher->transform().position().y, 0.5f);  // no gravity on a kinematic body
    pusher->AddForce({1000, 0, 0}, ForceMode::VelocityChange);
    for (int i = 0; i < 100; ++i) {
        pusher->transform().SetPosition(pusher->transform().position() + Vector3{0.05f, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->position().x, 2, 1e-4f);
    EXPECT_GT(crate->position().x, 2.4f);
}

TEST_F(RigidbodyTest, TeleportsBySetPositionAndByTransform) {
    Rigidbody* body = DynamicBox("Box", {0, 10, 0});
    body->SetUseGravity(false);
    Steps(1);
    body->SetPosition({5, 6, 7});
    EXPECT_EQ(body->transform().position(), (Vector3{5, 6, 7}));
    EXPECT_EQ(body->position(), (Vector3{5, 6, 7}));
    body->transform().SetPositionAndRotation({-3, 2, 1}, Quaternion::Euler(0, 45, 0));
    Steps(1);
    EXPECT_NEAR(Vector3::Distance(body->position(), {-3, 2, 1}), 0, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(body->rotation(), Quaternion::Euler(0, 45, 0)), 0, 1e-2f);
}

TEST_F(RigidbodyTest, ExplosionPushesAwayAndFadesWithDistance) {
    Rigidbody* near = DynamicBox("Near", {2, 10, 0});
    Rigidbody* far = DynamicBox("Far", {-20, 10, 0});
    for (Rigidbody* b : {near, far}) b->SetUseGravity(false);
    Steps(1);
    for (Rigidbody* b : {near, far}) b->AddExplosionForce(10, {0, 10, 0}, 5, 0, ForceMode::Impulse);
    Steps(1);
    // The nearest point of the box is 1.5 m away: 10 · (1 - 1.5 / 5) = 7 N·s on 1 kg.
    EXPECT_NEAR(near->velocity().x, 7, 1e-3f);
    EXPECT_EQ(far->velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, CentreOfMassComesFromTheCollidersUntilSet) {
    engine::GameObject* go = engine::GameObject::Create("Body");
    go->transform().SetPosition({0, 10, 0});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetCenter({0, 0, 2});
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    Steps(1);
    EXPECT_NEAR(Vector3::Distance(body->centerOfMass(), {0, 0, 2}), 0, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(body->worldCenterOfMass(), {0, 10, 2}), 0, 1e-5f);
    body->AddForceAtPosition({1, 0, 0}, body->worldCenterOfMass(), ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(body->angularVelocity().Magnitude(), 0, 1e-5f);

    body->SetCenterOfMass({0, -1, 0});
    Steps(1);
    EXPECT_NEAR(Vector3::Distance(body->worldCenterOfMass(), body->position() + Vector3{0, -1, 0}), 0, 1e-4f);
}

TEST_F(RigidbodyTest, ColliderLeavesItsBodyWhenItsObjectIsDetachedAndGetsItsOwn) {
    Ground();
    Rigidbody* car = DynamicBox("Car", {0, 0.5f, 0}, {2, 1, 4}, 1000);
    engine::BoxCollider* part = Box("Bumper", {0, 0.5f, 2.25f}, {2, 0.5f, 0.5f}, &car->transform());
    Steps(5);
    ASSERT_EQ(part->attachedRigidbody(), car);
    EXPECT_EQ(car->solidColliders().size(), 2u);

    // A part coming off: out of the hierarchy, then a body of its own, lifted clear.
    part->transform().SetParent(nullptr);
    part->transform().SetPosition({0, 3, 5});
    auto* own = part->gameObject().AddComponent<Rigidbody>();
    Steps(1);
    EXPECT_EQ(part->attachedRigidbody(), own);
    EXPECT_EQ(car->solidColliders().size(), 1u);
    Steps(40);
    EXPECT_LT(own->position().y, 1);      // it fell on its own
    EXPECT_NEAR(car->position().z, 0, 0.01f);  // the car stayed where it was

    engine::Destroy(&own->gameObject());
    Steps(1);
    EXPECT_EQ(engine::PhysicsWorld::Get().bodyCount(), 1);
}

TEST_F(RigidbodyTest, BodyRemovedAtRunTimeLeavesItsCollidersAsStaticGeometry) {
    Rigidbody* body = DynamicBox("Box", {0, 5, 0});
    auto* collider = body->GetComponent<engine::BoxCollider>();
    Steps(1);
    engine::Destroy(body);
    Steps(1);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    const Vector3 resting = collider->transform().position();
    Steps(30);
    EXPECT_EQ(collider->transform().position(), resting);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, collider);
    EXPECT_NEAR(hit.point.y, resting.y + 0.5f, 1e-4f);
}

// The same scene stepped twice from scratch ends in the same place, to the last bit.
TEST(PhysicsDeterminism, SameSceneSameResult) {
    auto run = [] {
        engine::Engine engine;
        auto ground = engine::GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({50, 1, 50});
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 12; ++i) {
            auto* go = engine::GameObject::Create("Crate");
            go->transform().SetPositionAndRotation({0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2)},
                                                   Quaternion::Euler(7.0f * i, 13.0f * i, 0));
            go->AddComponent<engine::BoxCollider>();
            bodies.push_back(go->AddComponent<Rigidbody>());
        }
        engine.RunFrames(150, 0.02f);
        std::vector<Vector3> out;
        for (Rigidbody* b : bodies) out.push_back(b->position());
        return out;
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "crate " << i;
}

}  // namespace
}  // namespace physics_test
