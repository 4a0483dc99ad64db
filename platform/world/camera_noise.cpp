#include "platform/world/camera_noise.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/math/mathf.h"

namespace engine {

namespace {
uint64_t DrawSeed() { return static_cast<uint64_t>(Random::Global().Range(0, 0x7fffffff)); }
}  // namespace

CameraNoise::CameraNoise() : CameraNoise(DrawSeed()) {}

CameraNoise::CameraNoise(uint64_t seed) { SetSeed(seed); }

void CameraNoise::SetSeed(uint64_t seed) {
    seed_ = seed;
    time_ = 0;
    Random random(seed);
    for (int i = 0; i < kChannels; ++i) {
        phase_[i] = random.Range(0.0f, 256.0f);
        // Off the whole numbers, where 2D Perlin noise is flat along whole-number x.
        row_[i] = std::floor(random.Range(0.0f, 256.0f)) + random.Range(0.2f, 0.8f);
    }
    position_offset_ = {};
    rotation_offset_ = {};
}

void CameraNoise::Advance(float deltaTime) {
    if (deltaTime > 0) time_ += static_cast<double>(deltaTime) * profile.frequency * frequencyGain;
    // The noise repeats every 256 units; wrapping keeps float precision over long sessions.
    time_ = std::fmod(time_, 256.0);
    std::array<float, kChannels> value{};
    for (int i = 0; i < kChannels; ++i) {
        const float x = phase_[i] + static_cast<float>(time_);
        value[i] = (Mathf::PerlinNoise(x, row_[i]) * 2.0f - 1.0f) * amplitudeGain;
    }
    const Vector3& p = profile.positionAmplitude;
    const Vector3& r = profile.rotationAmplitude;
    position_offset_ = {value[0] * p.x, value[1] * p.y, value[2] * p.z};
    rotation_offset_ = {value[3] * r.x, value[4] * r.y, value[5] * r.z};
}

}  // namespace engine
