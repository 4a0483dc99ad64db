#pragma once
// The look of a spawned car (home and game scenes): body colour, decal skin, rims and tires. At its
// creation it becomes the catalogue's current car look and applies the car's saved look; the garage
// previews other looks through it. Rims and tires are assets loaded by item name: only the newest
// request of each kind applies, and a request that is replaced, or outlived by the car, is released.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/math/color.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace QuavGame::Ultilities {

class VehicleUpgrade : public engine::Behaviour {
public:
    static constexpr const char* kUseDecal = "_UseDecal";
    static constexpr const char* kDecalMap = "_DecalMap";
    static constexpr const char* kSwitchCubeMap = "_SwitchCubeMap";

    std::vector<engine::Ref<engine::Renderer>> bodyMats;
    std::vector<engine::Ref<engine::Renderer>> tireMats;
    // Each with a mesh filter and a renderer.
    std::vector<engine::Ref<engine::GameObject>> rimMeshs;
    engine::Ref<engine::ParticleSystem> smokeParticle;
    // Switched by the nitro.
    std::vector<engine::Ref<engine::GameObject>> nitros;

    // The look of the player's car (the catalogue's current one), or null while there is none; never
    // creates the catalogue, so it is safe while a scene is torn down.
    static VehicleUpgrade* Current();

    void ChangeVehicleBodyColor(engine::Color color);
    // Without a skin the decal is switched off.
    void ChangeVehicleBodySkin(const std::shared_ptr<engine::Texture2D>& skin);
    void ChangeRim(const std::string& name);
    void ChangeTire(const std::string& name);
    // The saved colour, skin, tire and rim of the current car, in this order.
    void ChangeAllUpgradeToDefault();
    void ApplyCubeMap();
    void ShowSmokeParticle(bool show);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Loads the asset, then applies it when it is still the newest request of its kind.
    engine::Routine ILoad(engine::AssetHandle* slot, std::string name, bool rim);
    void ApplyRim(const engine::Prefab& rim);
    void ApplyTire(const engine::Prefab& tire);

    engine::AssetHandle rimHandle_;
    engine::AssetHandle tireHandle_;
};

}  // namespace QuavGame::Ultilities
