#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform_utility.h"

namespace engine {

float Slider::Constrain(float value) const {
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    value = std::clamp(value, lo, hi);
    return whole_numbers_ ? std::round(value) : value;
}

void Slider::SetMinValue(float value) {
    min_ = value;
    SetValue(value_);
}

void Slider::SetMaxValue(float value) {
    max_ = value;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_numbers_ = whole;
    SetValue(value_);
}

void Slider::SetValue(float value) {
    const float constrained = Constrain(value);
    if (constrained == value_) return;
    value_ = constrained;
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) { value_ = Constrain(value); }

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    return (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(min_ + (max_ - min_) * std::clamp(fraction, 0.0f, 1.0f)); }

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    const Canvas* canvas = CanvasOf(gameObject());
    const RectTransform& rect = rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, data.position,
                                                                  canvas ? canvas->eventCamera() : nullptr, local))
        return;
    const Rect area = rect.rect();
    if (area.width <= 0) return;
    SetNormalizedValue((local.x - area.xMin()) / area.width);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    SetFromPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) { SetFromPointer(data); }

}  // namespace engine
