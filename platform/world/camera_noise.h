#pragma once
// Procedural shake of a virtual camera: smooth Perlin noise on three position and three rotation
// channels. The amplitude gain scales how far it shakes, the frequency gain how fast; both are what
// game code drives (0 amplitude is still). The noise is the same for the same seed and the same
// sequence of frame times, so a replay shakes identically.
#include <array>
#include <cstdint>

#include "platform/core/object.h"
#include "platform/math/vector3.h"

namespace engine {

// The shape of the shake at gains of 1.
struct NoiseProfile {
    Vector3 positionAmplitude{0.05f, 0.05f, 0.05f};  // metres, along the camera's own axes
    Vector3 rotationAmplitude{1.0f, 1.0f, 0.5f};     // degrees of pitch, yaw and roll
    float frequency = 1.0f;                          // noise cycles per second
};

class CameraNoise : public Object {
public:
    // Seeded from Random::Global(), which tests reseed.
    CameraNoise();
    explicit CameraNoise(uint64_t seed);

    NoiseProfile profile;
    float amplitudeGain = 0;
    float frequencyGain = 1;

    uint64_t seed() const { return seed_; }
    // Restarts the noise from its beginning with another seed.
    void SetSeed(uint64_t seed);

    // Moves the noise on by deltaTime seconds and recomputes the offsets.
    void Advance(float deltaTime);
    // The offsets of the last Advance: position in the camera's own axes, rotation as Euler degrees.
    const Vector3& positionOffset() const { return position_offset_; }
    const Vector3& rotationOffset() const { return rotation_offset_; }

private:
    static constexpr int kChannels = 6;
    uint64_t seed_ = 0;
    double time_ = 0;  // noise time: seconds scaled by both frequencies
    std::array<float, kChannels> phase_{};  // per-channel start along the noise
    std::array<float, kChannels> row_{};    // per-channel row of the 2D noise
    Vector3 position_offset_;
    Vector3 rotation_offset_;
};

}  // namespace engine
