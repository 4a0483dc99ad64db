// Punch and shake tweens: an offset curve laid over the local position, rotation or scale the
// transform had when the tween started.
#include <cmath>

#include "platform/core/random.h"
#include "platform/math/quaternion.h"
#include "platform/tween/offset_curves.h"
#include "platform/tween/tweens.h"

namespace engine {
namespace {

enum class Channel { Position, Rotation, Scale };

Vector3 Snapped(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

std::shared_ptr<detail::ActionTween> OffsetTween(Transform& transform, std::function<Vector3(float)> curve,
                                                 Channel channel, bool snapping) {
    Ref<Transform> t(&transform);
    auto core = std::make_shared<detail::ActionTween>(
        [t, curve = std::move(curve), channel, snapping]() -> detail::ActionTween::Renderer {
            switch (channel) {
                case Channel::Position:
                    return [t, curve, snapping, base = t->localPosition()](float eased) {
                        const Vector3 p = base + curve(eased);
                        t->SetLocalPosition(snapping ? Snapped(p) : p);
                    };
                case Channel::Rotation:
                    return [t, curve, base = t->localRotation()](float eased) {
                        t->SetLocalRotation(base * Quaternion::Euler(curve(eased)));
                    };
                case Channel::Scale:
                    return [t, curve, base = t->localScale()](float eased) { t->SetLocalScale(base + curve(eased)); };
            }
            return {};
        });
    core->SetTarget(transform);
    return core;
}

std::function<Vector3(float)> Punch(Vector3 punch, float duration, int vibrato, float elasticity) {
    return [curve = detail::PunchCurve(punch, duration, vibrato, elasticity)](float t) { return curve.At(t); };
}

std::function<Vector3(float)> Shake(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
    auto path = std::make_shared<detail::ShakePath>(strength, duration, vibrato, randomness, fadeOut, Random::Global());
    return [path](float t) { return path->At(t); };
}

}  // namespace

Tween Tweens::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity,
                            bool snapping) {
    return Register(OffsetTween(transform, Punch(punch, duration, vibrato, elasticity), Channel::Position, snapping),
                    duration);
}

Tween Tweens::PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Register(OffsetTween(transform, Punch(punch, duration, vibrato, elasticity), Channel::Rotation, false),
                    duration);
}

Tween Tweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Register(OffsetTween(transform, Punch(punch, duration, vibrato, elasticity), Channel::Scale, false),
                    duration);
}

Tween Tweens::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return Register(
        OffsetTween(transform, Shake(strength, duration, vibrato, randomness, fadeOut), Channel::Position, snapping),
        duration);
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Register(
        OffsetTween(transform, Shake(strength, duration, vibrato, randomness, fadeOut), Channel::Rotation, false),
        duration);
}

Tween Tweens::ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return Register(
        OffsetTween(transform, Shake(strength, duration, vibrato, randomness, fadeOut), Channel::Scale, false),
        duration);
}

}  // namespace engine
