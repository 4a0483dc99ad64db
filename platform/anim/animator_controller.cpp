#include "platform/anim/animator_controller.h"

#include <algorithm>

namespace engine {

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
    return it == states.end() ? nullptr : &*it;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
    auto it =
        std::find_if(parameters.begin(), parameters.end(), [&](const AnimatorParameter& p) { return p.name == name; });
    return it == parameters.end() ? nullptr : &*it;
}

std::vector<std::string> AnimatorController::Problems() const {
    std::vector<std::string> problems;
    if (states.empty()) problems.push_back("the controller has no states");
    for (const AnimatorTransition& t : transitions) {
        if (!t.from.empty() && !FindState(t.from)) problems.push_back("transition from unknown state " + t.from);
        if (!FindState(t.to)) problems.push_back("transition to unknown state " + t.to);
        for (const AnimatorCondition& c : t.conditions)
            if (!FindParameter(c.parameter)) problems.push_back("condition on unknown parameter " + c.parameter);
    }
    return problems;
}

}  // namespace engine
