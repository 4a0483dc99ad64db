#include "platform/anim/animator.h"

#include <algorithm>

#include "platform/anim/animation_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_.clear();
    state_time_ = 0;
    blend_from_.reset();
    blend_elapsed_ = blend_duration_ = 0;
    if (!controller_) return;
    for (const std::string& problem : controller_->Problems())
        Log::Error("Animator on " + gameObject().name() + ": " + problem);
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
    if (!controller_->states.empty()) state_ = controller_->states.front().name;
}

float* Animator::Slot(const std::string& name, std::initializer_list<AnimatorParameterType> types, bool report) {
    const float* slot = static_cast<const Animator*>(this)->Slot(name, types);
    if (!slot && report)
        Log::Warning("Animator on " + gameObject().name() + ": no parameter " + name + " of that type");
    return const_cast<float*>(slot);
}

const float* Animator::Slot(const std::string& name, std::initializer_list<AnimatorParameterType> types) const {
    if (!controller_) return nullptr;
    const auto& params = controller_->parameters;
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name == name && std::find(types.begin(), types.end(), params[i].type) != types.end())
            return &values_[i];
    return nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (float* v = Slot(name, {AnimatorParameterType::Bool}, true)) *v = value ? 1.0f : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (float* v = Slot(name, {AnimatorParameterType::Int}, true)) *v = static_cast<float>(value);
}

void Animator::SetFloat(const std::string& name, float value) {
    if (float* v = Slot(name, {AnimatorParameterType::Float}, true)) *v = value;
}

void Animator::SetTrigger(const std::string& name) {
    if (float* v = Slot(name, {AnimatorParameterType::Trigger}, true)) *v = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    if (float* v = Slot(name, {AnimatorParameterType::Trigger}, true)) *v = 0;
}

bool Animator::GetBool(const std::string& name) const {
    const float* v = Slot(name, {AnimatorParameterType::Bool, AnimatorParameterType::Trigger});
    return v && *v != 0;
}

int Animator::GetInteger(const std::string& name) const {
    const float* v = Slot(name, {AnimatorParameterType::Int});
    return v ? static_cast<int>(*v) : 0;
}

float Animator::GetFloat(const std::string& name) const {
    const float* v = Slot(name, {AnimatorParameterType::Float});
    return v ? *v : 0.0f;
}

std::optional<float> Animator::stateValue() const {
    if (!controller_) return std::nullopt;
    const AnimatorState* state = controller_->FindState(state_);
    if (!state || !state->value) return std::nullopt;
    if (!blend_from_ || blend_elapsed_ >= blend_duration_) return state->value;
    const float t = static_cast<float>(blend_elapsed_ / blend_duration_);
    return *blend_from_ + (*state->value - *blend_from_) * t;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    Goal(goal).position_weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    Goal(goal).rotation_weight = std::clamp(weight, 0.0f, 1.0f);
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    using Type = AnimatorParameterType;
    const float* v = Slot(condition.parameter, {Type::Float, Type::Int, Type::Bool, Type::Trigger});
    if (!v) return false;
    switch (condition.mode) {
        case AnimatorConditionMode::If: return *v != 0;
        case AnimatorConditionMode::IfNot: return *v == 0;
        case AnimatorConditionMode::Greater: return *v > condition.threshold;
        case AnimatorConditionMode::Less: return *v < condition.threshold;
        case AnimatorConditionMode::Equals: return *v == condition.threshold;
        case AnimatorConditionMode::NotEqual: return *v != condition.threshold;
    }
    return false;
}

bool Animator::CanFire(const AnimatorTransition& transition) const {
    if (!controller_->FindState(transition.to)) return false;
    if (transition.from.empty() ? (!transition.canTransitionToSelf && transition.to == state_)
                                : transition.from != state_)
        return false;
    if (transition.exitTime && state_time_ < *transition.exitTime) return false;
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& c) { return Holds(c); });
}

void Animator::Fire(const AnimatorTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions)
        if (float* v = Slot(c.parameter, {AnimatorParameterType::Trigger}, false)) *v = 0;
    blend_from_ = stateValue();
    blend_duration_ = transition.duration;
    blend_elapsed_ = 0;
    state_ = transition.to;
    state_time_ = 0;
}

void Animator::Step(float dt) {
    if (!controller_) return;
    state_time_ += dt;
    blend_elapsed_ += dt;
    const AnimatorTransition* chosen = nullptr;
    for (bool any_state : {true, false}) {
        for (const AnimatorTransition& t : controller_->transitions) {
            if (t.from.empty() == any_state && CanFire(t)) {
                chosen = &t;
                break;
            }
        }
        if (chosen) break;
    }
    if (chosen) Fire(*chosen);
    RunIKPass();
}

void Animator::RunIKPass() {
    // A snapshot: a receiver may add or destroy components.
    std::vector<Ref<Component>> components;
    for (const auto& component : gameObject().components()) components.emplace_back(component.get());
    for (const Ref<Component>& ref : components) {
        Component* component = ref.get();
        auto* receiver = dynamic_cast<AnimatorIKReceiver*>(component);
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (receiver && (!behaviour || behaviour->isActiveAndEnabled())) receiver->OnAnimatorIK(0);
    }
}

void Animator::OnEnable() { Engine::Get().Service<AnimationSystem>().Add(*this); }

void Animator::OnDisable() { Engine::Get().Service<AnimationSystem>().Remove(*this); }

}  // namespace engine
