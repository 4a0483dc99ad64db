#pragma once
// Keeps the routines that wait, in the order they started waiting, and resumes them at their phase
// of the frame.
#include <memory>
#include <vector>

#include "platform/core/routine.h"

namespace engine {

struct RoutineScheduler {
    // Takes a routine over and runs it up to its first wait. Returns its state (finished when it
    // ended at once).
    std::shared_ptr<RoutineState> Start(Behaviour& owner, Routine routine, std::shared_ptr<void> keep_alive = {});
    // Registers the wait the running routine just asked for.
    void Wait(RoutineState& state);
    void Stop(RoutineState& state);

    void ResumeFrameWaits();     // NextFrame, seconds, conditions, joins, async operations
    void ResumeFixedStepWaits();
    void ResumeEndOfFrameWaits();

    size_t waiting() const { return frame_.size() + fixed_.size() + end_of_frame_.size(); }

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);
    bool Ready(const RoutineState& state) const;
    void ResumeList(std::vector<std::shared_ptr<RoutineState>>& list, bool check_ready);

    std::vector<std::shared_ptr<RoutineState>> frame_, fixed_, end_of_frame_;
    // Reused between passes so a steady frame allocates nothing.
    std::vector<std::shared_ptr<RoutineState>> current_, still_waiting_;
    // The list slot of the routine being resumed: when it waits again, its reference moves over
    // instead of being copied.
    std::shared_ptr<RoutineState>* resuming_ = nullptr;
};

}  // namespace engine
