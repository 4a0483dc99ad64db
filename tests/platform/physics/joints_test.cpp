#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/configurable_joint.h"
#include "platform/physics/hinge_joint.h"
#include "tests/platform/physics/physics_test_support.h"

namespace physics_test {
namespace {

using engine::HingeJoint;
using engine::Rigidbody;
using engine::Vector3;

// Hears the joint break on the joint's own object.
class BreakListener : public engine::Behaviour {
public:
    int breaks = 0;
    float force = 0;
    void OnJointBreak(float breakForce) override {
        ++breaks;
        force = breakForce;
    }
};

class JointsTest : public PhysicsTest {
protected:
    // A panel hanging from the world on a hinge along x at its top edge.
    HingeJoint* Panel(float mass, float breakForce) {
        Rigidbody* panel = DynamicBox("Panel", {0, 5, 0}, {1, 1, 0.1f}, mass);
        listener_ = panel->gameObject().AddComponent<BreakListener>();
        auto* hinge = panel->gameObject().AddComponent<HingeJoint>();
        hinge->SetAnchor({0, 0.5f, 0});
        hinge->SetAxis({1, 0, 0});
        hinge->SetBreakForce(breakForce);
        return hinge;
    }
    BreakListener* listener_ = nullptr;
};

TEST_F(JointsTest, HingeHoldsALoadBelowItsBreakForce) {
    HingeJoint* hinge = Panel(1, 50);  // 9.81 N of weight
    Rigidbody* panel = hinge->GetComponent<Rigidbody>();
    Steps(100);
    EXPECT_NEAR(panel->position().y, 5, 0.01f);
    EXPECT_EQ(listener_->breaks, 0);
    EXPECT_NEAR(hinge->currentForce().Magnitude(), 9.81f, 0.2f);
}

TEST_F(JointsTest, HingePastItsBreakForceBreaksOnceAndNotifiesOnce) {
    HingeJoint* hinge = Panel(10, 50);  // 98.1 N of weight
    engine::Ref<HingeJoint> alive(hinge);
    Rigidbody* panel = hinge->GetComponent<Rigidbody>();
    Steps(1);
    EXPECT_EQ(listener_->breaks, 1);
    EXPECT_FLOAT_EQ(listener_->force, 50);
    EXPECT_FALSE(alive);  // gone at the end of the frame it broke in
    Steps(50);
    EXPECT_EQ(listener_->breaks, 1);
    EXPECT_LT(panel->position().y, 0);  // and the panel falls free
}

TEST_F(JointsTest, ZeroBreakForceBreaksAtTheNextStep) {
    HingeJoint* hinge = Panel(1, 0);
    hinge->SetBreakTorque(0);
    Steps(1);
    EXPECT_EQ(listener_->breaks, 1);
}

TEST_F(JointsTest, HingeTurnsOnlyAboutItsAxisWithinItsLimits) {
    HingeJoint* hinge = Panel(1, std::numeric_limits<float>::infinity());
    hinge->SetUseLimits(true);
    hinge->SetLimits({-30, 30, 0});
    Rigidbody* panel = hinge->GetComponent<Rigidbody>();
    Steps(1);
    panel->AddForce({0, 0, 20}, engine::ForceMode::VelocityChange);
    float widest = 0;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        widest = std::max(widest, std::fabs(hinge->angle()));
        // The anchor stays put: the top edge does not move.
        ASSERT_NEAR(Vector3::Distance(panel->transform().TransformPoint({0, 0.5f, 0}), {0, 5.5f, 0}), 0, 0.05f);
    }
    EXPECT_GT(widest, 25);
    EXPECT_LT(widest, 35);
    // No turn about the other axes.
    const Vector3 edge = panel->transform().right();
    EXPECT_NEAR(edge.x, 1, 1e-3f);
}

TEST_F(JointsTest, HingeSpringSettlesAtItsTarget) {
    HingeJoint* hinge = Panel(1, std::numeric_limits<float>::infinity());
    Rigidbody* panel = hinge->GetComponent<Rigidbody>();
    panel->SetUseGravity(false);
    hinge->SetUseSpring(true);
    hinge->SetSpring({20, 2, 40});
    Steps(300);
    EXPECT_NEAR(std::fabs(hinge->angle()), 40, 2);
}

TEST_F(JointsTest, HingeToAnotherBodyKeepsThemTogether) {
    Ground();
    Rigidbody* car = DynamicBox("Car", {0, 0.5f, 0}, {2, 1, 4}, 500);
    Rigidbody* door = DynamicBox("Door", {1.1f, 0.5f, 0}, {0.1f, 0.8f, 1}, 5);
    auto* hinge = door->gameObject().AddComponent<HingeJoint>();
    hinge->SetConnectedBody(car);
    hinge->SetAnchor({0, 0, 0.5f});
    hinge->SetAxis({0, 1, 0});
    Steps(5);
    car->AddForce({0, 0, 5}, engine::ForceMode::VelocityChange);
    Steps(50);
    EXPECT_GT(car->position().z, 3);
    EXPECT_NEAR(Vector3::Distance(door->transform().TransformPoint({0, 0, 0.5f}),
                                  car->transform().TransformPoint(hinge->connectedAnchor())),
                0, 0.05f);
}

TEST_F(JointsTest, ConfigurableJointLocksAndFreesAxes) {
    Rigidbody* held = DynamicBox("Held", {0, 5, 0});
    auto* lock = held->gameObject().AddComponent<engine::ConfigurableJoint>();
    for (auto set : {&engine::ConfigurableJoint::SetXMotion, &engine::ConfigurableJoint::SetYMotion,
                     &engine::ConfigurableJoint::SetZMotion, &engine::ConfigurableJoint::SetAngularXMotion,
                     &engine::ConfigurableJoint::SetAngularYMotion, &engine::ConfigurableJoint::SetAngularZMotion})
        (lock->*set)(engine::ConfigurableJointMotion::Locked);
    Rigidbody* slider = DynamicBox("Slider", {5, 5, 0});
    auto* rail = slider->gameObject().AddComponent<engine::ConfigurableJoint>();
    rail->SetXMotion(engine::ConfigurableJointMotion::Locked);
    rail->SetZMotion(engine::ConfigurableJointMotion::Locked);
    Steps(50);
    EXPECT_NEAR(held->position().y, 5, 0.01f);
    EXPECT_LT(slider->position().y, 0);           // free to fall along y
    EXPECT_NEAR(slider->position().x, 5, 0.01f);  // but not sideways

    auto* listener = held->gameObject().AddComponent<BreakListener>();
    lock->SetBreakForce(0);
    Steps(2);
    EXPECT_EQ(listener->breaks, 1);
    Steps(50);
    EXPECT_LT(held->position().y, 0);
}

TEST_F(JointsTest, JointWhoseBodyIsDestroyedStopsHolding) {
    Rigidbody* car = DynamicBox("Car", {0, 10, 0});
    car->SetIsKinematic(true);
    Rigidbody* door = DynamicBox("Door", {1, 10, 0});
    auto* hinge = door->gameObject().AddComponent<HingeJoint>();
    hinge->SetConnectedBody(car);
    Steps(10);
    EXPECT_NEAR(door->position().y, 10, 0.05f);
    engine::Destroy(&car->gameObject());
    Steps(60);
    EXPECT_LT(door->position().y, 5);  // 1.2 s of free fall
    EXPECT_FALSE(hinge->broken());
}

}  // namespace
}  // namespace physics_test
