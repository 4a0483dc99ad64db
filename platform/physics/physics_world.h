#pragma once
// The physics world: one Bullet dynamics world per engine, reached with PhysicsWorld::Get(). At every
// fixed step, after FixedUpdate, it brings Bullet up to date with the scene (new and removed bodies and
// colliders, rebuilt shapes, joints, Transforms that game code moved), steps once by the fixed step,
// writes the moved bodies back to their Transforms, breaks overloaded joints and then raises the contact
// and trigger callbacks.
//
// Deterministic: a fixed step, no clock of its own, and every list kept in the order things joined, so
// the same scene and the same inputs give the same results.
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics_queries.h"

class btCollisionObject;

namespace engine {

class Collider;
class ContactReporter;
class Joint;
class Rigidbody;

class PhysicsWorld : public EngineService {
public:
    static constexpr float kDefaultGravity = -9.81f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& Get() { return Engine::Get().Service<PhysicsWorld>(); }

    void OnFixedStep() override;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    bool queriesHitTriggers = true;

    // Brings Bullet up to date with the scene without stepping (the step does this itself).
    void SyncTransforms();

    bool Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter, RaycastHit& hit);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter);
    bool SphereCast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter, RaycastHit& hit);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter);

    int stepCount() const { return step_count_; }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int colliderCount() const { return static_cast<int>(colliders_.size()); }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    friend class ContactReporter;
    struct Bullet;

    // Registration by the components as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    void MarkDirty() { structure_dirty_ = true; }
    // Re-adds a body whose kind (kinematic or dynamic) changed.
    void RefreshBodyKind(Rigidbody& body);

    // Structure (collider_attachment.cpp).
    void Flush();
    void Insert(Collider& collider);
    void Extract(Collider& collider);
    void RebuildShape(Collider& collider);
    void RebuildBody(Rigidbody& body);
    void AddOwnObject(Collider& collider);
    void MoveStaticObject(Collider& collider);
    void RefreshPairs(btCollisionObject* object);
    void PlaceAttachedTriggers(Rigidbody& body);
    // Sum of the Transform versions from the collider's object up to (not including) its body's.
    static uint64_t RelativeVersion(const Collider& collider, const Rigidbody& body);

    // Joints (joint_builder.cpp).
    void BuildJoint(Joint& joint);
    void DropConstraint(Joint& joint);
    void BreakOverloadedJoints();

    // Transforms (physics_world.cpp).
    void ReadMovedTransforms();
    void WriteBackPoses();

    std::unique_ptr<Bullet> bt_;
    std::unique_ptr<ContactReporter> contacts_;
    Vector3 gravity_{0, kDefaultGravity, 0};
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    std::vector<Rigidbody*> write_order_;
    bool structure_dirty_ = false;
    uint64_t matrix_version_seen_ = 0;
    int step_count_ = 0;
};

}  // namespace engine
