/*
 * Applies an explosion force to the bodies above the vehicle-layer colliders in a sphere around
 * this object. The push is given per collider, not per car, so a car with three such colliders in
 * range receives it three times.
 */
#include "gameplay/car_damage/explosive.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_queries.h"
#include "platform/physics/rigidbody.h"

namespace QuavGame::Ultilities {

void Explosive::Explode() {
    const engine::Vector3 centre = transform().position();
    const int vehicles = engine::LayerMask::NameToLayer(kVehicleLayer);
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, explosionRadius)) {
        // A negative index means the layer name is unknown, and then nothing is pushed.
        if (vehicles < 0 || collider->gameObject().layer() != vehicles) continue;
        engine::Transform* parent = collider->transform().parent();
        // The search starts at the parent, so a collider's own object is passed over.
        engine::Rigidbody* body = parent ? parent->GetComponentInParent<engine::Rigidbody>() : nullptr;
        engine::Log::Info("Explosive: " + collider->gameObject().name() + (body ? " pushed" : " has no body"));
        if (body) body->AddExplosionForce(explosiveForce, centre, explosionRadius);
    }
}

}  // namespace QuavGame::Ultilities
