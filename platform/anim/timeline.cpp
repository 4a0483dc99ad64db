#include "platform/anim/timeline.h"

#include <algorithm>

namespace engine {

bool ActivationTrack::ActiveAt(double time) const {
    return std::any_of(clips.begin(), clips.end(),
                       [time](const ActivationClip& c) { return c.start <= time && time < c.end; });
}

float Timeline::duration() const {
    if (fixedDuration) return std::max(0.0f, *fixedDuration);
    float end = 0;
    for (const ActivationTrack& track : activationTracks)
        for (const ActivationClip& clip : track.clips) end = std::max(end, clip.end);
    for (const SignalEmitter& signal : signals) end = std::max(end, signal.time);
    return end;
}

}  // namespace engine
