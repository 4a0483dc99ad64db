#include "platform/world/axis_state.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/world/axis_provider.h"

namespace engine {

bool AxisState::Update(float deltaTime) {
    inputAxisValue = inputAxisName.empty() ? 0.0f : AxisProvider::GetAxis(inputAxisName);
    if (deltaTime > 0 && inputAxisValue != 0)
        value += (invertInput ? -inputAxisValue : inputAxisValue) * maxSpeed * deltaTime;
    Validate();
    return inputAxisValue != 0;
}

void AxisState::Validate() {
    if (!std::isfinite(value)) value = minValue;
    if (maxValue <= minValue) {
        value = minValue;
        return;
    }
    if (wrap) {
        const float range = maxValue - minValue;
        value = minValue + Mathf::Repeat(value - minValue, range);
        if (value >= maxValue) value = minValue;  // one end of a wrapped range stands for both
    } else {
        value = Mathf::Clamp(value, minValue, maxValue);
    }
}

}  // namespace engine

