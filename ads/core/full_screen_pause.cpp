/*
 * Pause and Resume only queue a call to the shared State, whose Apply saves, stops and restores
 * when the queue drains. The queued closures copy the shared pointer, so a step still finds its
 * state after the holder is gone. The holding flag changes only in Apply, so it lags behind both
 * calls until then.
 */
#include "ads/core/full_screen_pause.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/text.h"
#include "platform/core/time.h"

namespace Base::Ads {

struct FullScreenPause::State {
    bool holding = false;
    float foundTimeScale = 1;
    bool foundAudioPause = false;

    void Apply(bool pause) {
        engine::Log::Info("PauseApp " + engine::text::Bool(pause));
        if (pause) {
            // A second pause must not save again: it would record a time scale of 0 and a paused
            // listener, and the resume would restore those.
            if (holding) return;
            holding = true;
            foundTimeScale = engine::Time::timeScale();
            foundAudioPause = engine::AudioListener::pause();
            engine::AudioListener::SetPause(true);
            engine::Time::SetTimeScale(0);
        } else {
            if (!holding) return;
            holding = false;
            engine::Time::SetTimeScale(foundTimeScale);
            engine::AudioListener::SetPause(foundAudioPause);
        }
    }
};

FullScreenPause::FullScreenPause() : state_(std::make_shared<State>()) {}

FullScreenPause::~FullScreenPause() {
    // Nothing to give back once the engine itself is going.
    if (state_->holding && engine::Engine::Current()) Resume();
}

void FullScreenPause::Pause() {
    engine::MainThreadQueue::Post([state = state_] { state->Apply(true); });
}

void FullScreenPause::Resume() {
    engine::MainThreadQueue::Post([state = state_] { state->Apply(false); });
}

bool FullScreenPause::holding() const { return state_->holding; }

}  // namespace Base::Ads
