#pragma once
// A particle effect: played and stopped by code, looping or running once for its duration (game
// time), with an emission switch. Headless: no particles exist, only the state the game reads.
#include "platform/core/behaviour.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    bool loop = true;
    float duration = 5;  // seconds of game time one run lasts when not looping
    bool emissionEnabled = true;

    // Starts again from the beginning; with children, their effects too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    // Playing with emission on.
    bool isEmitting() const { return playing_ && emissionEnabled; }
    float time() const { return time_; }

    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace engine
