#include "platform/render/particle_system.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace engine {

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        playing_ = true;
        time_ = 0;
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) system->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        playing_ = false;
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) system->Stop(false);
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (loop) {
        if (duration > 0) time_ = std::fmod(time_, duration);
    } else if (time_ >= duration) {
        playing_ = false;
    }
}

}  // namespace engine
