#include "platform/render/material.h"

namespace engine {

Material::Material(std::string name, std::string shaderName)
    : name_(std::move(name)), shader_name_(std::move(shaderName)) {}

Color Material::color() const {
    auto it = colors_.find(kColor);
    return it == colors_.end() ? Color::white() : it->second;
}

Color Material::GetColor(const std::string& property) const {
    if (property == kColor) return color();
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::black() : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return colors_.count(property) || floats_.count(property) || textures_.count(property);
}

}  // namespace engine
