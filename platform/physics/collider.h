#pragma once
// A collision shape on an object. It moves with the nearest enabled Rigidbody on its object or above
// (becoming part of that body's shape), or stands still as static geometry when there is none. A
// trigger reports overlaps (OnTriggerEnter/Stay/Exit) instead of pushing anything.
//
// Solid colliders of a body collide as the body's layer; every collider keeps its own layer for queries
// and in what contacts report.
#include <cstdint>
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/math/bounds.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void SetIsTrigger(bool trigger);

    // The body this collider moves with, or null for static geometry.
    Rigidbody* attachedRigidbody() const;

    // World-space box around the collider at its object's current pose.
    Bounds bounds() const;
    // The point of the collider nearest to `position`; the position itself when it lies inside.
    Vector3 ClosestPoint(const Vector3& position) const;
    // The point of bounds() nearest to `position`.
    Vector3 ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }

    // Offset of the collider's centre from its object's origin, in the object's own (scaled) axes.
    virtual Vector3 center() const = 0;

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

    // Call after changing a parameter of the shape; the world rebuilds it before its next use.
    void MarkShapeChanged();
    // The shape Bullet uses now, built at the scale the collider had then; null before it is built.
    const btCollisionShape* builtShape() const { return shape_.get(); }

    // The shape in the collider's frame (origin at its centre, axes of its object), with the object's
    // world scale applied; null when there is nothing to collide with (a mesh collider without a mesh).
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) = 0;
    // Updates `shape` (built by this collider at the same scale) in place when that is cheaper than a
    // rebuild; false when it cannot.
    virtual bool RefitShape(btCollisionShape& /*shape*/, const Vector3& /*scale*/) { return false; }
    // Nearest point and local box in the collider's frame (scaled, origin at the centre).
    virtual Vector3 ClosestPointLocal(const Vector3& point, const Vector3& scale) const = 0;
    virtual Bounds LocalBounds(const Vector3& scale) const = 0;
    // Rough volume, to weight the centre of mass of a body with several colliders.
    virtual float Volume(const Vector3& scale) const = 0;

private:
    friend class PhysicsWorld;
    friend class ContactReporter;
    friend class Rigidbody;

    // The nearest simulated body on this object or above.
    Rigidbody* FindOwnerBody() const;
    // Where the collider's frame (its centre, its object's axes) is in the world.
    Vector3 FramePosition() const;
    // The object's world scale, without signs: what the shape is built for.
    Vector3 ScaleNow() const;

    bool trigger_ = false;

    // World bookkeeping, owned by PhysicsWorld while the collider is registered.
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // own object: static geometry or a trigger
    Rigidbody* body_ = nullptr;                  // body it is attached to
    bool registered_ = false;
    bool attach_dirty_ = true;
    bool shape_dirty_ = true;
    uint64_t pose_version_ = 0;     // static: WorldVersion; on a body: versions from here up to the body
    const void* parent_seen_ = nullptr;
    Vector3 scale_seen_{1, 1, 1};   // the scale the shape was built with
    int layer_seen_ = 0;
    int filter_group_ = 0;
    // Pose of the collider's frame relative to its body's origin, while attached.
    Vector3 offset_position_;
    Quaternion offset_rotation_;
};

}  // namespace engine
