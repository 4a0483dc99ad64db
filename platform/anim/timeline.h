#pragma once
// A timeline as data: activation tracks that switch scene objects on inside their clips, and signals
// that call back at set times. Bindings to scene objects are held as Ref, so a destroyed object is
// skipped.
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/owner_bound.h"

namespace engine {

// What an activation track leaves its object as when the timeline stops.
enum class PostPlaybackState { Active, Inactive, Revert, LeaveAsIs };

struct ActivationClip {
    float start = 0;
    float end = 0;  // the object is active for start <= time < end
};

struct ActivationTrack {
    Ref<GameObject> target;
    std::vector<ActivationClip> clips;
    PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;

    bool ActiveAt(double time) const;
};

struct SignalEmitter {
    SignalEmitter(float at, std::function<void()> reaction) : time(at), callback(std::move(reaction)) {}
    // Bound to a receiver: skipped once the receiver is gone.
    SignalEmitter(float at, const Object& receiver, std::function<void()> reaction)
        : time(at), callback(receiver, std::move(reaction)) {}

    float time;
    OwnerBound<void()> callback;

    void Fire() const { callback(); }
};

struct Timeline {
    std::optional<float> fixedDuration;  // else the end of the last clip or signal
    std::vector<ActivationTrack> activationTracks;
    std::vector<SignalEmitter> signals;

    float duration() const;
};

}  // namespace engine
