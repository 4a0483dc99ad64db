#pragma once
// Shader parameters of a surface: colours, floats and textures by property name. Materials are shared
// as std::shared_ptr<Material>: every renderer made from one asset points at one material until a
// renderer asks for its own copy (Renderer::material()).
#include <map>
#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/render/texture.h"

namespace engine {

class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

    explicit Material(std::string name = "New Material", std::string shaderName = "Standard");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& shaderName() const { return shader_name_; }

    // The main colour ("_Color"); white until set.
    Color color() const;
    void SetColor(Color color) { SetColor(kColor, color); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(kMainTexture, std::move(texture)); }

    // Unset properties read as black, 0 and no texture.
    void SetColor(const std::string& property, Color color) { colors_[property] = color; }
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property) const;
    void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    // A null texture clears the slot but keeps the property.
    void SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture) {
        textures_[property] = std::move(texture);
    }
    std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

private:
    std::string name_;
    std::string shader_name_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
};

}  // namespace engine
