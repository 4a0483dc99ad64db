#include "platform/anim/ui_particle_burst.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/core/time.h"

namespace engine {

void UIParticleBurst::Play() {
    particles_.clear();
    arrived_ = 0;
    const Vector3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        const Vector2 offset = Random::Global().InsideUnitCircle() * spread;
        const Vector3 start = origin + Vector3(offset.x, offset.y, 0);
        particles_.push_back({start, start, 0});
    }
}

void UIParticleBurst::Update() {
    if (particles_.empty()) return;
    const float dt = Time::deltaTime();
    Transform* target = attractor_.get();
    for (Particle& p : particles_) {
        p.age += dt;
        if (!target) continue;
        const float t = flightTime > 0 ? static_cast<float>(std::min(p.age / flightTime, 1.0)) : 1.0f;
        p.position = Vector3::LerpUnclamped(p.start, target->position(), t * t);  // accelerating
    }
    const size_t before = particles_.size();
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= flightTime; });
    if (target) arrived_ += static_cast<int>(before - particles_.size());
}

}  // namespace engine
