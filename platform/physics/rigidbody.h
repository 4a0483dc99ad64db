#pragma once
// A simulated body: a Bullet rigid body moved by gravity, forces and contacts. Its shape is made of the
// colliders on its object and below (down to the next body). The body reads its Transform when game
// code moved it, and writes its pose back after every physics step.
//
// Fields can be set before the body wakes (a prefab builder fills them inside a construction scope);
// the body takes them when it joins the world.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

class btRigidBody;
class btCollisionShape;
class btCompoundShape;

namespace engine {

class Collider;
class Joint;
class PhysicsWorld;

// How a force or torque is applied.
enum class ForceMode {
    Force,           // continuous, in newtons (or newton metres), over the step
    Acceleration,    // continuous, ignoring mass (or inertia)
    Impulse,         // at once, in newton seconds
    VelocityChange,  // at once, ignoring mass (or inertia)
};

// Movement the simulation may not change, in world axes. Flags combine with |.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

// Smoothing of the drawn pose between physics steps. Kept for the renderer; the pose written to the
// Transform after each step is the simulated one whatever the setting.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Discrete tests overlap at each step; the continuous modes also sweep fast bodies so they do not pass
// through thin objects.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular damping per second (0 = none).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angular_drag_; }
    void SetAngularDrag(float angularDrag);

    // Centre of mass in the object's own axes. Computed from the colliders until set; ResetCenterOfMass
    // returns to the computed one.
    Vector3 centerOfMass() const { return center_of_mass_; }
    void SetCenterOfMass(const Vector3& localCenter);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second, in world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    // A kinematic body is moved only by its Transform (or SetPosition); it pushes others but nothing
    // pushes it.
    bool isKinematic() const { return kinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return use_gravity_; }
    void SetUseGravity(bool useGravity);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }
    CollisionDetectionMode collisionDetectionMode() const { return collision_detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    // The simulated pose of the object's origin. Setting either teleports the body (and its Transform).
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);

    // Forces act at the centre of mass; the relative forms take the vector in the body's own axes.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A push away from `position` (lowered by upwardsModifier to lift the body), falling off linearly to
    // nothing at `radius` from the body's nearest collider point; a radius of 0 reaches everywhere. It
    // acts at that nearest point, so it may also spin the body.
    void AddExplosionForce(float explosionForce, const Vector3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // Velocity of a point fixed to the body, given in world space or in the body's own axes.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    Vector3 GetRelativePointVelocity(const Vector3& localPoint) const;

    // The colliders that make up the body's shape (triggers excluded), in the order they joined.
    const std::vector<Collider*>& solidColliders() const { return solid_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactReporter;
    friend class Collider;

    bool simulated() const { return body_ != nullptr; }
    void ApplyMassProperties();
    void ApplyDamping();
    void ApplyFactors();
    void ApplyGravity();
    void ApplyContinuousDetection();
    // Moves the simulated body. A kinematic body followed by its Transform keeps the motion as its
    // velocity (so it pushes what it meets); a teleport does not.
    void Place(const Vector3& position, const Quaternion& rotation, bool teleport);
    // Inertia tensor in world axes times v.
    Vector3 WorldInertiaTimes(const Vector3& v) const;
    Vector3 NearestColliderPoint(const Vector3& position) const;
    void Activate();

    float mass_ = 1;
    float drag_ = 0;
    float angular_drag_ = 0.05f;
    Vector3 center_of_mass_;
    bool center_of_mass_set_ = false;
    bool kinematic_ = false;
    bool use_gravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collision_detection_ = CollisionDetectionMode::Discrete;
    Vector3 pending_velocity_;
    Vector3 pending_angular_velocity_;

    // World bookkeeping, owned by PhysicsWorld while the body is registered.
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> solid_;      // colliders in the shape, child index order
    std::vector<Collider*> triggers_;   // trigger colliders that ride along
    std::vector<Joint*> joints_;        // joints that use this body (either side)
    Vector3 applied_center_;            // the centre of mass Bullet's body frame sits at
    uint64_t pose_version_ = 0;         // Transform::WorldVersion() when the pose was last synced
    int layer_seen_ = 0;
    bool awake_last_step_ = true;
    // Velocity before the last step, for the relative velocity of the contacts it made.
    Vector3 pre_step_velocity_, pre_step_angular_velocity_, pre_step_center_;
    bool shape_dirty_ = true;
    int filter_group_ = 0;              // broadphase group the body was added with
};

}  // namespace engine
