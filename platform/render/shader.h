#pragma once
// Shader values shared by every material, kept per engine.
#include <string>

namespace engine {

class Shader {
public:
    static void SetGlobalFloat(const std::string& property, float value);
    // 0 until set.
    static float GetGlobalFloat(const std::string& property);
};

}  // namespace engine
