// The driver's feet on their targets and the figure shown once posed; figures that fall apart when a
// car or a broken-off part hits them, and stand when anything else does or a joint is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "gameplay/rig/driver_rigging.h"
#include "gameplay/rig/ragdoll_collision.h"
#include "gameplay/rig/ragdoll_helper.h"
#include "gameplay/types/physics_layer_names.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/rigidbody.h"
#include "tests/support/test_world.h"

namespace gameplay_test {
namespace {

namespace Q = QuavGame::Ultilities;
using engine::AvatarIKGoal;
using engine::Vector3;

// Serves as a tolerance for lengths, for angles in degrees and, taken from 1, for a quaternion dot
// product, where it allows about 5 degrees.
constexpr float kNear = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
    EXPECT_NEAR(actual.z, expected.z, kNear) << what;
}

class DriverRiggingTest : public testing_support::TestWorld {
protected:
    // A driver at (1, 2, 3) turned a quarter round, its foot targets under a pedal point.
    DriverRiggingTest() {
        // The scope lasts to the end of the constructor, so the rig is given its mesh, foot points
        // and roll while construction is still open.
        engine::ConstructionScope scope;
        driver = engine::GameObject::Create("Driver");
        driver->transform().SetPosition({1, 2, 3});
        driver->transform().SetEulerAngles({0, 90, 0});
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->states.push_back({"Seated", std::nullopt});
        animator = driver->AddComponent<engine::Animator>();
        animator->SetController(controller);
        mesh = engine::GameObject::Create("Figure", &driver->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        // Starts hidden, so that a figure seen later can only have been shown by the rig.
        mesh->SetEnabled(false);
        rig = driver->AddComponent<Q::DriverRigging>();
        rig->skinnedMeshRenderer = mesh;
        engine::GameObject* pedals = engine::GameObject::Create("Pedals", &driver->transform());
        pedals->transform().SetLocalPosition({0, 0, 0.5f});
        rig->IKSettings.IKPoints.rightFoot = &engine::GameObject::Create("Right", &pedals->transform())->transform();
        rig->IKSettings.IKPoints.leftFoot = &engine::GameObject::Create("Left", &pedals->transform())->transform();
        rig->IKSettings.FootRoll = {-3, 1, 2};
        // Comes last because the result depends on both foot points and on the roll set above.
        rig->PlaceFootTargets();
    }
    engine::GameObject* driver = nullptr;
    engine::Animator* animator = nullptr;
    engine::SkinnedMeshRenderer* mesh = nullptr;
    Q::DriverRigging* rig = nullptr;
};

TEST_F(DriverRiggingTest, TheFootTargetsSitApartByTheLegSeparationTheLeftOneMirrored) {
    const engine::Transform& right = *rig->IKSettings.IKPoints.rightFoot;
    const engine::Transform& left = *rig->IKSettings.IKPoints.leftFoot;
    // Each foot goes 0.24 to its own side of the pedal point, so the two are 0.48 apart.
    ExpectNear(right.localPosition(), {0.24f, 0, 0}, "right foot");
    ExpectNear(left.localPosition(), {-0.24f, 0, 0}, "left foot");
    // Each part of the roll counts ten times: -3, 1, 2 becomes -30, 10, 20 degrees. The left foot
    // keeps the first angle and flips the signs of the other two. The expected angles go through a
    // quaternion and back so that both sides are written in the same form, as -30 and 330 are one
    // angle.
    ExpectNear(right.localEulerAngles(), engine::Quaternion::Euler(-30, 10, 20).EulerAngles(), "right roll");
    ExpectNear(left.localEulerAngles(), engine::Quaternion::Euler(-30, -10, -20).EulerAngles(), "left roll");
}

TEST_F(DriverRiggingTest, EachIKPassPutsBothFeetOnTheirTargetsAtFullWeight) {
    Frames(2);
    const engine::Transform& right = *rig->IKSettings.IKPoints.rightFoot;
    const engine::Transform& left = *rig->IKSettings.IKPoints.leftFoot;
    // Goals are compared with world positions. The driver stands away from the origin and is
    // turned, so a goal taken from a target's local position would not match.
    ExpectNear(animator->GetIKPosition(AvatarIKGoal::RightFoot), right.position(), "right goal");
    ExpectNear(animator->GetIKPosition(AvatarIKGoal::LeftFoot), left.position(), "left goal");
    // No absolute value here, so the goal must have the same sign as the target's rotation as well
    // as the same orientation.
    EXPECT_GT(engine::Quaternion::Dot(animator->GetIKRotation(AvatarIKGoal::LeftFoot), left.rotation()), 1 - kNear);
    for (AvatarIKGoal goal : {AvatarIKGoal::RightFoot, AvatarIKGoal::LeftFoot}) {
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(goal), 1);
        EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(goal), 1);
    }

    // The targets move with the car: the goals follow them at the next pass.
    driver->transform().SetPosition({-5, 0, 10});
    Frames(1);
    // `right` refers to the live transform, so this reads the target's place after the move, and a
    // goal left from the earlier pass would fail.
    ExpectNear(animator->GetIKPosition(AvatarIKGoal::RightFoot), right.position(), "right goal after a move");
}

TEST_F(DriverRiggingTest, TheFigureIsShownHalfASecondAfterItsFirstFrame) {
    // The two runs bracket the half second: still hidden at 0.45 s, shown by 0.55 s.
    Run(0.45f);
    EXPECT_FALSE(mesh->enabled());
    Run(0.1f);
    EXPECT_TRUE(mesh->enabled());
}

TEST_F(DriverRiggingTest, AFigureGoneBeforeItsShowAndADriverGoneMidWaitAreHarmless) {
    // The figure is destroyed before any frame has run, so the wait for its show ends with nothing
    // to enable. This part passes simply by running through.
    engine::Destroy(&mesh->gameObject());
    Run(1);  // the show finds no figure

    engine::Destroy(driver);
    Run(1);
    EXPECT_EQ(engine::GameObject::Find("Driver"), nullptr);
}

class RagdollTest : public testing_support::TestWorld {
protected:
    static constexpr int kVehicleLayer = 9, kPartLayer = 10;

    RagdollTest() {
        engine::PhysicsLayers::Get().SetName(kVehicleLayer, std::string(Q::LayerNames::Vehicle));
        engine::PhysicsLayers::Get().SetName(kPartLayer, std::string(Q::LayerNames::DetachPart));
    }

    // A figure of four jointed parts under one root with the helper; `withSpine` false leaves the
    // spine joint out.
    Q::RagdollHelper& Figure(bool withSpine = true) {
        engine::ConstructionScope scope;
        engine::GameObject* root = engine::GameObject::Create("Figure");
        auto* helper = root->AddComponent<Q::RagdollHelper>();
        // Makes one part under the root and returns its joint. The part is never told of the
        // helper, so its collision component has to find it through the hierarchy above.
        const auto joint = [&](const char* name) {
            engine::GameObject* part = engine::GameObject::Create(name, &root->transform());
            part->AddComponent<engine::BoxCollider>();
            part->AddComponent<engine::Rigidbody>();
            part->AddComponent<Q::RagdollCollision>();
            return part->AddComponent<engine::ConfigurableJoint>();
        };
        helper->hipJoint = joint("Hips");
        helper->leftLegJoint = joint("LeftLeg");
        helper->rightLegJoint = joint("RightLeg");
        // The spine part and its joint are made in either case; only the helper's reference to the
        // joint is left empty.
        engine::ConfigurableJoint* spine = joint("Spine");
        if (withSpine) helper->spineJoint = spine;
        return *helper;
    }

    // A contact on the figure's part from a body on that layer.
    void Hit(const Q::RagdollHelper& figure, const char* part, int layer) {
        engine::GameObject* other = engine::GameObject::Create("Other");
        other->SetLayer(layer);
        engine::Collision contact;
        contact.rigidbody = other->AddComponent<engine::Rigidbody>();
        figure.transform().Find(part)->gameObject().GetComponent<Q::RagdollCollision>()->OnCollisionEnter(contact);
    }

    static bool Broken(const Q::RagdollHelper& figure) {
        // An empty reference counts as not broken, so this has to be asked after the joints are
        // weakened and before a physics step removes them. Both the force and the torque limit
        // must be zero on all four.
        for (const auto* joint : {&figure.hipJoint, &figure.spineJoint, &figure.leftLegJoint, &figure.rightLegJoint})
            if (!*joint || (*joint)->breakForce() != 0 || (*joint)->breakTorque() != 0) return false;
        return true;
    }
};

TEST_F(RagdollTest, ACarOrABrokenOffPartBreaksEveryJointAnythingElseNone) {
    struct Case {
        const char* what;
        int layer;
        bool breaks;
    };
    for (const Case c : {Case{"car", kVehicleLayer, true}, Case{"detached bumper", kPartLayer, true},
                         Case{"a wall", 0, false}, Case{"the road", 8, false}}) {
        Q::RagdollHelper& figure = Figure();
        // Only the left leg is touched, yet all four joints must weaken. No frame runs afterwards,
        // so the joints are still there to be read.
        Hit(figure, "LeftLeg", c.layer);
        EXPECT_EQ(Broken(figure), c.breaks) << c.what;
    }
}

TEST_F(RagdollTest, AFigureMissingAJointOrItsHelperStands) {
    Q::RagdollHelper& figure = Figure(false);
    Hit(figure, "Hips", kVehicleLayer);
    // The hit is from a car, so the empty spine reference is all that holds the break back. An
    // infinite limit is that of a joint no load can break.
    EXPECT_TRUE(std::isinf(figure.hipJoint->breakForce())) << "no joint weakened";

    engine::GameObject* lone = engine::GameObject::Create("Lone");
    lone->AddComponent<engine::Rigidbody>();
    auto* part = lone->AddComponent<Q::RagdollCollision>();
    engine::Collision contact;
    engine::GameObject* car = engine::GameObject::Create("Car");
    car->SetLayer(kVehicleLayer);
    contact.rigidbody = car->AddComponent<engine::Rigidbody>();
    part->OnCollisionEnter(contact);  // no helper above it: nothing to break
}

TEST_F(RagdollTest, BrokenJointsLetGoAtTheNextPhysicsStep) {
    Q::RagdollHelper& figure = Figure();
    // These frames and the check after them show that an untouched figure keeps its joints, so the
    // empty references at the end come from the BreakJoint call.
    Frames(2);
    ASSERT_TRUE(figure.spineJoint);
    figure.BreakJoint();
    Frames(2);
    // A broken joint is removed from its part.
    for (const auto* joint : {&figure.hipJoint, &figure.spineJoint, &figure.leftLegJoint, &figure.rightLegJoint})
        EXPECT_FALSE(*joint);
}

}  // namespace
}  // namespace gameplay_test
