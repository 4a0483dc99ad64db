#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/physics_layers.h"
#include "tests/platform/physics/physics_test_support.h"

namespace physics_test {
namespace {

using engine::Rigidbody;
using engine::Vector3;

class ContactsTest : public PhysicsTest {};

TEST_F(ContactsTest, EnterReportsTheImpactSpeedOnBothSides) {
    engine::BoxCollider* ground = Ground();
    auto* ground_probe = ground->gameObject().AddComponent<ContactProbe>();
    Rigidbody* box = DynamicBox("Box", {0, 5.5f, 0});
    auto* probe = box->gameObject().AddComponent<ContactProbe>();
    Steps(80);

    ASSERT_EQ(probe->enters, 1);
    ASSERT_EQ(ground_probe->enters, 1);
    const engine::Collision& hit = probe->collisions.front();
    const float impact = std::sqrt(2 * 9.81f * 5);
    EXPECT_NEAR(hit.relativeVelocity.Magnitude(), impact, impact * 0.05f);
    EXPECT_GT(hit.relativeVelocity.y, 0);  // the ground comes up at the falling box
    EXPECT_EQ(hit.collider, ground);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.gameObject(), &ground->gameObject());
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1, 1e-3f);  // from the ground towards the box
    EXPECT_NEAR(hit.GetContact(0).point.y, 0, 0.05f);
    EXPECT_GT(hit.impulse.y, 0);
    // The ground sees the same impact from its side.
    const engine::Collision& seen = ground_probe->collisions.front();
    EXPECT_EQ(seen.rigidbody, box);
    EXPECT_NEAR(seen.GetContact(0).normal.y, -1, 1e-3f);
    EXPECT_NEAR((seen.relativeVelocity + hit.relativeVelocity).Magnitude(), 0, 1e-3f);

    EXPECT_GT(probe->stays, 10);
    EXPECT_EQ(probe->exits, 0);
    box->SetPosition({0, 10, 0});
    Steps(1);
    EXPECT_EQ(probe->exits, 1);
    EXPECT_EQ(ground_probe->exits, 1);
}

TEST_F(ContactsTest, TriggerReportsEnterAndExitOncePerPass) {
    engine::BoxCollider* gate = Box("Gate", {0, 0, 0}, {1, 4, 4});
    gate->SetIsTrigger(true);
    auto* gate_probe = gate->gameObject().AddComponent<ContactProbe>();
    Rigidbody* car = DynamicBox("Car", {-5, 0, 0});
    car->SetUseGravity(false);
    auto* car_probe = car->gameObject().AddComponent<ContactProbe>();
    Steps(1);
    car->SetVelocity({5, 0, 0});
    Steps(100);  // drives 10 m: right through the gate
    EXPECT_EQ(gate_probe->triggerEnters, 1);
    EXPECT_EQ(gate_probe->triggerExits, 1);
    EXPECT_GT(gate_probe->triggerStays, 5);
    EXPECT_EQ(car_probe->triggerEnters, 1);
    EXPECT_EQ(car_probe->triggerExits, 1);
    EXPECT_EQ(gate_probe->enters, 0);  // a trigger never collides
    EXPECT_NEAR(car->velocity().x, 5, 1e-3f);
    EXPECT_EQ(gate_probe->log, (std::vector<std::string>{"trigger enter Car", "trigger exit Car"}));
}

TEST_F(ContactsTest, TriggerRidingOnABodyMovesWithItAndReportsToItsObject) {
    Rigidbody* car = DynamicBox("Car", {-5, 0, 0});
    car->SetUseGravity(false);
    engine::BoxCollider* sensor = Box("Sensor", {-5, 0, 0}, {3, 3, 3}, &car->transform());
    sensor->SetIsTrigger(true);
    auto* car_probe = car->gameObject().AddComponent<ContactProbe>();
    // Beside the car's path: the body misses it, the wider sensor does not.
    engine::BoxCollider* post = Box("Post", {0, 0, 1.2f}, {0.2f, 3, 0.2f});
    auto* post_probe = post->gameObject().AddComponent<ContactProbe>();
    Steps(1);
    car->SetVelocity({5, 0, 0});
    Steps(100);
    EXPECT_EQ(sensor->attachedRigidbody(), car);
    EXPECT_EQ(car_probe->enters, 0);
    EXPECT_EQ(car_probe->log, (std::vector<std::string>{"trigger enter Post", "trigger exit Post"}));
    EXPECT_EQ(post_probe->log, (std::vector<std::string>{"trigger enter Sensor", "trigger exit Sensor"}));
    EXPECT_NEAR(sensor->bounds().center.x, car->position().x, 1e-4f);
}

TEST_F(ContactsTest, BodyDestroyedInItsOwnContactCallbackIsSafe) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        engine::BoxCollider* ground = Ground();
        auto* ground_probe = ground->gameObject().AddComponent<ContactProbe>();
        Rigidbody* box = DynamicBox("Doomed", {0, 2, 0});
        auto* probe = box->gameObject().AddComponent<ContactProbe>();
        probe->onEnter = [immediate](ContactProbe& self) {
            if (immediate) {
                engine::DestroyImmediate(&self.gameObject());
            } else {
                engine::Destroy(&self.gameObject());
            }
        };
        Steps(60);
        EXPECT_EQ(engine::GameObject::Find("Doomed"), nullptr);
        EXPECT_EQ(engine::PhysicsWorld::Get().bodyCount(), 0);
        EXPECT_LE(ground_probe->enters, 1);
        EXPECT_EQ(ground_probe->exits, 0);  // a destroyed collider leaves no exit behind
        engine::DestroyImmediate(&ground->gameObject());
        Steps(1);
    }
}

TEST_F(ContactsTest, ReceiverDestroyedFirstHearsNothingMore) {
    Ground();
    Rigidbody* box = DynamicBox("Box", {0, 0.5f, 0});
    auto* first = box->gameObject().AddComponent<ContactProbe>();
    auto* second = box->gameObject().AddComponent<ContactProbe>();
    engine::Ref<ContactProbe> second_alive(second);
    // The first receiver removes the second before its turn.
    first->onEnter = [second](ContactProbe&) { engine::DestroyImmediate(second); };
    Steps(3);
    EXPECT_EQ(first->enters, 1);
    EXPECT_FALSE(second_alive);

    // A receiver gone before the exit gets no exit.
    engine::Ref<ContactProbe> first_alive(first);
    engine::Destroy(first);
    Steps(1);
    ASSERT_FALSE(first_alive);
    box->SetPosition({0, 20, 0});
    Steps(2);  // the exit is raised with no receiver left on the box
    EXPECT_EQ(engine::PhysicsWorld::Get().bodyCount(), 1);
}

TEST_F(ContactsTest, IgnoredLayersPassThroughEachOther) {
    engine::PhysicsLayers::Get().SetName(8, "Ghost");
    engine::Physics::IgnoreLayerCollision(0, 8);
    Ground();
    Rigidbody* ghost = DynamicBox("Ghost", {0, 2, 0});
    ghost->gameObject().SetLayer(8);
    auto* probe = ghost->gameObject().AddComponent<ContactProbe>();
    Steps(60);
    EXPECT_LT(ghost->position().y, -2);
    EXPECT_EQ(probe->enters, 0);

    // Allowed again, the next box stops on the ground.
    engine::Physics::IgnoreLayerCollision(0, 8, false);
    Rigidbody* solid = DynamicBox("Solid", {5, 2, 0});
    solid->gameObject().SetLayer(8);
    Steps(60);
    EXPECT_NEAR(solid->position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace physics_test
