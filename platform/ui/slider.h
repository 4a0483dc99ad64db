#pragma once
// A value between a minimum and a maximum, set by code or by pressing and dragging along the slider
// from left (minimum) to right (maximum). Every change of value raises onValueChanged, except one made
// with SetValueWithoutNotify.
#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // The value is kept within the new range.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return whole_numbers_; }
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range, 0 when the range is empty.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    float Constrain(float value) const;
    void SetFromPointer(const PointerEventData& data);

    float min_ = 0;
    float max_ = 1;
    bool whole_numbers_ = false;
    float value_ = 0;
};

}  // namespace engine
