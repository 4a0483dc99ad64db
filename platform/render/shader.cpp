#include "platform/render/shader.h"

#include <map>

#include "platform/core/engine.h"

namespace engine {
namespace {

struct GlobalShaderValues : EngineService {
    std::map<std::string, float> floats;
};

}  // namespace

void Shader::SetGlobalFloat(const std::string& property, float value) {
    Engine::Get().Service<GlobalShaderValues>().floats[property] = value;
}

float Shader::GetGlobalFloat(const std::string& property) {
    const auto& floats = Engine::Get().Service<GlobalShaderValues>().floats;
    auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
}

}  // namespace engine
