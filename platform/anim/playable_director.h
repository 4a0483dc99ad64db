#pragma once
// Plays a Timeline on the game clock. While it plays, each activation track's object is active
// exactly inside its clips (so its enable and disable hooks run at the clip edges) and each signal
// calls back once, when the playhead reaches its time. At the end the player stops by itself. The
// "played" and "stopped" events report both ends; disabling a playing director stops it.
#include <cstdint>
#include <vector>

#include "platform/anim/timeline.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace engine {

enum class PlayState { Stopped, Playing, Paused };

class PlayableDirector : public Behaviour {
public:
    Timeline timeline;
    // Play each time the component is enabled.
    bool playOnEnable = false;
    Event<PlayableDirector&> played;
    Event<PlayableDirector&> stopped;

    // From the start when stopped; resumes when paused; nothing while playing.
    void Play();
    void Pause();
    void Resume();
    // Back to the start; applies each track's post-playback state and raises "stopped".
    void Stop();

    PlayState state() const { return state_; }
    float time() const { return static_cast<float>(time_); }
    // Moves the playhead (within the duration) without firing the signals passed over.
    void SetTime(float seconds);
    float duration() const { return timeline.duration(); }

    // One frame of dt game seconds; run by the animation service.
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    // The run is still playing (no callback stopped, restarted or paused it).
    bool Current(uint64_t run) const { return run_ == run && state_ == PlayState::Playing; }
    // Activation tracks at the time; false when a hook stopped or restarted the run.
    bool ApplyActivation(double time, uint64_t run);
    // Signals in (from, to], in time order, until a reaction stops or restarts the run.
    void FireSignals(double from, double to, uint64_t run);

    PlayState state_ = PlayState::Stopped;
    double time_ = 0;  // summed in double, so frame sums hit the clip times
    uint64_t run_ = 0;
    std::vector<bool> active_before_play_;  // per activation track, for Revert
};

}  // namespace engine
