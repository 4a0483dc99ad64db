// The rims and tires of the customisation table, each a prefab registered under its item name: a rim
// is a mesh with its material, a tire a renderer with its material. Each car takes the mesh and the
// material over when the part is fitted.
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "content/prefabs/car_meshes.h"
#include "content/prefabs/prefabs.h"
#include "platform/core/assets.h"
#include "platform/core/data_table.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;

constexpr float kRimRadius = 0.24f;

// One mesh for every rim and one material per part: every car fitted with a part shares them.
struct PartLook {
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
};

const PartLook& LookOf(const std::string& name, bool rim) {
    static std::map<std::string, PartLook> looks;
    static const std::shared_ptr<engine::Mesh> rimMesh = MakeWheelMesh(kRimRadius, 0.26f, 12);
    auto it = looks.find(name);
    if (it == looks.end())
        it = looks.emplace(name, PartLook{rim ? rimMesh : nullptr, std::make_shared<engine::Material>(name)}).first;
    return it->second;
}

engine::GameObject* BuildPart(const std::string& name, bool rim, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    const PartLook& look = LookOf(name, rim);
    if (look.mesh) object->AddComponent<engine::MeshFilter>()->SetSharedMesh(look.mesh);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(look.material);
    return object;
}

void CheckDefault(const Q::VehicleAdvanceUpgradeExcelDatas& parts, const std::string& car, const std::string& name,
                  Q::UPGRADETYPE type) {
    const bool known = std::any_of(parts.Sheet1.begin(), parts.Sheet1.end(),
                                   [&](const auto& row) { return row->upgradeName == name && row->upgradeType == type; });
    if (!known)
        throw engine::TableError("vehicle_unlock.json", car,
                                 "its default " + Base::EnumName(type) + " \"" + name +
                                     "\" is not a " + Base::EnumName(type) + " of vehicle_advance_upgrade.json");
}

}  // namespace

void RegisterWheelPartPrefabs(const Q::VehicleCatalogueData& catalogue) {
    const Q::VehicleAdvanceUpgradeExcelDatas& parts = *catalogue.vehicleAdvanceUpgradeData;
    for (const auto& row : catalogue.vehicleUnlockData->Sheet1) {
        CheckDefault(parts, row->vehicleName, row->defaultRim, Q::UPGRADETYPE::Rim);
        CheckDefault(parts, row->vehicleName, row->defaultTire, Q::UPGRADETYPE::Tire);
    }
    for (const auto& row : parts.Sheet1) {
        if (row->upgradeType != Q::UPGRADETYPE::Rim && row->upgradeType != Q::UPGRADETYPE::Tire) continue;
        const bool rim = row->upgradeType == Q::UPGRADETYPE::Rim;
        const std::string name = row->upgradeName;
        engine::Prefabs::Register(name, [name, rim](engine::Transform* parent) { return BuildPart(name, rim, parent); });
    }
}

}  // namespace content
