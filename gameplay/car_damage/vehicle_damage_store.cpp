// What of the damage outlives the car: the dented meshes and lost wheels are saved for an owned car
// and restored when it is spawned again; a repair puts everything back and saves that.
#include <variant>

#include "foundation/core/quav_helper.h"
#include "gameplay/car_damage/damage_indicator.h"
#include "gameplay/car_damage/damage_keys.h"
#include "gameplay/car_damage/detachable_part.h"
#include "gameplay/car_damage/shatter_part.h"
#include "gameplay/damage/vehicle_damage.h"
#include "gameplay/links/gui_manager_link.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_damage.h"
#include "platform/vehicle/vehicle_manager.h"

namespace QuavGame::Ultilities {

namespace {

constexpr DAMAGEPART kStoredParts[] = {
    DAMAGEPART::FrontBumper, DAMAGEPART::RearBumper, DAMAGEPART::LeftDoor,     DAMAGEPART::RightDoor,
    DAMAGEPART::LeftFender,  DAMAGEPART::RightFender, DAMAGEPART::Hood,        DAMAGEPART::Trunk,
    DAMAGEPART::LeftDoorBack, DAMAGEPART::RightDoorBack};

engine::vehicle::CarDamage* ActiveCarDamage() {
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    return car ? car->GetComponent<engine::vehicle::CarDamage>() : nullptr;
}

// A saved mesh fits the car's mesh when it has the same vertices and submeshes, each submesh with
// the same kind and number of indices reaching the same largest vertex.
bool Fits(const engine::Mesh& saved, const engine::Mesh& target, size_t templateVertices) {
    if (static_cast<size_t>(saved.vertexCount()) != templateVertices || saved.subMeshCount() != target.subMeshCount())
        return false;
    for (int s = 0; s < saved.subMeshCount(); ++s)
        if (saved.GetTopology(s) != target.GetTopology(s) ||
            saved.GetIndices(s).size() != target.GetIndices(s).size() ||
            saved.GetLargestIndex(s) != target.GetLargestIndex(s))
            return false;
    return true;
}

void CopyUVs(const engine::Mesh& from, engine::Mesh& to, int channel) {
    std::visit([&](auto entries) { to.SetUVs(channel, entries); }, from.storedUVs(channel));
}

void CopyInto(const engine::Mesh& saved, engine::Mesh& mesh) {
    mesh.SetVertices(saved.vertices());
    for (int s = 0; s < saved.subMeshCount(); ++s)
        mesh.SetIndices(saved.GetIndices(s), saved.GetTopology(s), s,
                        static_cast<unsigned>(saved.GetLargestIndex(s)));
    CopyUVs(saved, mesh, 0);
    CopyUVs(saved, mesh, 1);
    mesh.SetNormals(saved.normals());
    std::visit([&](auto colours) { mesh.SetColors(std::vector(colours.begin(), colours.end())); }, saved.storedColors());
}

}  // namespace

void VehicleDamage::SaveMeshDamage() {
    if (!DamageKeys::CarIsOwned()) return;
    QuavHelper::LogEditor("SAVE VEHICLE MESH !!!!");
    if (engine::vehicle::CarDamage* wheels = ActiveCarDamage())
        for (const auto& wheel : wheels->wheels)
            if (wheel && !wheel->gameObject().activeSelf())
                DamageKeys::WriteFlag(DamageKeys::WheelLost(wheel->gameObject().name()), true);
    DamageKeys::WriteFlag(DamageKeys::HasSaveMesh(), true);
    for (auto& slot : meshDatas) slot.SetMesh();
}

void VehicleDamage::GetSaveMeshDamage() {
    if (!DamageKeys::ReadFlag(DamageKeys::HasSaveMesh())) return;
    RestoreMeshes();
    RestoreWheels();
}

void VehicleDamage::RestoreMeshes() {
    for (size_t i = 0; i < meshDatas.size() && i < tempMeshes.size(); ++i) {
        if (!tempMeshes[i]) continue;
        const std::shared_ptr<engine::Mesh> saved = meshDatas[i].GetMesh();
        if (!saved) continue;
        if (!Fits(*saved, *tempMeshes[i], meshVertices[i].initialVerts.size())) {
            engine::Log::Warning("VehicleDamage: the saved mesh of " + deformMeshes[i]->gameObject().name() +
                                 " does not fit the car; it keeps its undamaged shape");
            continue;
        }
        CopyInto(*saved, *tempMeshes[i]);
        tempMeshes[i]->RecalculateBounds();
        // Later dents add to the restored ones.
        meshVertices[i].verts = saved->vertices();
    }
}

void VehicleDamage::RestoreWheels() {
    engine::vehicle::CarDamage* wheels = ActiveCarDamage();
    if (!wheels) return;
    for (const auto& ref : wheels->wheels) {
        engine::vehicle::VehicleWheel* wheel = ref.get();
        if (!wheel || DamageKeys::Read(DamageKeys::WheelLost(wheel->gameObject().name()), "") != "true") continue;
        auto counted = [] { return GameHud() != nullptr; };
        StartCoroutine([counted]() -> engine::Routine {
            co_await engine::Until{counted};
            if (DamageIndicator* widget = GameHud()->damageWidget()) widget->AddWheelDestroy();
        });
        wheels->DetachWheel(wheel, true, *this, [ref] {
            if (ref) ref->gameObject().SetActive(false);
        });
    }
}

void VehicleDamage::Repair() {
    for (size_t i = 0; i < deformMeshes.size(); ++i) {
        if (!tempMeshes[i]) continue;
        meshVertices[i].verts = meshVertices[i].initialVerts;
        tempMeshes[i]->SetVertices(meshVertices[i].verts);
        tempMeshes[i]->RecalculateNormals();
        tempMeshes[i]->RecalculateBounds();
        if (auto* shatter = deformMeshes[i]->GetComponent<ShatterPart>()) shatter->Unshatter();
    }
    for (size_t i = 0; i < deformColliders.size(); ++i) {
        if (!tempCols[i]) continue;
        colVertices[i].verts = colVertices[i].initialVerts;
        tempCols[i]->SetVertices(colVertices[i].verts);
        if (engine::MeshCollider* collider = deformColliders[i].get()) collider->SetSharedMesh(tempCols[i]);
    }
    for (size_t i = 0; i < displaceParts.size() && i < initialPartPositions.size(); ++i) {
        engine::Transform* part = displaceParts[i].get();
        if (!part) continue;
        DetachablePart* panel = part->GetComponent<DetachablePart>();
        if (!panel && part->parent()) panel = part->parent()->GetComponent<DetachablePart>();
        if (panel) panel->Reattach();
        part->SetLocalPosition(initialPartPositions[i]);
    }
    for (DAMAGEPART part : kStoredParts) {
        DamageKeys::WriteFlag(DamageKeys::Break(part), false);
        DamageKeys::WriteFlag(DamageKeys::Lose(part), false);
    }
    DamageIndicator::SetHealth(DamageIndicator::kFullHealth);
    if (ICanvasGame* hud = GameHud()) {
        ShowFire(false);
        hud->ShowWarnineOneTire(false);
        hud->ZoomFixButton(false);
        hud->ShowVehicleCrashFis(false);
    }
    SaveMeshDamage();
}

}  // namespace QuavGame::Ultilities
