#pragma once
// Sprites and textures by resource name. Content registers them through engine::Resources; a name
// nobody registered gives a small magenta placeholder and a warning, so a missing picture shows up on
// screen instead of stopping the game.
#include <memory>
#include <string>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace engine {

std::shared_ptr<Texture2D> LoadTexture(const std::string& name);
std::shared_ptr<Sprite> LoadSprite(const std::string& name);
// The placeholder is recognisable by this name prefix, followed by the name that was asked for.
inline constexpr const char* kMissingImagePrefix = "Missing:";

}  // namespace engine
