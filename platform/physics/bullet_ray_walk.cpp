#include "platform/physics/bullet_ray_walk.h"

namespace engine::bullet {

namespace {

class RayWalk : public btBroadphaseRayCallback {
public:
    RayWalk(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
        : from_(from), to_(to), result_(result) {
        from_frame_.setIdentity();
        from_frame_.setOrigin(from);
        to_frame_.setIdentity();
        to_frame_.setOrigin(to);
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
            m_signs[static_cast<size_t>(i)] = m_rayDirectionInverse[i] < 0 ? 1u : 0u;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result_.m_closestHitFraction == btScalar(0)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            HitBox(*object, *static_cast<const btBoxShape*>(shape));
        } else {
            btCollisionWorld::rayTestSingle(from_frame_, to_frame_, object, shape, object->getWorldTransform(), result_);
        }
        return true;
    }

private:
    void HitBox(const btCollisionObject& object, const btBoxShape& box) {
        const btTransform& frame = object.getWorldTransform();
        const btTransform inverse = frame.inverse();
        const btVector3 local_from = inverse * from_, local_to = inverse * to_;
        const btVector3 half = box.getHalfExtentsWithMargin();
        if (btOutcode(local_from, half) == 0) return;  // starts inside
        btScalar fraction = result_.m_closestHitFraction;
        btVector3 normal;
        if (!btRayAabb(local_from, local_to, -half, half, fraction, normal)) return;
        // Bullet's ray-box test gives the normal pointing into the box.
        btCollisionWorld::LocalRayResult hit(&object, nullptr, frame.getBasis() * -normal, fraction);
        result_.addSingleResult(hit, true);
    }

    btVector3 from_, to_;
    btTransform from_frame_, to_frame_;
    btCollisionWorld::RayResultCallback& result_;
};

}  // namespace

void WalkRay(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result) {
    RayWalk walk(from, to, result);
    broadphase.rayTest(from, to, walk);
}

}  // namespace engine::bullet
