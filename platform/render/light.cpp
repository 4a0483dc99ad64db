#include "platform/render/light.h"

#include "platform/core/engine.h"

namespace engine {

const Light* Light::FindSun() {
    for (const Light* light : FindObjectsOfType<Light>())
        if (light->enabled() && light->type == LightType::Directional) return light;
    return nullptr;
}

}  // namespace engine
