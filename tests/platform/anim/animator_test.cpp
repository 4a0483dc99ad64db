#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

using Type = AnimatorParameterType;
using Mode = AnimatorConditionMode;

// The chase camera's zoom: field of view 50 normally, 40 zoomed in, blended over 0.5 s.
std::shared_ptr<AnimatorController> CameraController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"ZoomIn", Type::Trigger}, {"ZoomOut", Type::Trigger}, {"Nitro", Type::Trigger}};
    c->states = {{"Normal", 50.0f}, {"ZoomIn", 40.0f}, {"Nitro", 60.0f}};
    c->transitions = {
        {"", "ZoomIn", {{"ZoomIn"}}, std::nullopt, 0.5f},
        {"", "Normal", {{"ZoomOut"}}, std::nullopt, 0.5f},
        {"", "Nitro", {{"Nitro"}}, std::nullopt, 0.0f},
        {"Nitro", "Normal", {}, 2.0f, 0.5f},
    };
    return c;
}

class Animators : public testing_support::TestWorld {
protected:
    GameObject* rig = GameObject::Create("rig");
    Animator* animator = rig->AddComponent<Animator>();
};

TEST_F(Animators, TriggersMoveTheMachineAndTheValueBlendsToTheNewState) {
    animator->SetController(CameraController());
    EXPECT_EQ(animator->currentState(), "Normal");
    EXPECT_EQ(animator->stateValue(), 50.0f);
    animator->SetTrigger("ZoomIn");
    EXPECT_TRUE(animator->GetBool("ZoomIn"));
    Frames(1);
    EXPECT_TRUE(animator->IsInState("ZoomIn"));
    EXPECT_FALSE(animator->GetBool("ZoomIn"));  // consumed
    Frames(15);
    EXPECT_NEAR(*animator->stateValue(), 45, 0.2f);
    Frames(15);
    EXPECT_EQ(animator->stateValue(), 40.0f);  // settles exactly
}

TEST_F(Animators, ExitTimeLeavesAStateAfterItHasPlayed) {
    animator->SetController(CameraController());
    animator->SetTrigger("Nitro");
    Frames(1);
    EXPECT_EQ(animator->stateValue(), 60.0f);
    Frames(118);
    EXPECT_TRUE(animator->IsInState("Nitro"));
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Normal"));
    EXPECT_LT(animator->stateTime(), 0.05f);
}

TEST_F(Animators, AnUnconsumedTriggerWaitsAndResetTriggerClearsIt) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Show", Type::Trigger}, {"Close", Type::Trigger}};
    c->states = {{"Hidden"}, {"Shown"}};
    c->transitions = {{"Hidden", "Shown", {{"Show"}}}, {"Shown", "Hidden", {{"Close"}}}};
    animator->SetController(c);
    animator->SetTrigger("Close");  // no transition from Hidden uses it
    Frames(3);
    EXPECT_TRUE(animator->GetBool("Close"));
    animator->SetTrigger("Show");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Shown"));
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Hidden"));  // the waiting Close fires now
    animator->SetTrigger("Show");
    animator->ResetTrigger("Show");
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Hidden"));
}

TEST_F(Animators, ConditionsOnNumbersAndBools) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Speed", Type::Float}, {"Gear", Type::Int, 2}, {"Grounded", Type::Bool, 1}};
    c->states = {{"Idle"}, {"Fast"}, {"Reverse"}, {"Air"}};
    c->transitions = {
        {"Idle", "Fast", {{"Speed", Mode::Greater, 50}, {"Gear", Mode::NotEqual, 0}}},
        {"Fast", "Idle", {{"Speed", Mode::Less, 10}}},
        {"Idle", "Reverse", {{"Gear", Mode::Equals, -1}}},
        {"", "Air", {{"Grounded", Mode::IfNot}}, std::nullopt, 0, false},
    };
    animator->SetController(c);
    EXPECT_EQ(animator->GetInteger("Gear"), 2);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    animator->SetFloat("Speed", 50);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));  // not above 50
    animator->SetFloat("Speed", 51);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Fast"));
    animator->SetFloat("Speed", 5);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetInteger("Gear", -1);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Reverse"));
    animator->SetBool("Grounded", false);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Air"));
    Frames(5);
    EXPECT_GT(animator->stateTime(), 0.05f);  // no re-entry into itself every frame
}

TEST_F(Animators, UnknownOrMistypedParametersAreReportedAndIgnored) {
    animator->SetController(CameraController());
    LogCapture log;
    animator->SetTrigger("Zoom");
    animator->SetBool("ZoomIn", true);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no parameter Zoom"));
    EXPECT_FALSE(animator->GetBool("ZoomIn"));
    EXPECT_EQ(animator->GetFloat("Zoom"), 0);
}

TEST_F(Animators, ContentErrorsAreReportedAndTheRestStillWorks) {
    auto c = CameraController();
    c->transitions.push_back({"", "Missing", {{"ZoomIn"}}});
    c->transitions.push_back({"Normal", "ZoomIn", {{"Nope"}}});
    LogCapture log;
    animator->SetController(c);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "transition to unknown state Missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "condition on unknown parameter Nope"));
    animator->SetTrigger("ZoomIn");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("ZoomIn"));
}

TEST_F(Animators, ADisabledAnimatorHoldsItsState) {
    animator->SetController(CameraController());
    animator->SetEnabled(false);
    animator->SetTrigger("ZoomIn");
    Frames(5);
    EXPECT_TRUE(animator->IsInState("Normal"));
    animator->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("ZoomIn"));
}

// Places both feet on their targets in every IK pass, as the driver rig does.
class FootPlacer : public Behaviour, public AnimatorIKReceiver {
public:
    int passes = 0;
    void OnAnimatorIK(int) override {
        ++passes;
        auto* animator = GetComponent<Animator>();
        animator->SetIKPosition(AvatarIKGoal::RightFoot, {0.24f, 0, 0});
        animator->SetIKRotation(AvatarIKGoal::RightFoot, Quaternion::Euler(0, 10, 0));
        animator->SetIKPosition(AvatarIKGoal::LeftFoot, {-0.24f, 0, 0});
        for (AvatarIKGoal goal : {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot}) {
            animator->SetIKPositionWeight(goal, 1);
            animator->SetIKRotationWeight(goal, 3);  // kept at 1
        }
    }
};

TEST_F(Animators, TheIKPassAsksReceiversOnTheSameObjectForTheGoals) {
    animator->SetController(CameraController());
    FootPlacer* feet = rig->AddComponent<FootPlacer>();
    Frames(2);
    EXPECT_EQ(feet->passes, 2);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftFoot), Vector3(-0.24f, 0, 0));
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightFoot), Vector3(0.24f, 0, 0));
    EXPECT_EQ(animator->GetIKRotation(AvatarIKGoal::RightFoot), Quaternion::Euler(0, 10, 0));
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 1);
    EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightFoot), 1);
    feet->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(feet->passes, 2);
}

// Counts the IK passes it is asked for into a counter that outlives it.
class PassCounter : public Behaviour, public AnimatorIKReceiver {
public:
    int* passes = nullptr;
    void OnAnimatorIK(int) override { ++*passes; }
};

TEST_F(Animators, ADestroyedReceiverIsNoLongerAsked) {
    animator->SetController(CameraController());
    int passes = 0;
    PassCounter* counter = rig->AddComponent<PassCounter>();
    counter->passes = &passes;
    Frames(1);
    EXPECT_EQ(passes, 1);
    Destroy(counter);
    Frames(1);  // still asked in this frame; gone at its end
    Frames(3);
    EXPECT_EQ(passes, 2);
}

}  // namespace
