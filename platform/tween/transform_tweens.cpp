// Position, rotation and scale tweens of transforms.
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/tween/tweens.h"

namespace engine {

Tween Tweens::Move(Transform& transform, Vector3 to, float duration) {
    Ref<Transform> t(&transform);
    return To<Vector3>(
        transform, [t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, to, duration);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 to, float duration) {
    Ref<Transform> t(&transform);
    return To<Vector3>(
        transform, [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, to, duration);
}

Tween Tweens::Rotate(Transform& transform, Vector3 to, float duration, RotateMode mode) {
    return RotateTween(transform, to, duration, mode, false);
}

Tween Tweens::LocalRotate(Transform& transform, Vector3 to, float duration, RotateMode mode) {
    return RotateTween(transform, to, duration, mode, true);
}

Tween Tweens::RotateTween(Transform& transform, Vector3 to, float duration, RotateMode mode, bool local) {
    Ref<Transform> t(&transform);
    auto core = std::make_shared<detail::ActionTween>([t, to, mode, local]() -> detail::ActionTween::Renderer {
        const Vector3 from = local ? t->localEulerAngles() : t->eulerAngles();
        Vector3 end = to;
        if (mode == RotateMode::Fast)
            end = from + Vector3(Mathf::DeltaAngle(from.x, to.x), Mathf::DeltaAngle(from.y, to.y),
                                 Mathf::DeltaAngle(from.z, to.z));
        return [t, from, end, local](float eased) {
            const Quaternion q = Quaternion::Euler(Vector3::LerpUnclamped(from, end, eased));
            if (local)
                t->SetLocalRotation(q);
            else
                t->SetRotation(q);
        };
    });
    core->SetTarget(transform);
    return Register(std::move(core), duration);
}

Tween Tweens::Scale(Transform& transform, Vector3 to, float duration) {
    Ref<Transform> t(&transform);
    return To<Vector3>(
        transform, [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, to, duration);
}

Tween Tweens::Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vector3(to, to, to), duration);
}

}  // namespace engine
