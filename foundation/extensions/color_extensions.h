#pragma once
// Colour shortcuts for sprite renderers, UI graphics, materials and mesh renderers, a gradient tween
// of a mesh renderer's colour, and colour values as text.
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/gradient.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphic.h"

namespace Base {

engine::Color GetColor(const engine::SpriteRenderer& renderer);
engine::Color SetColor(engine::SpriteRenderer& renderer, engine::Color color);
// Keeps red, green and blue.
engine::Color SetAlpha(engine::SpriteRenderer& renderer, float alpha);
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
// Sets the renderer's own material colour to the gradient at from, then tweens a value from from to to
// over duration, setting the colour to the gradient at the current value on every step; the tween
// stops with the renderer. Returns the starting colour.
engine::Color DOColor(engine::MeshRenderer& renderer, const engine::Gradient& gradient, float duration, float from,
                      float to);

// alpha / 255, or 1 when alpha is negative.
engine::Color SetAlpha(engine::Color color, int alpha);
// alpha, or 1 when it is negative.
engine::Color SetAlpha(engine::Color color, float alpha);
// The colour as hexadecimal "RRGGBBAA", with alpha / 255 as its alpha.
std::string ConverterColor(engine::Color color, int alpha);
// Rich-text colour markup around the text.
std::string ConvertStringColor(std::string_view text, engine::Color color);

}  // namespace Base
