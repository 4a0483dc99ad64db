#include "platform/physics/bullet_world.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/rigidbody.h"

namespace engine {

PhysicsWorld::Bullet::Bullet() : dispatcher(&configuration, PhysicsLayers::Get()) {
    // Pairs are processed in a fixed order, so the same scene steps the same way every time.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

namespace bullet {

Collider* ColliderOf(const btCollisionObject* object) {
    if (!object || object->getUserIndex() != kColliderObject) return nullptr;
    return static_cast<Collider*>(object->getUserPointer());
}

Rigidbody* BodyOf(const btCollisionObject* object) {
    if (!object || object->getUserIndex() != kBodyObject) return nullptr;
    return static_cast<Rigidbody*>(object->getUserPointer());
}

Collider* ColliderAt(const btCollisionObject* object, int childIndex) {
    if (Collider* own = ColliderOf(object)) return own;
    Rigidbody* body = BodyOf(object);
    if (!body || body->solidColliders().empty()) return nullptr;
    const auto& solid = body->solidColliders();
    // A child that is itself a triangle mesh reports a triangle index instead; such a body has its
    // first collider named.
    if (childIndex < 0 || childIndex >= static_cast<int>(solid.size())) return solid.front();
    return solid[static_cast<size_t>(childIndex)];
}

int LayerOf(const btCollisionObject* object) {
    if (Collider* collider = ColliderOf(object)) return collider->gameObject().layer();
    if (Rigidbody* body = BodyOf(object)) return body->gameObject().layer();
    return 0;
}

bool LayerFilteringDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    if (!btCollisionDispatcher::needsCollision(body0, body1)) return false;
    return layers_.Collide(LayerOf(body0), LayerOf(body1));
}

}  // namespace bullet
}  // namespace engine
