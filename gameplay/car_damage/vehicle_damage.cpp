/*
 * Turns collisions and direct damage calls into dents, moved parts and lost health. Start builds
 * working copies of the meshes; a hit then runs DamageApplication for its points, which edits
 * vertex arrays and sets flags, and FinalizeDamage writes the flagged arrays back once for the
 * whole hit. Health takes a side path: a part within reach calls ApplyDamage(float), which is
 * limited by the waitDamage lock. hitTime spaces out collisions separately from that lock.
 */
#include "gameplay/damage/vehicle_damage.h"

#include "gameplay/car_damage/damage_indicator.h"
#include "gameplay/car_damage/damage_keys.h"
#include "gameplay/car_damage/detachable_part.h"
#include "gameplay/car_damage/wheel_damage.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_mode_base.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/links/vehicle_stunt_detect_link.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_damage.h"

namespace QuavGame::Ultilities {

void VehicleDamage::Start() {
    tr = &transform();
    rb = GetComponent<engine::Rigidbody>();
    const bool isCar = GetComponent<engine::vehicle::CarController>() != nullptr;
    // Without a CarController the body can still be dented, but no stored mesh damage is set up
    // for it.
    if (isCar) {
        meshDatas.clear();
        const std::string label = LevelManager::Instance()->currentVehicleAddresLabel;
        for (const auto& holder : deformMeshes) meshDatas.emplace_back(holder.get(), label);
    }

    // These arrays run parallel to deformMeshes and are sized once here, so the list must not grow
    // afterwards. An entry without a mesh stays null and its damaged flag stays false, which
    // FinalizeDamage relies on.
    tempMeshes.assign(deformMeshes.size(), nullptr);
    meshVertices.assign(deformMeshes.size(), {});
    damagedMeshes.assign(deformMeshes.size(), false);
    for (size_t i = 0; i < deformMeshes.size(); ++i) {
        engine::MeshFilter* holder = deformMeshes[i].get();
        if (!holder || !holder->sharedMesh()) continue;
        tempMeshes[i] = holder->mesh();
        // Hits accumulate in verts, while initialVerts keeps the undamaged shape.
        meshVertices[i].verts = meshVertices[i].initialVerts = tempMeshes[i]->vertices();
    }
    tempCols.assign(deformColliders.size(), nullptr);
    colVertices.assign(deformColliders.size(), {});
    damagedCols.assign(deformColliders.size(), false);
    for (size_t i = 0; i < deformColliders.size(); ++i) {
        engine::MeshCollider* collider = deformColliders[i].get();
        if (!collider || !collider->sharedMesh()) continue;
        // The collider gets its own clone, so dents do not reach other users of the shared mesh.
        tempCols[i] = collider->sharedMesh()->Clone();
        collider->SetSharedMesh(tempCols[i]);
        colVertices[i].verts = colVertices[i].initialVerts = tempCols[i]->vertices();
    }
    initialPartPositions.clear();
    for (const auto& part : displaceParts)
        initialPartPositions.push_back(part ? part->localPosition() : engine::Vector3{});

    if (auto* wheels = GetComponent<engine::vehicle::CarDamage>()) {
        // The subscriptions are kept in carDamageEvents_ so that they last beyond Start. Clones
        // are handed to LevelManager, which is asked to remove them on a repair and when the car
        // is disabled.
        carDamageEvents_.push_back(wheels->wheelCloneCreated.Scoped(
            [](engine::vehicle::VehicleWheel&, engine::GameObject& clone) { LevelManager::Instance()->AddWheelClones(clone); }));
        carDamageEvents_.push_back(wheels->wheelRepaired.Scoped([](engine::vehicle::VehicleWheel& wheel) {
            LevelManager::Instance()->DestroyWheelClones();
            // Clears the lost mark stored under this wheel's object name, so the repair also holds
            // in the settings.
            DamageKeys::WriteFlag(DamageKeys::WheelLost(wheel.gameObject().name()), false);
            if (auto* health = wheel.GetComponent<WheelDamage>()) health->ResetDamage();
        }));
    }
    if (isCar) GetSaveMeshDamage();
    // Stored health can already be low at spawn, and no hit would have lit the fire yet.
    if (DamageIndicator::Health() < kFireBelow && GameManager::Instance()->IsInGameMode()) ShowFire(true);
}

void VehicleDamage::FixedUpdate() {
    if (damageFactor < 0) damageFactor = 0;
    // Stopping at exactly 0 is what lets OnCollisionEnter compare with 0. A gap of 0.05 at steps
    // of 0.02 runs 0.03, 0.01, 0.
    hitTime = std::max(0.0f, hitTime - engine::Time::fixedDeltaTime());
}

void VehicleDamage::OnCollisionEnter(const engine::Collision& collision) {
    if (GameManager::Instance()->IsInHomeScene() || !GameHud() || hitTime != 0) return;
    const engine::Vector3 velocity = collision.relativeVelocity;
    // Squared speed times damageFactor must exceed 1: at factor 1, speed 0.9 gives 0.81 and is
    // ignored, speed 2 gives 4 and counts. A strength of 1 or more means no damage.
    if (!(damageFactor * velocity.SqrMagnitude() > 1 && strength < 1)) return;
    hitTime = collisionTimeGap;
    int applied = 0;
    for (const engine::ContactPoint& contact : collision.contacts) {
        if (applied >= maxCollisionPoints) break;
        // Contacts low on the car, measured in its own axes, are skipped without using up one of
        // the maxCollisionPoints.
        if (transform().InverseTransformPoint(contact.point).y <= collisionIgnoreHeight) continue;
        DamageApplication(contact.point, velocity, maxCollisionMagnitude, contact.normal, &contact, true);
        ++applied;
    }
    FinalizeDamage();
}

void VehicleDamage::ApplyDamage(const engine::ContactPoint& colPoint, const engine::Vector3& colVel) {
    // An infinite limit leaves the force vector unclamped; DamageApplication still caps the
    // strength of the hit at maxCollisionMagnitude.
    ApplyDamage(colPoint, colVel, std::numeric_limits<float>::infinity());
}

void VehicleDamage::ApplyDamage(const engine::ContactPoint& colPoint, const engine::Vector3& colVel,
                                float damageForceLimit) {
    DamageApplication(colPoint.point, colVel, damageForceLimit, colPoint.normal, &colPoint, true);
    FinalizeDamage();
}

void VehicleDamage::ApplyDamage(const engine::Vector3& damagePoint, const engine::Vector3& damageForce) {
    ApplyDamage(damagePoint, damageForce, std::numeric_limits<float>::infinity());
}

void VehicleDamage::ApplyDamage(const engine::Vector3& damagePoint, const engine::Vector3& damageForce,
                                float damageForceLimit) {
    // With no contact, the force's own direction serves as the normal, so the hit counts as
    // head-on and the mass factor stays 1.
    DamageApplication(damagePoint, damageForce, damageForceLimit, damageForce.Normalized(), nullptr, false);
    FinalizeDamage();
}

void VehicleDamage::ApplyDamage(const std::vector<engine::Vector3>& damagePoints, const engine::Vector3& damageForce) {
    ApplyDamage(damagePoints, damageForce, std::numeric_limits<float>::infinity());
}

void VehicleDamage::ApplyDamage(const std::vector<engine::Vector3>& damagePoints, const engine::Vector3& damageForce,
                                float damageForceLimit) {
    for (const engine::Vector3& point : damagePoints)
        DamageApplication(point, damageForce, damageForceLimit, damageForce.Normalized(), nullptr, false);
    // Written back after the loop, so many points cost one mesh update.
    FinalizeDamage();
}

void VehicleDamage::ApplyDamage(float force) {
    // One hit may reach several parts, and each calls this. The first call takes the lock and the
    // rest are dropped until kHealthLock has passed, so a hit is charged once.
    if (DamageIndicator::Health() <= 0 || waitDamage) return;
    waitDamage = true;
    Invoke("WaitDamage", kHealthLock, [this] { waitDamage = false; });
    // The loss is cut to a whole number: forceMultiply 2 and force 7.8 take 15, so 40 becomes 25.
    // A product below 1 costs nothing but still takes the lock.
    const int health = std::max(0, DamageIndicator::Health() - static_cast<int>(forceMultiply * force));
    DamageIndicator::SetHealth(health);
    if (health < kFireBelow) ShowFire(true);
    if (GameManager::Instance()->gameMode == GAMEMODE::Highway) LowerModeHealth(force);
}

void VehicleDamage::LowerModeHealth(float force) const {
    GameModeBase* level = GameManager::Instance()->gameModeBase.get();
    if (!level || level->gameModeHeath <= 0) return;
    // The mode's own health drops at twice the rate and without rounding: 80 with multiplier 1 and
    // force 10 leaves 60, shown as 0.6.
    const float left = level->gameModeHeath - 2 * forceMultiply * force;
    if (left < 0) return;
    level->gameModeHeath = left;
    if (ICanvasGame* hud = GameHud()) hud->UpdateDamageHighway(level->gameModeHeath / 100);
}

void VehicleDamage::ShowFire(bool show) const {
    if (auto* car = gameObject().GetComponent<IVehicleStuntDetect>()) car->ShowFireDamage(show);
}

void VehicleDamage::OnDisable() {
    if (LevelManager* spawner = engine::FindObjectOfType<LevelManager>()) spawner->DestroyWheelClones();
}

void VehicleDamage::OnDestroy() {
    // Panels that came off live outside the car; they go with it.
    for (const auto& ref : displaceParts) {
        engine::Transform* part = ref.get();
        if (!part) continue;
        // Detach clears the parent, so a panel without one is no longer destroyed along with the
        // car's hierarchy.
        if (part->GetComponent<DetachablePart>() && !part->parent()) {
            // Here the listed part is a child of the panel that came off, so the panel itself has
            // to go.
            engine::Destroy(&part->gameObject());
        } else if (engine::Transform* parent = part->parent();
                   parent && parent->GetComponent<DetachablePart>() && !parent->parent()) {
            engine::Destroy(&parent->gameObject());
        }
    }
}

}  // namespace QuavGame::Ultilities
