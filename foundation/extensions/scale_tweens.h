#pragma once
// Tweens of a layout rectangle's local scale towards (end, y, z), (x, end, z) or (end, end, z),
// keeping the other components as they are when the tween is made. The completion action runs only
// while the rectangle lives.
#include <functional>

#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace Base {

engine::Tween DOLocalScaleX(engine::RectTransform& rect, float end, float duration,
                            std::function<void()> onComplete = {}, engine::Ease ease = engine::Ease::Linear);
engine::Tween DOLocalScaleY(engine::RectTransform& rect, float end, float duration,
                            std::function<void()> onComplete = {}, engine::Ease ease = engine::Ease::Linear);
engine::Tween DOLocalScale(engine::RectTransform& rect, float end, float duration,
                           std::function<void()> onComplete = {}, engine::Ease ease = engine::Ease::Linear);

}  // namespace Base
