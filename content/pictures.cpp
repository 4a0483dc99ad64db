/*
 * Makes a small grey texture for each listed name and registers it as a resource, wrapped in a
 * sprite for the unlock pictures and bare for the skins.
 */
#include "content/pictures.h"

#include <memory>
#include <string>

#include "platform/core/assets.h"
#include "platform/math/color.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace content {
namespace {

// Width and height in pixels; the fill is one flat colour, so no detail is lost at 4 by 4.
constexpr int kPlaceholderSize = 4;

// The garage's "unlocks at N km" picture of each car the unlock table names.
constexpr const char* kUnlockSprites[] = {"KmUnlock_Comet_Sprint_Vehicle", "KmUnlock_Aurora_Cruiser_Vehicle",
                                          "KmUnlock_Titan_Roadster_Vehicle"};
// The skins of the catalogue.
constexpr const char* kSkinTextures[] = {"Tex_Skin_None", "Tex_Skin_Flames", "Tex_Skin_Stripes", "Tex_Skin_Camo",
                                         "Tex_Skin_Carbon"};

// Each call makes a new texture, so two names never share one.
std::shared_ptr<engine::Texture2D> Placeholder(const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(kPlaceholderSize, kPlaceholderSize, name);
    texture->Fill(engine::Color(0.5f, 0.5f, 0.5f, 1));
    return texture;
}

}  // namespace

void RegisterPictures() {
    for (const char* name : kUnlockSprites) {
        auto sprite = engine::Sprite::Create(Placeholder(name));
        // The sprite is created from the texture alone, so it is given its name separately.
        sprite->SetName(name);
        engine::Resources::Register<engine::Sprite>(name, sprite);
    }
    for (const char* name : kSkinTextures) engine::Resources::Register<engine::Texture2D>(name, Placeholder(name));
}

}  // namespace content
