#include "platform/physics/physics_queries.h"

#include <algorithm>
#include <map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_ray_walk.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Rays longer than this lose precision in Bullet's single-precision fractions; the world is far smaller.
constexpr float kLongestRay = 10000.0f;
constexpr float kOverlapDistance = 0.001f;

// Which colliders a query may report.
class Acceptance {
public:
    Acceptance(const QueryFilter& filter, bool worldHitsTriggers)
        : filter_(filter),
          hit_triggers_(filter.triggers == QueryTriggerInteraction::Collide ||
                        (filter.triggers == QueryTriggerInteraction::UseGlobal && worldHitsTriggers)) {}

    bool AcceptsObject(const btCollisionObject* object) const {
        if (const Rigidbody* body = bullet::BodyOf(object)) return body != filter_.ignoreBody;
        const engine::Collider* collider = bullet::ColliderOf(object);
        return collider && AcceptsCollider(*collider);
    }
    bool AcceptsCollider(const engine::Collider& collider) const {
        if (collider.isTrigger() && !hit_triggers_) return false;
        if (filter_.ignoreBody && collider.attachedRigidbody() == filter_.ignoreBody) return false;
        const int layer = collider.gameObject().layer();
        return layer >= 0 && layer < 32 && ((filter_.layerMask >> layer) & 1);
    }

private:
    const QueryFilter& filter_;
    bool hit_triggers_;
};

int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

struct Hit {
    engine::Collider* collider;
    float fraction;
    btVector3 normal;
};

class RayCallback : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const Acceptance& accept, bool all) : accept_(accept), all_(all) {
        // Bullet's default ray test against convex shapes stops up to centimetres short; the GJK cast
        // is exact, which suspensions need.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept_.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        engine::Collider* collider = bullet::ColliderAt(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        if (!collider || !accept_.AcceptsCollider(*collider)) return m_closestHitFraction;  // look further
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_collisionObject = r.m_collisionObject;
        if (all_) {
            auto [it, added] = nearest_.emplace(collider, Hit{collider, r.m_hitFraction, normal});
            if (!added && r.m_hitFraction < it->second.fraction) it->second = Hit{collider, r.m_hitFraction, normal};
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        best_ = Hit{collider, r.m_hitFraction, normal};
        return r.m_hitFraction;
    }

    const Hit& best() const { return best_; }
    std::vector<Hit> all() const {
        std::vector<Hit> out;
        for (const auto& [collider, hit] : nearest_) out.push_back(hit);
        std::sort(out.begin(), out.end(), [](const Hit& a, const Hit& b) {
            if (a.fraction != b.fraction) return a.fraction < b.fraction;
            return a.collider->GetInstanceID() < b.collider->GetInstanceID();
        });
        return out;
    }

private:
    const Acceptance& accept_;
    bool all_;
    Hit best_{nullptr, 1, {}};
    std::map<engine::Collider*, Hit> nearest_;
};

class SweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepCallback(const Acceptance& accept) : accept_(accept) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept_.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        engine::Collider* collider = bullet::ColliderAt(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        // A collider the ball starts in is not reported.
        if (!collider || !accept_.AcceptsCollider(*collider) || r.m_hitFraction <= 0) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        normal_ = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        point_ = r.m_hitPointLocal;
        collider_ = collider;
        return r.m_hitFraction;
    }

    engine::Collider* collider_ = nullptr;
    btVector3 normal_, point_;

private:
    const Acceptance& accept_;
};

class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const Acceptance& accept, const btCollisionObject* probe) : accept_(accept), probe_(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept_.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > kOverlapDistance) return 0;
        const bool first_is_probe = wrap0->getCollisionObject() == probe_;
        const btCollisionObject* other = first_is_probe ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        engine::Collider* collider = bullet::ColliderAt(other, first_is_probe ? index1 : index0);
        if (collider && accept_.AcceptsCollider(*collider) &&
            std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return 0;
    }

    std::vector<engine::Collider*> found;

private:
    const Acceptance& accept_;
    const btCollisionObject* probe_;
};

RaycastHit MakeHit(const Ray& ray, float length, const Hit& hit) {
    RaycastHit out;
    out.collider = hit.collider;
    out.distance = hit.fraction * length;
    out.point = ray.GetPoint(out.distance);
    out.normal = FromBt(hit.normal).Normalized();
    return out;
}

}  // namespace

// --- the world's queries ---

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter, RaycastHit& hit) {
    Flush();
    const float length = std::min(maxDistance, kLongestRay);
    if (!(length > 0) || ray.direction == Vector3::zero()) return false;
    const Acceptance accept(filter, queriesHitTriggers);
    RayCallback callback(accept, false);
    bullet::WalkRay(*bt_->world.getBroadphase(), ToBt(ray.origin), ToBt(ray.GetPoint(length)), callback);
    if (!callback.best().collider) return false;
    hit = MakeHit(ray, length, callback.best());
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    Flush();
    std::vector<RaycastHit> out;
    const float length = std::min(maxDistance, kLongestRay);
    if (!(length > 0) || ray.direction == Vector3::zero()) return out;
    const Acceptance accept(filter, queriesHitTriggers);
    RayCallback callback(accept, true);
    bullet::WalkRay(*bt_->world.getBroadphase(), ToBt(ray.origin), ToBt(ray.GetPoint(length)), callback);
    for (const Hit& h : callback.all()) out.push_back(MakeHit(ray, length, h));
    return out;
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter,
                              RaycastHit& hit) {
    Flush();
    const float length = std::min(maxDistance, kLongestRay);
    if (!(length > 0) || !(radius > 0) || ray.direction == Vector3::zero()) return false;
    const Acceptance accept(filter, queriesHitTriggers);
    SweepCallback callback(accept);
    btSphereShape ball(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(ray.GetPoint(length)));
    bt_->world.convexSweepTest(&ball, from, to, callback);
    if (!callback.collider_) return false;
    hit.collider = callback.collider_;
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = FromBt(callback.point_);
    hit.normal = FromBt(callback.normal_).Normalized();
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter) {
    Flush();
    if (!(radius > 0)) return {};
    const Acceptance accept(filter, queriesHitTriggers);
    btSphereShape ball(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback callback(accept, &probe);
    bt_->world.contactTest(&probe, callback);
    std::vector<Collider*> out = std::move(callback.found);
    // Registration order, whatever order Bullet met them in.
    std::sort(out.begin(), out.end(), [this](Collider* a, Collider* b) {
        return std::find(colliders_.begin(), colliders_.end(), a) < std::find(colliders_.begin(), colliders_.end(), b);
    });
    return out;
}

// --- RaycastHit ---

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody()) return &body->transform();
    return collider ? &collider->transform() : nullptr;
}

// --- the facade ---

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(Ray(origin, direction), maxDistance, QueryFilter{layerMask, triggers}, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(ray, maxDistance, QueryFilter{layerMask, triggers}, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().RaycastAll(Ray(origin, direction), maxDistance, QueryFilter{layerMask, triggers});
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().SphereCast(Ray(origin, direction), radius, maxDistance,
                                          QueryFilter{layerMask, triggers}, hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().OverlapSphere(position, radius, QueryFilter{layerMask, triggers});
}

}  // namespace engine
