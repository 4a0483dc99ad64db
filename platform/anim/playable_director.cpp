#include "platform/anim/playable_director.h"

#include <algorithm>
#include <numeric>

#include "platform/anim/animation_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

void PlayableDirector::Play() {
    if (state_ == PlayState::Playing) return;
    if (state_ == PlayState::Paused) {
        Resume();
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("PlayableDirector on " + gameObject().name() + ": a disabled director cannot play");
        return;
    }
    const uint64_t run = ++run_;
    state_ = PlayState::Playing;
    time_ = 0;
    active_before_play_.clear();
    for (const ActivationTrack& track : timeline.activationTracks)
        active_before_play_.push_back(track.target && track.target->activeSelf());
    played.Invoke(*this);
    if (run_ != run || !ApplyActivation(0, run)) return;
    FireSignals(-1, 0, run);  // signals at the very start fire now
    if (Current(run) && duration() <= 0) Stop();
}

void PlayableDirector::Pause() {
    if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::Resume() {
    if (state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
    if (state_ == PlayState::Stopped) return;
    ++run_;
    state_ = PlayState::Stopped;
    time_ = 0;
    const auto& tracks = timeline.activationTracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        GameObject* target = tracks[i].target.get();
        if (!target) continue;
        switch (tracks[i].postPlaybackState) {
            case PostPlaybackState::Active: target->SetActive(true); break;
            case PostPlaybackState::Inactive: target->SetActive(false); break;
            case PostPlaybackState::Revert:
                if (i < active_before_play_.size()) target->SetActive(active_before_play_[i]);
                break;
            case PostPlaybackState::LeaveAsIs: break;
        }
    }
    stopped.Invoke(*this);
}

void PlayableDirector::SetTime(float seconds) {
    time_ = std::clamp(seconds, 0.0f, duration());
    if (state_ != PlayState::Stopped) ApplyActivation(time_, run_);
}

void PlayableDirector::Step(float dt) {
    if (state_ != PlayState::Playing) return;
    const uint64_t run = run_;
    const double from = time_;
    const double end = duration();
    time_ = std::min(time_ + dt, end);
    if (!ApplyActivation(time_, run)) return;
    FireSignals(from, time_, run);
    if (Current(run) && time_ >= end) Stop();
}

bool PlayableDirector::ApplyActivation(double time, uint64_t run) {
    // Indexed: a hook may change the timeline's tracks.
    for (size_t i = 0; i < timeline.activationTracks.size(); ++i) {
        const ActivationTrack& track = timeline.activationTracks[i];
        GameObject* target = track.target.get();
        if (!target) continue;
        const bool active = track.ActiveAt(time);
        if (target->activeSelf() == active) continue;
        target->SetActive(active);
        if (run_ != run) return false;
    }
    return true;
}

void PlayableDirector::FireSignals(double from, double to, uint64_t run) {
    const auto& signals = timeline.signals;
    std::vector<size_t> order(signals.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return signals[a].time < signals[b].time; });
    std::vector<SignalEmitter> due;  // copies: a reaction may change the timeline
    for (size_t i : order)
        if (signals[i].time > from && signals[i].time <= to) due.push_back(signals[i]);
    for (const SignalEmitter& signal : due) {
        signal.Fire();
        if (run_ != run) return;
    }
}

void PlayableDirector::OnEnable() {
    Engine::Get().Service<AnimationSystem>().Add(*this);
    if (playOnEnable) Play();
}

void PlayableDirector::OnDisable() {
    Engine::Get().Service<AnimationSystem>().Remove(*this);
    Stop();
}

}  // namespace engine
