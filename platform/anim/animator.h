#pragma once
// Plays a state machine (AnimatorController) on the game clock: parameters set by code drive the
// transitions; the current state, its time and its value (blended across a transition) read back.
// Each step ends with the inverse-kinematics pass: components of the same object that implement
// AnimatorIKReceiver are asked to place the IK goals.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/core/behaviour.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1 };

class AnimatorIKReceiver {
public:
    virtual ~AnimatorIKReceiver() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

class Animator : public Behaviour {
public:
    // Resets parameters to their defaults and enters the first state; reports content errors.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Unknown names and names of another type are reported and change nothing.
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;  // also reads whether a trigger is set
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    const std::string& currentState() const { return state_; }
    bool IsInState(const std::string& name) const { return state_ == name; }
    // Seconds in the current state.
    float stateTime() const { return static_cast<float>(state_time_); }
    // The current state's value, blended from the previous one while a transition lasts.
    std::optional<float> stateValue() const;

    void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
    // Weights are kept within [0, 1].
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).position_weight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotation_weight; }

    // One step of dt seconds: at most one transition, then the IK pass. Run by the animation service.
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct IKGoal {
        Vector3 position;
        Quaternion rotation;
        float position_weight = 0;
        float rotation_weight = 0;
    };
    IKGoal& Goal(AvatarIKGoal goal) { return goals_[static_cast<size_t>(goal)]; }
    const IKGoal& Goal(AvatarIKGoal goal) const { return goals_[static_cast<size_t>(goal)]; }

    // The parameter's slot when it exists with one of the given types, else null (and a warning).
    float* Slot(const std::string& name, std::initializer_list<AnimatorParameterType> types, bool report);
    const float* Slot(const std::string& name, std::initializer_list<AnimatorParameterType> types) const;
    bool Holds(const AnimatorCondition& condition) const;
    bool CanFire(const AnimatorTransition& transition) const;
    void Fire(const AnimatorTransition& transition);
    void RunIKPass();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;  // per controller parameter
    std::string state_;
    double state_time_ = 0;  // clocks summed in double, so frame sums hit whole times
    std::optional<float> blend_from_;
    float blend_duration_ = 0;
    double blend_elapsed_ = 0;
    std::array<IKGoal, 2> goals_{};
};

}  // namespace engine
