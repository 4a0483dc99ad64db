#pragma once
// An animator's state machine as data: typed parameters, states with an optional value each (a field
// of view, for instance), and transitions that fire on parameter conditions and after a time in the
// source state.
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0;  // read as int or bool (non-zero) by the other types
};

enum class AnimatorConditionMode {
    If,        // bool or trigger set
    IfNot,     // bool clear
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int different from the threshold
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    std::optional<float> value;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (these are checked first)
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold; triggers among them are consumed
    std::optional<float> exitTime;              // seconds the source state must have played
    float duration = 0;                         // seconds over which the state value blends across
    bool canTransitionToSelf = true;            // for transitions from any state
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;  // the first is the entry state
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(const std::string& name) const;
    const AnimatorParameter* FindParameter(const std::string& name) const;
    // Content errors (a transition naming an unknown state or parameter, no states), one per line.
    std::vector<std::string> Problems() const;
};

}  // namespace engine
