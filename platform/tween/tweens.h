#pragma once
// Entry points of the tweening library: create tweens of transforms, values and properties, build
// sequences, and kill or count running tweens. A tween starts playing by itself at the next tween
// step; a tween whose target is destroyed is dropped and calls nothing.
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/tween/interpolate.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way on each axis (never more than 180 degrees)
    FastBeyond360,  // through the full difference of the Euler angles, whole turns included
};

class Tweens {
public:
    // Transforms: world or local position, rotation (Euler degrees), local scale.
    static Tween Move(Transform& transform, Vector3 to, float duration);
    static Tween LocalMove(Transform& transform, Vector3 to, float duration);
    static Tween Rotate(Transform& transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween Scale(Transform& transform, Vector3 to, float duration);
    static Tween Scale(Transform& transform, float to, float duration);

    // Punches and shakes of the local position, rotation (Euler degrees) and scale; they end where
    // they started. vibrato: swings (punch) or points (shake) per second of duration.
    static Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1, bool snapping = false);
    static Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

    // Values from a start to an end, handed to onStep after every step. They have no target: give
    // them one with SetTarget when onStep touches an object.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onStep);
    static Tween Int(int from, int to, float duration, std::function<void(int)> onStep);
    static Tween Vector(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onStep);

    // Any property of a target through a getter and a setter (float, int, Vector2, Vector3, Color).
    // The start is read when the tween starts; the getter and setter run only while the target lives.
    template <class T>
    static Tween To(const Object& target, std::function<T()> getter, std::function<void(T)> setter, T to,
                    float duration) {
        Tween tween = Property<T>(std::move(getter), std::move(setter), to, duration);
        tween.SetTarget(target);
        return tween;
    }

    static Sequence CreateSequence();

    // Kill the tweens with the id or with the target; complete runs their completion at once.
    static int Kill(int id, bool complete = false);
    static int KillTarget(const Object& target, bool complete = false);
    // Tweens with the id that wait out their delay or play.
    static int PlayingCount(int id);

private:
    static Tween Register(std::shared_ptr<detail::TweenCore> core, float duration);
    template <class T>
    static Tween Property(std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
        auto core = std::make_shared<detail::ActionTween>(
            [getter = std::move(getter), setter = std::move(setter), to]() -> detail::ActionTween::Renderer {
                const T from = getter();
                return [setter, from, to](float eased) { setter(detail::Interpolate(from, to, eased)); };
            });
        return Register(std::move(core), duration);
    }
    template <class T>
    static Tween Value(T from, T to, float duration, std::function<void(T)> onStep) {
        return Property<T>([from] { return from; }, std::move(onStep), to, duration);
    }
    static Tween RotateTween(Transform& transform, Vector3 to, float duration, RotateMode mode, bool local);
};

}  // namespace engine
