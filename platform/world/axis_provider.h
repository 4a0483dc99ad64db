#pragma once
// Named input axes for the virtual cameras. By default "Mouse X" and "Mouse Y" are this frame's
// pointer drag, scaled to the size of a per-frame mouse axis, and every other name reads
// Input::GetAxis. The game may install its own source (touch controls do); a source bound to an
// owner is dropped once the owner is gone and the default reading comes back.
#include <functional>
#include <string>

#include "platform/core/object.h"

namespace engine {

class AxisProvider {
public:
    using Source = std::function<float(const std::string& axisName)>;

    // Axis units per pixel of drag for "Mouse X" and "Mouse Y".
    static constexpr float kAxisPerPixel = 0.1f;

    static float GetAxis(const std::string& axisName);
    static void SetSource(Source source);
    static void SetSource(const Object& owner, Source source);
    static void ResetSource();
};

}  // namespace engine
