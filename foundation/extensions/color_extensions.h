#pragma once
// Colour shortcuts for UI graphics, materials and mesh renderers, and colour values as text.
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/graphic.h"

namespace Base {

engine::Color GetColor(const engine::Graphic& graphic);
engine::Color SetColor(engine::Graphic& graphic, engine::Color color);
// Keeps red, green and blue.
engine::Color SetAlpha(engine::Graphic& graphic, float alpha);
engine::Color GetColor(const engine::Material& material);
engine::Color SetColor(engine::Material& material, engine::Color color);
engine::Color SetAlpha(engine::Material& material, float alpha);
// On the shared material, so every renderer of the asset changes.
engine::Color SetColor(engine::MeshRenderer& renderer, engine::Color color);
// On the renderer's own material copy.
engine::Color SetAlpha(engine::MeshRenderer& renderer, float alpha);

// alpha / 255, or 1 when alpha is negative.
engine::Color SetAlpha(engine::Color color, int alpha);
// alpha, or 1 when it is negative.
engine::Color SetAlpha(engine::Color color, float alpha);
// The colour as hexadecimal "RRGGBBAA", with alpha / 255 as its alpha.
std::string ConverterColor(engine::Color color, int alpha);
// Rich-text colour markup around the text.
std::string ConvertStringColor(std::string_view text, engine::Color color);

}  // namespace Base
