// How colliders join Bullet: as children of their body's shape, as objects of their own (static
// geometry, triggers), and how a body's shape and centre of mass are rebuilt from its colliders.
//
// The rule that keeps Bullet safe: whenever a solid collider leaves a body or its shape is replaced,
// the body gets its new shape before the old child shape is freed.
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {

bool IsIdentity(const Vector3& position, const Quaternion& rotation) {
    return position.SqrMagnitude() < 1e-10f && std::fabs(rotation.w) > 1 - 1e-6f;
}

btTransform FrameOf(const Collider& collider) {
    return ToBt(collider.transform().TransformPoint(collider.center()), collider.transform().rotation());
}

}  // namespace

uint64_t PhysicsWorld::RelativeVersion(const Collider& collider, const Rigidbody& body) {
    const Transform* stop = &body.transform();
    uint64_t version = 0;
    for (const Transform* t = &collider.transform(); t && t != stop; t = t->parent()) version += t->version();
    return version;
}

void PhysicsWorld::Flush() {
    if (!structure_dirty_) return;
    structure_dirty_ = false;
    for (Collider* collider : colliders_) {
        if (collider->attach_dirty_) {
            Extract(*collider);
            Insert(*collider);
        } else if (collider->shape_dirty_) {
            RebuildShape(*collider);
        }
    }
    for (Rigidbody* body : bodies_)
        if (body->shape_dirty_) RebuildBody(*body);
    for (Joint* joint : joints_)
        if (joint->dirty_) BuildJoint(*joint);
}

void PhysicsWorld::Extract(Collider& collider) {
    if (collider.object_) {
        if (collider.object_->getBroadphaseHandle()) bt_->world.removeCollisionObject(collider.object_.get());
        collider.object_.reset();
    }
    Rigidbody* body = collider.body_;
    collider.body_ = nullptr;
    if (!body) return;
    std::erase(body->triggers_, &collider);
    if (std::find(body->solid_.begin(), body->solid_.end(), &collider) != body->solid_.end()) {
        std::erase(body->solid_, &collider);
        RebuildBody(*body);
    }
}

void PhysicsWorld::Insert(Collider& collider) {
    collider.attach_dirty_ = false;
    if (collider.IsDestroying() || collider.gameObject().IsDestroying()) return;
    const Vector3 scale = collider.ScaleNow();
    if (collider.shape_dirty_ || !collider.shape_ || !(scale == collider.scale_seen_)) {
        collider.shape_ = collider.BuildShape(scale);
        collider.scale_seen_ = scale;
        collider.shape_dirty_ = false;
    }
    const Transform& t = collider.transform();
    collider.parent_seen_ = t.parent();
    collider.layer_seen_ = collider.gameObject().layer();
    Rigidbody* body = collider.FindOwnerBody();
    collider.body_ = body;
    collider.pose_version_ = body ? RelativeVersion(collider, *body) : t.WorldVersion();
    if (!collider.shape_) return;  // nothing to collide with until it gets a shape
    if (!body) {
        AddOwnObject(collider);
        return;
    }
    const Transform& origin = body->transform();
    const Quaternion inverse = Quaternion::Inverse(origin.rotation());
    collider.offset_position_ = inverse * (t.TransformPoint(collider.center()) - origin.position());
    collider.offset_rotation_ = inverse * t.rotation();
    if (collider.trigger_) {
        body->triggers_.push_back(&collider);
        AddOwnObject(collider);
    } else {
        body->solid_.push_back(&collider);
        body->shape_dirty_ = true;
        structure_dirty_ = true;
    }
}

void PhysicsWorld::RebuildShape(Collider& collider) {
    const Vector3 scale = collider.ScaleNow();
    if (collider.shape_ && scale == collider.scale_seen_ && collider.RefitShape(*collider.shape_, scale)) {
        collider.shape_dirty_ = false;
        if (collider.object_) {
            bt_->world.updateSingleAabb(collider.object_.get());
            RefreshPairs(collider.object_.get());
        } else if (collider.body_) {
            collider.body_->shape_dirty_ = true;
            structure_dirty_ = true;
        }
        return;
    }
    Extract(collider);
    Insert(collider);
}

void PhysicsWorld::AddOwnObject(Collider& collider) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape_.get());
    object->setUserPointer(&collider);
    object->setUserIndex(bullet::kColliderObject);
    int flags = collider.trigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (Rigidbody* body = collider.body_) {
        // A trigger riding on a body: moved to the body's pose at every step, never touching the body.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        object->setActivationState(DISABLE_DEACTIVATION);
        object->setIgnoreCollisionCheck(body->body_.get(), true);
        collider.filter_group_ = bullet::kAttachedTrigger;
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object->setWorldTransform(FrameOf(collider));
        object->setActivationState(ISLAND_SLEEPING);
        collider.filter_group_ = collider.trigger_ ? bullet::kStaticTrigger : bullet::kStaticSolid;
    }
    object->setCollisionFlags(flags);
    collider.object_ = std::move(object);
    bt_->world.addCollisionObject(collider.object_.get(), collider.filter_group_, bullet::MaskFor(collider.filter_group_));
    if (collider.body_) PlaceAttachedTriggers(*collider.body_);
}

void PhysicsWorld::MoveStaticObject(Collider& collider) {
    collider.object_->setWorldTransform(FrameOf(collider));
    bt_->world.updateSingleAabb(collider.object_.get());
    collider.pose_version_ = collider.transform().WorldVersion();
}

void PhysicsWorld::PlaceAttachedTriggers(Rigidbody& body) {
    if (body.triggers_.empty()) return;
    const btTransform origin = ToBt(body.position(), body.rotation());
    for (Collider* trigger : body.triggers_) {
        if (!trigger->object_) continue;
        trigger->object_->setWorldTransform(origin * ToBt(trigger->offset_position_, trigger->offset_rotation_));
        if (trigger->object_->getBroadphaseHandle()) bt_->world.updateSingleAabb(trigger->object_.get());
    }
}

void PhysicsWorld::RefreshPairs(btCollisionObject* object) {
    if (!object || !object->getBroadphaseHandle()) return;
    bt_->world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(),
                                                                              &bt_->dispatcher);
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    body.shape_dirty_ = false;
    const Vector3 origin = body.position();
    const Quaternion rotation = body.rotation();

    // Centre of mass: the one set, else the volume-weighted centre of the colliders.
    Vector3 center;
    if (body.center_of_mass_set_) {
        center = body.center_of_mass_;
    } else if (!body.solid_.empty()) {
        float total = 0;
        Vector3 weighted;
        for (Collider* collider : body.solid_) {
            const Vector3 local = collider->offset_position_ +
                                  collider->offset_rotation_ * collider->LocalBounds(collider->scale_seen_).center;
            const float weight = std::max(collider->Volume(collider->scale_seen_), 1e-9f);
            weighted += local * weight;
            total += weight;
        }
        center = weighted / total;
        body.center_of_mass_ = center;
    } else {
        body.center_of_mass_ = center;
    }

    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = &bt_->empty;
    if (body.solid_.size() == 1 &&
        IsIdentity(body.solid_.front()->offset_position_ - center, body.solid_.front()->offset_rotation_)) {
        shape = body.solid_.front()->shape_.get();
    } else if (!body.solid_.empty()) {
        compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solid_.size()));
        for (Collider* collider : body.solid_)
            compound->addChildShape(ToBt(collider->offset_position_ - center, collider->offset_rotation_),
                                    collider->shape_.get());
        shape = compound.get();
    }
    btRigidBody& rb = *body.body_;
    rb.setCollisionShape(shape);
    body.compound_ = std::move(compound);
    body.applied_center_ = center;
    const btQuaternion q = ToBt(rotation);
    const btVector3 velocity = rb.getLinearVelocity(), spin = rb.getAngularVelocity();
    rb.setCenterOfMassTransform(btTransform(q, ToBt(origin) + btTransform(q) * ToBt(center)));
    rb.setLinearVelocity(velocity);
    rb.setAngularVelocity(spin);
    body.ApplyMassProperties();
    body.ApplyContinuousDetection();
    if (rb.getBroadphaseHandle()) {
        bt_->world.updateSingleAabb(&rb);
        RefreshPairs(&rb);
    }
    rb.activate(true);
    // Joint frames are kept relative to the body's origin and re-expressed for the new centre.
    for (Joint* joint : body.joints_) joint->dirty_ = true;
    if (!body.joints_.empty()) structure_dirty_ = true;
}

}  // namespace engine
