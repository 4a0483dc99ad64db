#pragma once
// A UI particle burst: Play emits a number of particles around the emitter, which then fly,
// accelerating, to the attractor (a transform that may move meanwhile) and vanish on arrival. With no
// attractor they stay where they were emitted until their flight time is over. Game time.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"

namespace engine {

class UIParticleBurst : public Behaviour {
public:
    int count = 10;
    float flightTime = 1;  // seconds from emission to arrival
    float spread = 40;     // particles start within this radius of the emitter (XY plane)

    void SetAttractor(Transform* target) { attractor_ = target; }
    Transform* attractor() const { return attractor_.get(); }

    void Play();
    void Stop() { particles_.clear(); }
    bool isPlaying() const { return !particles_.empty(); }

    struct Particle {
        Vector3 start;
        Vector3 position;
        double age = 0;  // summed in double, so frame sums hit the flight time
    };
    // The particles in flight, in world space.
    const std::vector<Particle>& particles() const { return particles_; }
    // Particles that reached the attractor since the last Play.
    int arrivedCount() const { return arrived_; }

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    Ref<Transform> attractor_;
    std::vector<Particle> particles_;
    int arrived_ = 0;
};

}  // namespace engine
