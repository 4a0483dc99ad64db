#pragma once
// Keeps the routines that wait, in the order they started waiting, and resumes them at their phase
// of the frame.
#include <vector>

#include "platform/core/routine.h"

namespace engine {

struct Clock;

struct RoutineScheduler {
    // The scheduler of the running engine.
    static RoutineScheduler& Current();

    // Takes a routine over and runs it up to its first wait. The handle is empty when it ended at once.
    RoutineHandle Start(Behaviour& owner, Routine routine, std::shared_ptr<void> keep_alive = {});
    // Registers the wait the running routine just asked for.
    void Wait(RoutineState& state);
    void Stop(RoutineState& state);
    void StopAll(Behaviour& owner);
    // For an owner being deleted: stops its routines and detaches those still running.
    void Forget(Behaviour& owner);

    // Marks the waits registered before the frame begins: only they count as a frame old.
    void BeginFrame();

    void ResumeFrameWaits();     // NextFrame, seconds, conditions, joins, async operations
    void ResumeFixedStepWaits();
    void ResumeEndOfFrameWaits();

private:
    void Resume(RoutineState& state);
    // Ends the run: its id reads as ended from here on, and its frame is freed.
    void Finish(RoutineState& state);
    static bool Ready(const RoutineState& state, const Clock& clock, bool later_frame);
    void ResumeList(std::vector<RoutineId>& list, bool check_ready);

    // Ids of waiting routines; an id whose run has ended (stopped meanwhile) is skipped and dropped.
    std::vector<RoutineId> frame_, fixed_, end_of_frame_;
    // Reused between passes so a steady frame allocates nothing.
    std::vector<RoutineId> current_, still_waiting_;
    size_t frame_waits_at_start_ = 0;
};

}  // namespace engine
