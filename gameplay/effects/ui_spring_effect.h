#pragma once
// A damped-spring scale or rotation effect for UI elements: steps of springs, one per axis, each from
// its start value to its target, played once or in a loop.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/core/enum_names.h"
#include "gameplay/effects/damped_spring.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class RectTransform;
}

enum class CALLTYPE { Once = 0, Loop = 1 };
enum class SPRINGTTYPE { Scale = 0, Rotate = 1 };
enum class SCALETYPE { ScaleX = 0, ScaleY = 1, ScaleZ = 2, ScaleXY = 3, ScaleXZ = 4, ScaleYZ = 5, ScaleXYZ = 6 };
enum class ROTATETYPE { RotateX = 0, RotateY = 1, RotateZ = 2, RotateXY = 3, RotateXZ = 4, RotateYZ = 5, RotateXYZ = 6 };

// One axis of a step: its start and target values, the spring's settings and its state.
struct SpringAxis {
    float FROM = 0;
    float TO = 0;
    DampedSpringMotionParams springParams;
    float targetValue = 0;
    float currentValue = 0;
    float vel = 0;
    float frequency = 15;
    float dampingRatio = 0.5f;
};

class SpringEffect {
public:
    float delayCall = 0;
    SPRINGTTYPE springType = SPRINGTTYPE::Scale;
    SCALETYPE scaleType = SCALETYPE::ScaleXYZ;
    ROTATETYPE rotateType = ROTATETYPE::RotateZ;
    SpringAxis scaleX, scaleY, scaleZ;
    SpringAxis rotateX, rotateY, rotateZ;
};

struct SpringData {
    CALLTYPE callType = CALLTYPE::Once;
    bool ignoreFirstTimeStart = false;
    float loopDelayTimeStart = 0;
    float loopDelayTimeEnd = 0;
    std::vector<SpringEffect> springEffects;
};

class UISpringEffect : public engine::Behaviour {
public:
    SpringData springData;
    engine::Ref<engine::RectTransform> rectTransform;

    void StartSpringEffect();

    void Awake() override;

private:
    enum class Channel { ScaleX, ScaleY, ScaleZ, RotateX, RotateY, RotateZ };

    engine::Routine Sequence();
    void StartAxes(SpringEffect& effect);
    void StartSpring(SpringAxis& axis, Channel channel);
    engine::Routine Spring(SpringAxis& axis, Channel channel);
    void Write(Channel channel, float value);
};

template <>
struct Base::EnumTable<CALLTYPE> {
    static constexpr std::array entries{std::pair{CALLTYPE::Once, std::string_view("Once")},
                                        std::pair{CALLTYPE::Loop, std::string_view("Loop")}};
};
template <>
struct Base::EnumTable<SPRINGTTYPE> {
    static constexpr std::array entries{std::pair{SPRINGTTYPE::Scale, std::string_view("Scale")},
                                        std::pair{SPRINGTTYPE::Rotate, std::string_view("Rotate")}};
};
template <>
struct Base::EnumTable<SCALETYPE> {
    using N = std::string_view;
    static constexpr std::array entries{std::pair{SCALETYPE::ScaleX, N("ScaleX")},   std::pair{SCALETYPE::ScaleY, N("ScaleY")},
                                        std::pair{SCALETYPE::ScaleZ, N("ScaleZ")},   std::pair{SCALETYPE::ScaleXY, N("ScaleXY")},
                                        std::pair{SCALETYPE::ScaleXZ, N("ScaleXZ")}, std::pair{SCALETYPE::ScaleYZ, N("ScaleYZ")},
                                        std::pair{SCALETYPE::ScaleXYZ, N("ScaleXYZ")}};
};
template <>
struct Base::EnumTable<ROTATETYPE> {
    using N = std::string_view;
    static constexpr std::array entries{
        std::pair{ROTATETYPE::RotateX, N("RotateX")},   std::pair{ROTATETYPE::RotateY, N("RotateY")},
        std::pair{ROTATETYPE::RotateZ, N("RotateZ")},   std::pair{ROTATETYPE::RotateXY, N("RotateXY")},
        std::pair{ROTATETYPE::RotateXZ, N("RotateXZ")}, std::pair{ROTATETYPE::RotateYZ, N("RotateYZ")},
        std::pair{ROTATETYPE::RotateXYZ, N("RotateXYZ")}};
};
