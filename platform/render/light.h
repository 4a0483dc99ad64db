#pragma once
// A light on an object. Only directional lights are drawn: they shine along their transform's
// forward axis with their colour times their intensity; the scene's sun is the first one found.
#include "platform/core/behaviour.h"
#include "platform/math/color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;

    // The first enabled directional light on an active object, or null.
    static const Light* FindSun();
};

}  // namespace engine
