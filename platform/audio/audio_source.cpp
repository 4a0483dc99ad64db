#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetSpatialBlend(float blend) { spatial_blend_ = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on " + gameObject().name() + ": a disabled source cannot play");
        return;
    }
    time_ = 0;
    paused_ = false;
    playing_ = clip_ != nullptr;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Update() {
    if (!isPlaying() || AudioListener::pause()) return;
    const double length = clip_ ? clip_->length() : 0.0;
    time_ += static_cast<double>(Time::deltaTime()) * std::fabs(pitch_);
    if (time_ < length) return;
    if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
    } else {
        Stop();
    }
}

}  // namespace engine
