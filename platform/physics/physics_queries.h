#pragma once
// Scene queries against the colliders of the physics world: ray casts (nearest hit or all hits), sphere
// casts and sphere overlaps, filtered by layer mask and by whether triggers count. Queries see bodies
// where the last physics step (or a teleport) left them, and static colliders where their Transforms
// were at the last step; colliders added since are included.
#include <vector>

#include "platform/math/ray.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics_layers.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether trigger colliders are hit: as the world's queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;  // valid until the scene changes

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

// What a query looks at. ignoreBody leaves out one body's own colliders (a car's wheels casting down).
struct QueryFilter {
    int layerMask = LayerMask::kDefaultRaycastLayers;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    const Rigidbody* ignoreBody = nullptr;
};

class Physics {
public:
    static constexpr float kInfinity = 3.0e38f;

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Whether queries hit triggers when they do not say (QueryTriggerInteraction::UseGlobal).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first; one per collider.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity,
                                              int layerMask = LayerMask::kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A ball of `radius` swept from origin along direction; the first collider it touches. Colliders
    // already overlapping the ball at the origin are not reported.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = LayerMask::kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the ball, in the order they joined the world.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                                int layerMask = LayerMask::kEverything,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
        PhysicsLayers::Get().IgnoreCollision(layerA, layerB, ignore);
    }
    static bool GetIgnoreLayerCollision(int layerA, int layerB) {
        return PhysicsLayers::Get().IsCollisionIgnored(layerA, layerB);
    }
};

}  // namespace engine
