#include "platform/core/invoke_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/log.h"

namespace engine {

void InvokeScheduler::Add(Behaviour& owner, std::string name, double due, float repeat, std::function<void()> fn) {
    calls_.push_back(Call{OwnerBound<void()>(owner, std::move(fn)), std::move(name), due, repeat});
}

void InvokeScheduler::Cancel(const Behaviour& owner, const std::string* name) {
    for (auto& c : calls_)
        if (c.fn.OwnedBy(owner) && (!name || c.name == *name)) c.cancelled = true;
    if (!running_) std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

bool InvokeScheduler::Pending(const Behaviour& owner, const std::string* name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.fn.OwnedBy(owner) && (!name || c.name == *name);
    });
}

void InvokeScheduler::RunDue(double now) {
    if (calls_.empty()) return;
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= now) due.push_back(i);
    if (due.empty()) return;
    std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) { return calls_[a].due < calls_[b].due; });
    running_ = true;
    // Calls added while running append to calls_, so indices stay valid; copy each call before
    // running it since the vector may grow.
    for (size_t index : due) {
        if (calls_[index].cancelled) continue;
        auto fn = calls_[index].fn;
        if (calls_[index].repeat > 0) {
            calls_[index].due += calls_[index].repeat;
        } else {
            calls_[index].cancelled = true;
        }
        try {
            if (!fn()) calls_[index].cancelled = true;  // its behaviour is gone: the call does nothing
        } catch (const std::exception& e) {
            Log::Exception(std::string("Invoke '") + calls_[index].name + "': " + e.what());
        }
    }
    running_ = false;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.fn.Callable(); });
}

}  // namespace engine
