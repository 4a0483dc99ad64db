#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_reporter.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/rigidbody.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {
int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}
}  // namespace

PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<Bullet>()), contacts_(std::make_unique<ContactReporter>()) {
    bt_->world.setGravity(ToBt(gravity_));
    // Static geometry never moves by itself; the world refreshes its boxes when a Transform moves it.
    bt_->world.setForceUpdateAllAabbs(false);
    matrix_version_seen_ = PhysicsLayers::Get().matrixVersion();
}

PhysicsWorld::~PhysicsWorld() {
    // Objects are destroyed before services, so this is normally empty. Whatever is left lets go of
    // its Bullet objects here, while the Bullet world still exists.
    for (Joint* joint : joints_) {
        DropConstraint(*joint);
        joint->registered_ = false;
    }
    for (Rigidbody* body : bodies_) {
        bt_->world.removeRigidBody(body->body_.get());
        body->body_.reset();
        body->compound_.reset();
        body->solid_.clear();
        body->triggers_.clear();
        body->joints_.clear();
    }
    for (Collider* collider : colliders_) {
        if (collider->object_) bt_->world.removeCollisionObject(collider->object_.get());
        collider->object_.reset();
        collider->shape_.reset();
        collider->body_ = nullptr;
        collider->registered_ = false;
    }
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    bt_->world.setGravity(ToBt(gravity));
    for (Rigidbody* body : bodies_)
        if (body->use_gravity_) {
            body->body_->setGravity(ToBt(gravity));
            body->Activate();
        }
}

// --- registration ---

void PhysicsWorld::Add(Collider& collider) {
    if (collider.registered_) return;
    collider.registered_ = true;
    collider.attach_dirty_ = true;
    collider.shape_dirty_ = true;
    colliders_.push_back(&collider);
    MarkDirty();
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.registered_) return;
    Extract(collider);
    std::erase(colliders_, &collider);
    contacts_->Forget(collider);
    collider.shape_.reset();
    collider.registered_ = false;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.body_) return;
    Transform& t = body.transform();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &bt_->empty, btVector3(0, 0, 0));
    body.body_ = std::make_unique<btRigidBody>(info);
    body.body_->setUserPointer(&body);
    body.body_->setUserIndex(bullet::kBodyObject);
    body.applied_center_ = Vector3::zero();
    body.body_->setCenterOfMassTransform(ToBt(t.position(), t.rotation()));
    body.pose_version_ = t.WorldVersion();
    body.layer_seen_ = body.gameObject().layer();
    bodies_.push_back(&body);
    RefreshBodyKind(body);
    body.ApplyDamping();
    body.ApplyContinuousDetection();
    if (!body.kinematic_) {
        body.body_->setLinearVelocity(ToBt(body.pending_velocity_));
        body.body_->setAngularVelocity(ToBt(body.pending_angular_velocity_));
    }
    body.shape_dirty_ = true;
    // Colliders below it now move with it.
    for (Collider* collider : colliders_)
        if (collider->transform().IsChildOf(t)) collider->attach_dirty_ = true;
    MarkDirty();
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (!body.body_) return;
    for (Joint* joint : std::vector<Joint*>(body.joints_)) {
        DropConstraint(*joint);
        joint->dirty_ = true;
    }
    bt_->world.removeRigidBody(body.body_.get());
    // Its colliders fall back to the next body up, or to static geometry, at the next flush.
    for (Collider* collider : body.solid_) {
        collider->body_ = nullptr;
        collider->attach_dirty_ = true;
    }
    for (Collider* collider : body.triggers_) {
        if (collider->object_) bt_->world.removeCollisionObject(collider->object_.get());
        collider->object_.reset();
        collider->body_ = nullptr;
        collider->attach_dirty_ = true;
    }
    body.solid_.clear();
    body.triggers_.clear();
    body.pending_velocity_ = FromBt(body.body_->getLinearVelocity());
    body.pending_angular_velocity_ = FromBt(body.body_->getAngularVelocity());
    body.body_.reset();
    body.compound_.reset();
    std::erase(bodies_, &body);
    MarkDirty();
}

void PhysicsWorld::RefreshBodyKind(Rigidbody& body) {
    btRigidBody& rb = *body.body_;
    if (rb.getBroadphaseHandle()) bt_->world.removeRigidBody(&rb);
    if (body.kinematic_) {
        rb.setCollisionFlags((rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                             ~btCollisionObject::CF_STATIC_OBJECT);
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.forceActivationState(DISABLE_DEACTIVATION);
        body.filter_group_ = bullet::kKinematicSolid;
    } else {
        rb.setCollisionFlags(rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                        btCollisionObject::CF_STATIC_OBJECT));
        rb.forceActivationState(ACTIVE_TAG);
        body.filter_group_ = bullet::kDynamicSolid;
    }
    body.ApplyMassProperties();
    bt_->world.addRigidBody(&rb, body.filter_group_, bullet::MaskFor(body.filter_group_));
    body.ApplyGravity();
    rb.activate(true);
}

// --- the step ---

void PhysicsWorld::SyncTransforms() {
    Flush();
    ReadMovedTransforms();
    Flush();
}

void PhysicsWorld::OnFixedStep() {
    SyncTransforms();
    for (Rigidbody* body : bodies_) {
        body->pre_step_velocity_ = FromBt(body->body_->getLinearVelocity());
        body->pre_step_angular_velocity_ = FromBt(body->body_->getAngularVelocity());
        body->pre_step_center_ = FromBt(body->body_->getCenterOfMassPosition());
    }
    bt_->world.stepSimulation(Engine::Get().clock().fixed_delta, 0);
    ++step_count_;
    WriteBackPoses();
    BreakOverloadedJoints();
    contacts_->Report(*this);
}

void PhysicsWorld::ReadMovedTransforms() {
    const PhysicsLayers& layers = PhysicsLayers::Get();
    if (layers.matrixVersion() != matrix_version_seen_) {
        // Pairs made under the old matrix must be looked at again.
        matrix_version_seen_ = layers.matrixVersion();
        btCollisionObjectArray& objects = bt_->world.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) RefreshPairs(objects[i]);
    }
    for (Rigidbody* body : bodies_) {
        Transform& t = body->transform();
        const uint64_t version = t.WorldVersion();
        if (version != body->pose_version_) {
            body->Place(t.position(), t.rotation(), false);
            body->pose_version_ = version;
        }
        const int layer = body->gameObject().layer();
        if (layer != body->layer_seen_) {
            body->layer_seen_ = layer;
            RefreshPairs(body->body_.get());
        }
    }
    for (Collider* collider : colliders_) {
        if (collider->attach_dirty_) continue;  // the next flush places it anyway
        const Transform& t = collider->transform();
        bool moved = false;
        if (collider->body_) {
            moved = RelativeVersion(*collider, *collider->body_) != collider->pose_version_;
        } else if (collider->object_) {
            moved = t.WorldVersion() != collider->pose_version_;
        }
        if (moved || t.parent() != collider->parent_seen_) {
            if (!collider->body_ && collider->object_ && t.parent() == collider->parent_seen_ &&
                collider->FindOwnerBody() == nullptr && collider->ScaleNow() == collider->scale_seen_) {
                MoveStaticObject(*collider);
            } else {
                Extract(*collider);
                collider->attach_dirty_ = true;
                MarkDirty();
            }
        }
        if (collider->object_) {
            const int layer = collider->gameObject().layer();
            if (layer != collider->layer_seen_) {
                collider->layer_seen_ = layer;
                RefreshPairs(collider->object_.get());
            }
        }
    }
}

void PhysicsWorld::WriteBackPoses() {
    write_order_.clear();
    for (Rigidbody* body : bodies_) {
        const bool awake = body->body_->isActive();
        if (!body->kinematic_ && (awake || body->awake_last_step_)) write_order_.push_back(body);
        body->awake_last_step_ = awake;
    }
    // Parents first, so a body below another ends where it was simulated.
    std::stable_sort(write_order_.begin(), write_order_.end(), [](const Rigidbody* a, const Rigidbody* b) {
        return Depth(a->transform()) < Depth(b->transform());
    });
    for (Rigidbody* body : write_order_) body->transform().SetPositionAndRotation(body->position(), body->rotation());
    for (Rigidbody* body : write_order_) {
        body->pose_version_ = body->transform().WorldVersion();
        if (!body->triggers_.empty()) PlaceAttachedTriggers(*body);
    }
}

}  // namespace engine
