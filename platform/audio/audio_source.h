#pragma once
// A sound emitter. Headless: nothing reaches a device; playback is simulated on the game clock, so a
// clip that is not looping ends after length / |pitch| seconds of game time. Every setting reads back.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    // Kept within [0, 1].
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // 0: 2D, 1: fully 3D; kept within [0, 1].
    float spatialBlend() const { return spatial_blend_; }
    void SetSpatialBlend(float blend);
    float minDistance() const { return min_distance_; }
    void SetMinDistance(float distance) { min_distance_ = distance; }
    float maxDistance() const { return max_distance_; }
    void SetMaxDistance(float distance) { max_distance_ = distance; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { output_ = std::move(group); }

    // Plays the clip from its start; a disabled source or one without a clip plays nothing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Position in the clip, in seconds.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    AudioClipPtr clip_;
    std::shared_ptr<AudioMixerGroup> output_;
    bool loop_ = false;
    int priority_ = 128;
    float pitch_ = 1;
    float volume_ = 1;
    float spatial_blend_ = 0;
    float min_distance_ = 1;
    float max_distance_ = 500;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;  // summed in double, so frame sums hit the clip length
};

}  // namespace engine
