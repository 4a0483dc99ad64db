// The spinner and the turning obstacle turn at their rates; a knock-over prop falls when a car
// touches it and goes once it lands on the road; the touch board tests what its ray meets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gameplay/props/collider_detector.h"
#include "gameplay/props/collision_rigid.h"
#include "gameplay/props/move_obstacle.h"
#include "gameplay/props/rotate.h"
#include "gameplay/types/physics_layer_names.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/text_mesh.h"
#include "tests/support/test_world.h"

namespace gameplay_test {
namespace {

namespace Q = QuavGame::Ultilities;
using engine::Quaternion;

// The same orientation, either sign of the quaternion.
void ExpectSameRotation(Quaternion actual, Quaternion expected, const char* what) {
    // A rotation and its negated quaternion are the same orientation, hence the absolute value.
    // For unit quaternions the dot product is the cosine of half the angle between them, so a
    // bound of 0.9999 lets the two differ by about 1.6 degrees.
    EXPECT_GT(std::abs(Quaternion::Dot(actual, expected)), 1 - 1e-4f) << what;
}

using SmallPropsTest = testing_support::TestWorld;

TEST_F(SmallPropsTest, TheSpinnerAndTheTurningObstacleTurnAtTheirRates) {
    engine::GameObject* spinner = engine::GameObject::Create("Blades");
    spinner->transform().SetEulerAngles({0, 30, 0});
    spinner->AddComponent<Q::Rotate>();
    engine::GameObject* barrier = engine::GameObject::Create("Barrier");
    barrier->transform().SetEulerAngles({0, 0, 10});
    barrier->AddComponent<Q::moveObstacle>()->speed = 45;

    // At 5000 degrees a second, 0.1 s makes 500 degrees about x, which comes off the pitch and
    // leaves the yaw of 30 as it was.
    Frames(6, 1.0f / 60);  // 0.1 s
    ExpectSameRotation(spinner->transform().rotation(), Quaternion::Euler(-500, 30, 0), "5000 degrees a second back");
    Frames(54, 1.0f / 60);
    // The 6 frames before and these 54 make one second, so a speed of 45 gives 45 degrees. The
    // turn is multiplied on the right of the starting tilt, which makes it a turn about the
    // barrier's own leaning axis; the other order would turn it about the world's.
    ExpectSameRotation(barrier->transform().rotation(), Quaternion::Euler(0, 0, 10) * Quaternion::Euler(0, 45, 0),
                       "45 degrees about its own up axis in a second");
}

class KnockOverTest : public testing_support::TestWorld {
protected:
    static constexpr int kRoadLayer = 8, kVehicleLayer = 9;

    KnockOverTest() {
        engine::PhysicsLayers::Get().SetName(kRoadLayer, std::string(Q::LayerNames::Road));
        engine::PhysicsLayers::Get().SetName(kVehicleLayer, std::string(Q::LayerNames::Vehicle));
    }
    // The body starts kinematic, so the cone hangs where it is put until a touch frees it. Nothing
    // here sets the prop's `body`, yet the tests read it, so the prop has to find its own
    // Rigidbody.
    Q::CollisionRigid& Cone() {
        engine::ConstructionScope scope;
        engine::GameObject* cone = engine::GameObject::Create("Cone");
        cone->AddComponent<engine::BoxCollider>();
        cone->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return *cone->AddComponent<Q::CollisionRigid>();
    }
    // Calls the handler directly with a contact made by hand, so no physics step is needed. Only
    // the collider and, for a car, the rigidbody are filled in.
    static void Touch(Q::CollisionRigid& prop, int layer, bool withBody) {
        engine::GameObject* other = engine::GameObject::Create("Other");
        other->SetLayer(layer);
        other->transform().SetPosition({100, 100, 100});  // out of the way of a falling prop
        engine::Collision contact;
        contact.collider = other->AddComponent<engine::BoxCollider>();
        if (withBody) contact.rigidbody = other->AddComponent<engine::Rigidbody>();
        prop.OnCollisionEnter(contact);
    }
};

TEST_F(KnockOverTest, ACarMakesItFallTheRoadMakesItGoAnythingElseDoesNothing) {
    struct Case {
        const char* what;
        int layer;
        bool withBody;
        bool kinematic, shown;
    };
    for (const Case c : {Case{"a car", kVehicleLayer, true, false, true}, Case{"the road", kRoadLayer, false, true, false},
                         Case{"a wall", 0, false, true, true}}) {
        // Each case gets a new cone, since a touch changes the cone for good. No frame runs in
        // this test, so the cones left at the origin never push each other.
        Q::CollisionRigid& cone = Cone();
        Touch(cone, c.layer, c.withBody);
        EXPECT_EQ(cone.body->isKinematic(), c.kinematic) << c.what;
        EXPECT_EQ(cone.gameObject().activeSelf(), c.shown) << c.what;
    }
}

TEST_F(KnockOverTest, AKnockedConeFallsOntoTheRoadAndGoes) {
    engine::GameObject* road = engine::GameObject::Create("Road");
    road->SetLayer(kRoadLayer);
    // The slab is 1 m thick and centred at -0.5, which puts its top at height 0, under the cone.
    road->transform().SetPosition({0, -0.5f, 0});
    road->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    Q::CollisionRigid& cone = Cone();
    cone.transform().SetPosition({0, 1, 0});
    // The car's touch is made by hand, but the one with the road has to come from the physics.
    // Even a full metre of fall takes about 0.45 s at normal gravity, well inside the 1.5 s run.
    Touch(cone, kVehicleLayer, true);
    Run(1.5f);
    EXPECT_FALSE(cone.gameObject().activeSelf());
}

class TouchBoardTest : public testing_support::TestWorld {
protected:
    static constexpr float kStep = 0.02f;  // one physics step a frame

    // A detector at the origin facing +z, with a 3D text; an object named `targetName` 5 m ahead.
    Q::ColliderDetector& Board(const std::string& name, const std::string& targetName) {
        engine::GameObject* target = engine::GameObject::Create(targetName);
        target->transform().SetPosition({0, 0, 5});
        target->AddComponent<engine::BoxCollider>();
        engine::ConstructionScope scope;
        engine::GameObject* board = engine::GameObject::Create(name);
        board->AddComponent<engine::TextMesh>()->color = {0.2f, 0.2f, 0.2f, 1};
        return *board->AddComponent<Q::ColliderDetector>();
    }
    void Press(engine::PointerPhase phase) {
        engine::Input::InjectPointer(0, phase, {10, 10});
        Frames(1, kStep);
    }
};

TEST_F(TouchBoardTest, ATouchTurnsTheBoardGreenOnlyWhenItsRayMeetsAnObjectOfItsNameUntilTheTouchEnds) {
    const engine::Color own{0.2f, 0.2f, 0.2f, 1};
    for (const auto& [target, touched] : {std::pair{"Sign", engine::Color(0, 1, 0, 1)}, std::pair{"Wall", own}}) {
        engine::LogCapture log;
        Q::ColliderDetector& board = Board("Sign", target);
        Frames(1, kStep);
        Press(engine::PointerPhase::Began);
        // The ray has to meet the target in both cases. Without this check the Wall case would
        // also pass if the ray simply missed.
        EXPECT_TRUE(log.Contains(std::string("RaycastHit3D:") + target));
        EXPECT_EQ(board.textMesh->color, touched) << target;
        Press(engine::PointerPhase::Ended);
        EXPECT_EQ(board.textMesh->color, own) << "its own colour back";
        // The board goes first because in the first case it shares the name Sign with its target,
        // and the lookup by name on the next line must find the target.
        engine::DestroyImmediate(&board.gameObject());
        engine::DestroyImmediate(engine::GameObject::Find(target));
    }
}

}  // namespace
}  // namespace gameplay_test
