#pragma once
// Turns the car's collisions into visible and lasting damage: dents its render and collision meshes
// around each contact, pushes its loose parts, loosens or breaks off its panels, shatters glass,
// damages a wheel whose loose part is hit, lowers the car's stored health (and a highway level's own
// health). It saves the dented meshes and lost wheels of an owned car, restores them when the car is
// spawned again, and repairs everything on request.
//
// Declared here, beside the mesh files it saves, so the flow can save and repair the current car;
// its code, which needs the flow, lives in gameplay/car_damage.
#include "gameplay/links/vehicle_damage_link.h"
#include <memory>
#include <optional>
#include <vector>

#include "gameplay/damage/mesh_data.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"
#include "platform/physics/collision.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"

namespace QuavGame::Ultilities {

// Working and initial vertex positions of one deformable mesh.
struct meshVerts {
    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector3> initialVerts;
};

class VehicleDamage : public engine::Behaviour, public IVehicleDamage {
public:
    static constexpr int kFireBelow = 30;
    static constexpr float kHealthLock = 0.5f;

    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::Rigidbody> rb;
    // 0 to 1; at 1 or more nothing deforms.
    float strength = 0;
    // Scale of the collision strength; raised back to 0 each physics step when negative.
    float damageFactor = 1;
    // Cap of the speed that counts, and the force limit of collisions.
    float maxCollisionMagnitude = 100;
    int maxCollisionPoints = 2;
    // Contacts at or below this height in the car's own axes do nothing.
    float collisionIgnoreHeight = 0;
    float collisionTimeGap = 0.1f;
    float hitTime = 0;
    bool seamlessDeform = false;
    bool usePerlinNoise = true;
    bool calculateNormals = true;

    std::vector<engine::Ref<engine::MeshFilter>> deformMeshes;
    std::vector<bool> damagedMeshes;
    std::vector<std::shared_ptr<engine::Mesh>> tempMeshes;
    std::vector<meshVerts> meshVertices;
    std::vector<engine::Ref<engine::MeshCollider>> deformColliders;
    std::vector<bool> damagedCols;
    std::vector<std::shared_ptr<engine::Mesh>> tempCols;
    std::vector<meshVerts> colVertices;
    // Parts moved as a whole: panels (or their pieces) and wheels.
    std::vector<engine::Ref<engine::Transform>> displaceParts;
    std::vector<engine::Vector3> initialPartPositions;
    // Health points lost per unit of effective force.
    float forceMultiply = 1;
    std::vector<Mosk::MeshTools::MeshData> meshDatas;
    bool waitDamage = false;

    // One deformation at a contact (unlimited force in the first form), then the meshes are written.
    void ApplyDamage(const engine::ContactPoint& colPoint, const engine::Vector3& colVel);
    void ApplyDamage(const engine::ContactPoint& colPoint, const engine::Vector3& colVel, float damageForceLimit);
    // One deformation at a point, the surface facing the force.
    void ApplyDamage(const engine::Vector3& damagePoint, const engine::Vector3& damageForce);
    void ApplyDamage(const engine::Vector3& damagePoint, const engine::Vector3& damageForce, float damageForceLimit);
    // One deformation per point, in order, then the meshes are written once.
    void ApplyDamage(const std::vector<engine::Vector3>& damagePoints, const engine::Vector3& damageForce);
    void ApplyDamage(const std::vector<engine::Vector3>& damagePoints, const engine::Vector3& damageForce,
                     float damageForceLimit);
    // Lowers the stored health; locked for 0.5 s of game time after each loss.
    void ApplyDamage(float force);

    // The deformation core; colPoint is read only with useContactPoint.
    void DamageApplication(engine::Vector3 damagePoint, engine::Vector3 damageForce, float damageForceLimit,
                           engine::Vector3 surfaceNormal, const engine::ContactPoint* colPoint, bool useContactPoint);
    // Writes the moved vertices into the meshes that moved.
    void FinalizeDamage();

    void SaveMeshDamage() override;
    void GetSaveMeshDamage();
    void Repair() override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowFire(bool show) const;
    void LowerModeHealth(float force) const;
    void RestoreMeshes();
    void RestoreWheels();

    std::vector<engine::Subscription> carDamageEvents_;
};

}  // namespace QuavGame::Ultilities
