// Dents from hits of known force at known points: which vertices move and how far, the cap, the
// collision shell, what does nothing (a strong car, a force from behind), and which contacts of a
// collision count (the ignore height, the contact limit, the time gap, the speed cap).
#include <gtest/gtest.h>

#include <cmath>

#include "tests/gameplay/car_damage/damage_world.h"

namespace gameplay_test {
namespace {

// A hit pushing 10 units into the sheet at its centre, towards the car: the reach
// d = (0.5 * sqrt(10))^1.5 = 1.98818 gives a vertex at distance r the weight 0.00198818 / r^(2 * 0.99409),
// and it moves d * min(0.0198818, weight) when the weight is above 0.001.
const Vector3 kInto{0, 0, -10};

int SheetIndex(float x, float y) {
    return static_cast<int>(std::lround((y + 2) / 0.1f)) * 41 + static_cast<int>(std::lround((x + 2) / 0.1f));
}

// Calls the collision entry as the physics step does.
class CollidingDamage : public Q::VehicleDamage {
public:
    using Q::VehicleDamage::OnCollisionEnter;
};

engine::Collision Hit(Vector3 velocity, std::vector<Vector3> points) {
    engine::Collision collision;
    collision.relativeVelocity = velocity;
    for (const Vector3& p : points) collision.contacts.push_back({p, velocity.Normalized()});
    return collision;
}

using DeformationTest = DamageTest;

TEST_F(DeformationTest, ADentFallsOffWithDistanceIsCappedNearThePointAndEndsPastItsReach) {
    const std::shared_ptr<engine::Mesh> shared = Sheet();
    Q::VehicleDamage* car = Started(Car(shared));
    car->ApplyDamage(Vector3{0, 0, 0}, kInto);
    const std::vector<float> moved = Moved(*car);
    struct Case {
        float x;
        float distance;
    };
    for (const Case& c : {Case{0, 0.039529f}, Case{0.3f, 0.039529f}, Case{0.5f, 0.015682f}, Case{1.0f, 0.0039529f},
                          Case{1.4f, 0.0020248f}, Case{1.5f, 0}, Case{2.0f, 0}}) {
        const int i = SheetIndex(c.x, 0);
        EXPECT_NEAR(moved[static_cast<size_t>(i)], c.distance, 2e-5f) << "vertex " << c.x << " m from the hit";
        // Straight along the force: into the car.
        if (c.distance > 0) {
            EXPECT_LT(Body(*car)[static_cast<size_t>(i)].z, 0) << c.x;
        }
    }
    // The mesh edited is the car's own copy, the model's stays as it was; the normals follow the dent.
    EXPECT_EQ(car->deformMeshes[0]->mesh(), car->tempMeshes[0]);
    EXPECT_EQ(shared->vertices(), Sheet()->vertices());
    EXPECT_GT(car->tempMeshes[0]->normals()[static_cast<size_t>(SheetIndex(0.5f, 0))].x, 0.01f);
}

TEST_F(DeformationTest, TheCollisionShellDentsByTheSameFallOffAndItsColliderTakesTheEditedCopy) {
    Q::VehicleDamage* car = Started(Car());
    const std::shared_ptr<engine::Mesh> shared = Sheet(10, 0.4f);
    car->ApplyDamage(Vector3{0, 0, 0}, kInto);
    engine::MeshCollider* collider = car->deformColliders[0].get();
    ASSERT_EQ(collider->sharedMesh(), car->tempCols[0]);
    const auto& now = collider->sharedMesh()->vertices();
    const auto& before = car->colVertices[0].initialVerts;
    EXPECT_EQ(before, shared->vertices());
    const auto at = [](float x) { return static_cast<size_t>(5 * 11 + std::lround((x + 2) / 0.4f)); };
    EXPECT_NEAR((now[at(0)] - before[at(0)]).z, -0.039529f, 2e-5f);
    EXPECT_NEAR((now[at(0.4f)] - before[at(0.4f)]).z, -0.024440f, 2e-5f);
    EXPECT_EQ(now[at(2.0f)], before[at(2.0f)]);
}

TEST_F(DeformationTest, AStrongCarOrAForcePointingAwayFromTheSurfaceChangesNothing) {
    struct Case {
        const char* what;
        float strength;
        Vector3 force;
    };
    for (const Case& c : {Case{"strength 1", 1, kInto}, Case{"strength 1.5", 1.5f, kInto},
                          Case{"force away from the car", 0, {0, 0, 10}}}) {
        Q::DamageIndicator::SetHealth(100);
        Q::VehicleDamage* car = Car();
        car->strength = c.strength;
        // A loose part right at the hit: it would move and cost health.
        engine::GameObject* part = engine::GameObject::Create("Mirror", &car->transform());
        part->transform().SetLocalPosition({0, 0, 1});
        car->displaceParts.emplace_back(&part->transform());
        Started(car);
        car->ApplyDamage(Vector3{0, 0, 0}, c.force);
        EXPECT_EQ(CountMoved(*car), 0) << c.what;
        EXPECT_EQ(part->transform().localPosition(), (Vector3{0, 0, 1})) << c.what;
        EXPECT_EQ(Q::DamageIndicator::Health(), 100) << c.what;
        engine::Destroy(&car->gameObject());
        Steps(1);
    }
}

TEST_F(DeformationTest, AHitFarFromEveryLoosePartDentsTheBodyWithoutCostingHealth) {
    Q::VehicleDamage* car = Car();
    engine::GameObject* part = engine::GameObject::Create("Mirror", &car->transform());
    part->transform().SetLocalPosition({30, 0, 1});
    car->displaceParts.emplace_back(&part->transform());
    Started(car);
    car->ApplyDamage(Vector3{0, 0, 0}, kInto);
    EXPECT_GT(CountMoved(*car), 0);
    EXPECT_EQ(Q::DamageIndicator::Health(), 100);
}

TEST_F(DeformationTest, OnlyContactsAboveTheIgnoreHeightCountAndNoMoreThanTheLimit) {
    auto* car = Car<CollidingDamage>();
    car->collisionIgnoreHeight = -1.8f;  // in the car's axes
    Started(car);
    // Far apart, so each dent is seen on its own; the first lies below the ignore height.
    const Vector3 low{-1.9f, -1.9f, 0}, first{1.9f, 1.9f, 0}, second{-1.9f, 1.9f, 0}, third{1.9f, -1.0f, 0};
    car->OnCollisionEnter(Hit({0, 0, -10}, {low, first, second, third}));
    const std::vector<float> moved = Moved(*car);
    const auto at = [&](Vector3 p) { return moved[static_cast<size_t>(SheetIndex(p.x, p.y))]; };
    EXPECT_EQ(at(low), 0) << "below the ignore height";
    EXPECT_GT(at(first), 0);
    EXPECT_GT(at(second), 0);
    EXPECT_EQ(at(third), 0) << "past the two contacts a collision applies";
    EXPECT_FLOAT_EQ(car->hitTime, car->collisionTimeGap);
}

TEST_F(DeformationTest, CollisionsWithinTheTimeGapOrTooSlowDoNothing) {
    auto* car = Started(Car<CollidingDamage>());
    car->OnCollisionEnter(Hit({0, 0, -0.9f}, {{0, 0.5f, 0}}));
    EXPECT_EQ(CountMoved(*car), 0) << "1 m/s or less is no hit";
    car->OnCollisionEnter(Hit({0, 0, -10}, {{0, 0.5f, 0}}));
    const int first = CountMoved(*car);
    EXPECT_GT(first, 0);
    car->OnCollisionEnter(Hit({0, 0, -10}, {{1.5f, 1.5f, 0}}));
    EXPECT_EQ(CountMoved(*car), first) << "inside the gap";
    Steps(5);  // 0.1 s of physics steps
    car->OnCollisionEnter(Hit({0, 0, -10}, {{1.5f, 1.5f, 0}}));
    EXPECT_GT(CountMoved(*car), first) << "after the gap";
}

TEST_F(DeformationTest, ASpeedAboveTheCapDentsExactlyAsTheCap) {
    std::vector<std::vector<Vector3>> shapes;
    for (float speed : {100.0f, 150.0f}) {
        Q::VehicleDamage* car = Started(Car());
        car->ApplyDamage(Vector3{0, 0, 0}, Vector3{0, 0, -speed}, car->maxCollisionMagnitude);
        shapes.push_back(Body(*car));
        // f0 = 100 gives the reach (0.5 * 10)^1.5 = 11.18 and the cap 0.1118 of it.
        EXPECT_NEAR(Moved(*car)[static_cast<size_t>(SheetIndex(0, 0))], 11.1803f * 0.111803f, 1e-3f);
        engine::Destroy(&car->gameObject());
        Steps(1);
    }
    EXPECT_EQ(shapes[0], shapes[1]);
}

}  // namespace
}  // namespace gameplay_test
