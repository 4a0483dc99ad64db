#include "foundation/extensions/scale_tweens.h"

#include "platform/tween/tweens.h"

namespace Base {

namespace {
engine::Tween ScaleTo(engine::RectTransform& rect, engine::Vector3 to, float duration, std::function<void()> onComplete,
                      engine::Ease ease) {
    engine::Tween tween = engine::Tweens::Scale(rect, to, duration);
    tween.SetEase(ease);
    if (onComplete) tween.OnComplete(rect, std::move(onComplete));
    return tween;
}
}  // namespace

engine::Tween DOLocalScaleX(engine::RectTransform& rect, float end, float duration, std::function<void()> onComplete,
                            engine::Ease ease) {
    const engine::Vector3 s = rect.localScale();
    return ScaleTo(rect, {end, s.y, s.z}, duration, std::move(onComplete), ease);
}

engine::Tween DOLocalScaleY(engine::RectTransform& rect, float end, float duration, std::function<void()> onComplete,
                            engine::Ease ease) {
    const engine::Vector3 s = rect.localScale();
    return ScaleTo(rect, {s.x, end, s.z}, duration, std::move(onComplete), ease);
}

engine::Tween DOLocalScale(engine::RectTransform& rect, float end, float duration, std::function<void()> onComplete,
                           engine::Ease ease) {
    const engine::Vector3 s = rect.localScale();
    return ScaleTo(rect, {end, end, s.z}, duration, std::move(onComplete), ease);
}

}  // namespace Base
