#include "gameplay/effects/ui_spring_effect.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace {

// Which of x, y and z an axis-combination value (X, Y, Z, XY, XZ, YZ, XYZ) covers.
std::array<bool, 3> AxesOf(int combination) {
    static constexpr std::array<std::array<bool, 3>, 7> kAxes{{{true, false, false},
                                                               {false, true, false},
                                                               {false, false, true},
                                                               {true, true, false},
                                                               {true, false, true},
                                                               {false, true, true},
                                                               {true, true, true}}};
    if (combination < 0 || combination >= 7) return {false, false, false};
    return kAxes[static_cast<size_t>(combination)];
}

}  // namespace

void UISpringEffect::Awake() { rectTransform = dynamic_cast<engine::RectTransform*>(&transform()); }

void UISpringEffect::StartSpringEffect() { StartCoroutine(Sequence()); }

engine::Routine UISpringEffect::Sequence() {
    if (springData.ignoreFirstTimeStart) {
        springData.ignoreFirstTimeStart = false;
    } else if (springData.callType == CALLTYPE::Loop) {
        co_await engine::Seconds(springData.loopDelayTimeStart);
    }
    for (SpringEffect& effect : springData.springEffects) {
        co_await engine::Seconds(effect.delayCall);
        StartAxes(effect);
    }
    if (springData.callType == CALLTYPE::Once) co_return;
    co_await engine::Seconds(springData.loopDelayTimeEnd);
    StopAllCoroutines();
    StartSpringEffect();
}

void UISpringEffect::StartAxes(SpringEffect& effect) {
    if (effect.springType == SPRINGTTYPE::Scale) {
        const std::array<bool, 3> axes = AxesOf(static_cast<int>(effect.scaleType));
        if (axes[0]) StartSpring(effect.scaleX, Channel::ScaleX);
        if (axes[1]) StartSpring(effect.scaleY, Channel::ScaleY);
        if (axes[2]) StartSpring(effect.scaleZ, Channel::ScaleZ);
    } else {
        const std::array<bool, 3> axes = AxesOf(static_cast<int>(effect.rotateType));
        if (axes[0]) StartSpring(effect.rotateX, Channel::RotateX);
        if (axes[1]) StartSpring(effect.rotateY, Channel::RotateY);
        if (axes[2]) StartSpring(effect.rotateZ, Channel::RotateZ);
    }
}

void UISpringEffect::StartSpring(SpringAxis& axis, Channel channel) {
    axis.targetValue = axis.TO;
    axis.currentValue = axis.FROM;
    StartCoroutine(Spring(axis, channel));
}

// The axis lives in springData, which outlives every spring routine of this component.
engine::Routine UISpringEffect::Spring(SpringAxis& axis, Channel channel) {
    while (axis.currentValue != axis.targetValue) {
        axis.springParams = CalcDampedSpringMotionParams(engine::Time::deltaTime(), axis.frequency, axis.dampingRatio);
        UpdateDampedSpringMotion(axis.currentValue, axis.vel, axis.targetValue, axis.springParams);
        Write(channel, axis.currentValue);
        co_await engine::NextFrame{};
    }
}

void UISpringEffect::Write(Channel channel, float value) {
    engine::Transform& t = transform();
    engine::Vector3 scale = t.localScale();
    engine::Vector3 euler = t.localEulerAngles();
    switch (channel) {
        case Channel::ScaleX: scale.x = value; break;
        case Channel::ScaleY: scale.y = value; break;
        case Channel::ScaleZ: scale.z = value; break;
        case Channel::RotateX: euler.x = value; break;
        case Channel::RotateY: euler.y = value; break;
        case Channel::RotateZ: euler.z = value; break;
    }
    if (channel == Channel::ScaleX || channel == Channel::ScaleY || channel == Channel::ScaleZ) {
        t.SetLocalScale(scale);
    } else {
        t.SetLocalEulerAngles(euler);
    }
}
