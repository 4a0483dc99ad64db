#include "platform/math/gradient.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/math/mathf.h"

namespace engine {

namespace {

template <class Key>
void Normalise(std::vector<Key>& keys) {
    for (Key& key : keys) key.time = Mathf::Clamp01(key.time);
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The value at time: the first key at or after it in fixed mode (or when time is at or before the
// first key), the last key past the end, else a linear blend of the two keys around it.
template <class Value, class Key, class Read>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Read read) {
    size_t next = 0;
    while (next < keys.size() && keys[next].time < time) ++next;
    if (next == keys.size()) return read(keys.back());
    if (next == 0 || mode == GradientMode::Fixed) return read(keys[next]);
    const Key& before = keys[next - 1];
    const Key& after = keys[next];
    const float fraction = Mathf::InverseLerp(before.time, after.time, time);
    return read(before) + (read(after) - read(before)) * fraction;
}

}  // namespace

Gradient::Gradient() { SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}}); }

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    Normalise(colorKeys);
    Normalise(alphaKeys);
    color_keys_ = std::move(colorKeys);
    alpha_keys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const auto color_of = [](const GradientColorKey& key) { return key.color; };
    const auto alpha_of = [](const GradientAlphaKey& key) { return key.alpha; };
    Color color = color_keys_.empty() ? Color::white() : Sample<Color>(color_keys_, time, mode_, color_of);
    color.a = alpha_keys_.empty() ? 1.0f : Sample<float>(alpha_keys_, time, mode_, alpha_of);
    return color;
}

}  // namespace engine
