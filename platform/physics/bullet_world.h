#pragma once
// The Bullet objects behind PhysicsWorld, and how our components are found from Bullet's collision
// objects. Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_world.h"

namespace engine {

class Collider;
class Rigidbody;

namespace bullet {

// What a Bullet collision object stands for (its user index); its user pointer is that component.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

// Broadphase groups: only pairs that can matter are made (static geometry never pairs with static
// geometry, a kinematic body only with triggers and moving bodies). Bit 0 is kept for queries.
enum FilterGroup : int {
    kQueryGroup = 1,
    kStaticSolid = 1 << 6,
    kKinematicSolid = 1 << 7,
    kDynamicSolid = 1 << 8,
    kStaticTrigger = 1 << 9,
    kAttachedTrigger = 1 << 10,
};
constexpr int kAllGroups = kQueryGroup | kStaticSolid | kKinematicSolid | kDynamicSolid | kStaticTrigger | kAttachedTrigger;
constexpr int MaskFor(int group) {
    switch (group) {
        case kStaticSolid: return kQueryGroup | kDynamicSolid | kAttachedTrigger;
        case kKinematicSolid: return kQueryGroup | kDynamicSolid | kStaticTrigger | kAttachedTrigger;
        case kStaticTrigger: return kQueryGroup | kDynamicSolid | kKinematicSolid | kAttachedTrigger;
        default: return kAllGroups;
    }
}

Collider* ColliderOf(const btCollisionObject* object);
Rigidbody* BodyOf(const btCollisionObject* object);
// The collider of a body's compound child (or the object's own collider); null when unknown.
Collider* ColliderAt(const btCollisionObject* object, int childIndex);
// Layer the object collides as.
int LayerOf(const btCollisionObject* object);

// Narrow phase gate: Bullet's own rules plus the layer collision matrix, read live every step.
class LayerFilteringDispatcher : public btCollisionDispatcher {
public:
    LayerFilteringDispatcher(btCollisionConfiguration* configuration, const PhysicsLayers& layers)
        : btCollisionDispatcher(configuration), layers_(layers) {}
    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;

private:
    const PhysicsLayers& layers_;
};

}  // namespace bullet

struct PhysicsWorld::Bullet {
    Bullet();

    btDefaultCollisionConfiguration configuration;
    bullet::LayerFilteringDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btEmptyShape empty;
};

}  // namespace engine
