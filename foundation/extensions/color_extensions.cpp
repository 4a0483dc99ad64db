#include "foundation/extensions/color_extensions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/tween/tweens.h"

namespace Base {

namespace {
engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}
}  // namespace

engine::Color GetColor(const engine::SpriteRenderer& renderer) { return renderer.color(); }
engine::Color SetColor(engine::SpriteRenderer& renderer, engine::Color color) {
    renderer.SetColor(color);
    return color;
}
engine::Color SetAlpha(engine::SpriteRenderer& renderer, float alpha) {
    return SetColor(renderer, WithAlpha(renderer.color(), alpha));
}

engine::Color GetColor(const engine::Graphic& graphic) { return graphic.color(); }
engine::Color SetColor(engine::Graphic& graphic, engine::Color color) {
    graphic.SetColor(color);
    return color;
}
engine::Color SetAlpha(engine::Graphic& graphic, float alpha) { return SetColor(graphic, WithAlpha(graphic.color(), alpha)); }

engine::Color GetColor(const engine::Material& material) { return material.color(); }
engine::Color SetColor(engine::Material& material, engine::Color color) {
    material.SetColor(color);
    return color;
}
engine::Color SetAlpha(engine::Material& material, float alpha) {
    return SetColor(material, WithAlpha(material.color(), alpha));
}

engine::Color SetColor(engine::MeshRenderer& renderer, engine::Color color) {
    if (!renderer.sharedMaterial()) renderer.SetSharedMaterial(std::make_shared<engine::Material>());
    return SetColor(*renderer.sharedMaterial(), color);
}
engine::Color SetAlpha(engine::MeshRenderer& renderer, float alpha) { return SetAlpha(renderer.material(), alpha); }

engine::Color DOColor(engine::MeshRenderer& renderer, const engine::Gradient& gradient, float duration, float from,
                      float to) {
    const engine::Color start = SetColor(renderer.material(), gradient.Evaluate(from));
    // The renderer is the tween's target: once it is destroyed the tween is dropped and steps no more.
    engine::Ref<engine::MeshRenderer> target(&renderer);
    engine::Tweens::Float(from, to, duration, [target, gradient](float value) {
        target->material().SetColor(gradient.Evaluate(value));
    }).SetTarget(renderer);
    return start;
}

engine::Color SetAlpha(engine::Color color, int alpha) {
    return WithAlpha(color, alpha < 0 ? 1.0f : static_cast<float>(alpha) / 255.0f);
}
engine::Color SetAlpha(engine::Color color, float alpha) { return WithAlpha(color, alpha < 0 ? 1.0f : alpha); }

std::string ConverterColor(engine::Color color, int alpha) {
    color.a = static_cast<float>(alpha) / 255.0f;
    const auto byte = [](float channel) {
        return static_cast<unsigned>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return hex;
}

std::string ConvertStringColor(std::string_view text, engine::Color color) {
    return "<color=#" + ConverterColor(color, 255) + ">" + std::string(text) + "</color>";
}

}  // namespace Base
