#pragma once
// Delayed calls by name on behaviours, due in game time.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/owner_bound.h"

namespace engine {

class Behaviour;

struct InvokeScheduler {
    struct Call {
        OwnerBound<void()> fn;  // bound to the behaviour that asked for it
        std::string name;
        double due;
        float repeat;  // 0: once
        bool cancelled = false;
    };

    void Add(Behaviour& owner, std::string name, double due, float repeat, std::function<void()> fn);
    void Cancel(const Behaviour& owner, const std::string* name);
    bool Pending(const Behaviour& owner, const std::string* name) const;
    // Runs every call due by the given game time, in due order; calls added meanwhile wait.
    void RunDue(double now);

private:
    std::vector<Call> calls_;
    bool running_ = false;
};

}  // namespace engine
