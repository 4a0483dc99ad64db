#include "platform/render/image_resources.h"

#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace engine {
namespace {

std::shared_ptr<Texture2D> MissingTexture(const std::string& name) {
    auto texture = std::make_shared<Texture2D>(2, 2, kMissingImagePrefix + name);
    texture->Fill(Color(1, 0, 1, 1));
    return texture;
}

}  // namespace

std::shared_ptr<Texture2D> LoadTexture(const std::string& name) {
    if (auto texture = Resources::Load<Texture2D>(name)) return texture;
    Log::Warning("Texture not found: " + name);
    return MissingTexture(name);
}

std::shared_ptr<Sprite> LoadSprite(const std::string& name) {
    if (auto sprite = Resources::Load<Sprite>(name)) return sprite;
    Log::Warning("Sprite not found: " + name);
    auto sprite = Sprite::Create(MissingTexture(name));
    sprite->SetName(kMissingImagePrefix + name);
    return sprite;
}

}  // namespace engine
