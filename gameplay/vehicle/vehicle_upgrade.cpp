/*
 * Dresses a car by writing colour, decal, meshes and materials into the renderers assigned to it.
 * On waking, the component registers itself with the catalogue and then applies the look fitted
 * for the current vehicle label. Colour and skin change at once, while rim and tire names pass
 * through one loading coroutine that keeps a handle per kind and ends in ApplyRim or ApplyTire.
 * Both of these read what they need from a temporary copy of the loaded prefab. A handle stays
 * held while its part is in use, until a new request or the car's destruction releases it.
 */
#include "gameplay/vehicle/vehicle_upgrade.h"

#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/shader.h"

namespace QuavGame::Ultilities {

namespace {

// The parts of an asset template that a car takes over: the mesh and material of its root. Read on a
// copy whose components never wake; it goes at the end of the frame.
struct TemplateLook {
    // Shared ownership keeps both usable after the copy they were read from is destroyed.
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
};

TemplateLook LookOf(const engine::Prefab& prefab) {
    engine::GameObject* holder = engine::GameObject::Create("Look Template");
    // Has to come before Instantiate: a copy created under an inactive parent does not wake its
    // components.
    holder->SetActive(false);
    TemplateLook look;
    if (engine::GameObject* copy = engine::Instantiate(prefab, &holder->transform())) {
        if (auto* filter = copy->GetComponent<engine::MeshFilter>()) look.mesh = filter->sharedMesh();
        if (auto* renderer = copy->GetComponent<engine::Renderer>()) look.material = renderer->sharedMaterial();
    }
    // Takes the copy along, since it is a child of the holder.
    engine::Destroy(holder);
    return look;
}

}  // namespace

void VehicleUpgrade::Awake() {
    // Only the player's car carries a look: the car waking now is the one just spawned.
    DataManager::Instance()->currentVehicleUpgrade = this;
    ApplyCubeMap();
    ChangeAllUpgradeToDefault();
}

VehicleUpgrade* VehicleUpgrade::Current() {
    auto* catalogue = engine::FindObjectOfType<DataManager>();
    return catalogue ? catalogue->currentVehicleUpgrade.get() : nullptr;
}

void VehicleUpgrade::OnDestroy() {
    engine::AssetLabels::Release(rimHandle_);
    engine::AssetLabels::Release(tireHandle_);
}

void VehicleUpgrade::ChangeVehicleBodyColor(engine::Color color) {
    for (const auto& body : bodyMats)
        if (body) body->material().SetColor(color);
}

void VehicleUpgrade::ChangeVehicleBodySkin(const std::shared_ptr<engine::Texture2D>& skin) {
    for (const auto& body : bodyMats) {
        if (!body) continue;
        engine::Material& material = body->material();
        // The shader needs both values: the switch turns the decal on or off, the texture supplies
        // it.
        material.SetFloat(kUseDecal, skin ? 1.0f : 0.0f);
        material.SetTexture(kDecalMap, skin);
    }
}

void VehicleUpgrade::ChangeRim(const std::string& name) { StartCoroutine(ILoad(&rimHandle_, name, true)); }

void VehicleUpgrade::ChangeTire(const std::string& name) { StartCoroutine(ILoad(&tireHandle_, name, false)); }

// The name is taken by value because the coroutine outlives the caller's string. The slot points
// at rimHandle_ or tireHandle_, so a rim request never cancels a tire request.
engine::Routine VehicleUpgrade::ILoad(engine::AssetHandle* slot, std::string name, bool rim) {
    engine::AssetLabels::Release(*slot);
    const engine::AssetHandle handle = engine::AssetLabels::LoadAssetAsync(name);
    *slot = handle;
    // The slot is filled before this wait so that a later request can replace it. If B arrives
    // while A loads, B releases A's handle and stores its own; A then finds a different operation
    // in the slot and stops, and only B is applied.
    co_await handle.operation();
    // A newer request of this kind replaced this one (and released it).
    if (slot->operation() != handle.operation()) co_return;
    // A failed load leaves the current parts on the car; its handle stays in the slot until the
    // next request or OnDestroy.
    if (!handle.succeeded()) {
        engine::Log::Error("VehicleUpgrade: no " + std::string(rim ? "rim" : "tire") + " asset \"" + name + "\"");
        co_return;
    }
    if (rim) {
        ApplyRim(handle.result());
    } else {
        ApplyTire(handle.result());
    }
}

void VehicleUpgrade::ApplyRim(const engine::Prefab& rim) {
    // Read once and shared by the car's rims, so one temporary copy is enough.
    const TemplateLook look = LookOf(rim);
    for (const auto& object : rimMeshs) {
        if (!object) continue;
        if (auto* filter = object->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(look.mesh);
        if (auto* renderer = object->GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(look.material);
    }
}

void VehicleUpgrade::ApplyTire(const engine::Prefab& tire) {
    const TemplateLook look = LookOf(tire);
    // Tires take over only the material; a mesh in the template is ignored.
    for (const auto& renderer : tireMats)
        if (renderer) renderer->SetSharedMaterial(look.material);
}

void VehicleUpgrade::ChangeAllUpgradeToDefault() {
    const DataManager* catalogue = DataManager::Instance();
    const std::string& label = LevelManager::Instance()->currentVehicleAddresLabel;
    // The lookups throw for a label missing from the table. Catching that here lets Awake finish,
    // and the car keeps the look it was spawned with.
    try {
        ChangeVehicleBodyColor(catalogue->FittedColor(label).color);
        ChangeVehicleBodySkin(catalogue->FittedSkin(label).skin);
        ChangeTire(catalogue->FittedTire(label));
        ChangeRim(catalogue->FittedRim(label));
    } catch (const std::out_of_range&) {
        engine::Log::Warning("VehicleUpgrade: \"" + label + "\" is not in the unlock table; the look is left as it is");
    }
}

void VehicleUpgrade::ApplyCubeMap() {
    // A global shader value, shared by the materials that read it rather than set per car; the
    // last call wins.
    engine::Shader::SetGlobalFloat(kSwitchCubeMap, GameManager::Instance()->IsInHomeScene() ? 1.0f : 0.0f);
}

void VehicleUpgrade::ShowSmokeParticle(bool show) {
    engine::ParticleSystem* smoke = smokeParticle.get();
    if (!smoke) return;
    if (show) {
        // Set before Play so that the smoke runs on until a call with false stops it.
        smoke->loop = true;
        smoke->Play();
    } else {
        smoke->Stop();
    }
}

}  // namespace QuavGame::Ultilities
