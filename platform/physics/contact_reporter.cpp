#include "platform/physics/contact_reporter.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace engine {

using bullet::FromBt;

namespace {

constexpr float kTouchDistance = 0.01f;

// The behaviours that hear about a collider: those on its object, then those on its body's object.
std::vector<Ref<Behaviour>> Receivers(const Collider& collider) {
    std::vector<Ref<Behaviour>> out;
    for (Behaviour* b : collider.gameObject().GetComponents<Behaviour>()) out.emplace_back(b);
    if (Rigidbody* body = collider.attachedRigidbody(); body && &body->gameObject() != &collider.gameObject())
        for (Behaviour* b : body->gameObject().GetComponents<Behaviour>()) out.emplace_back(b);
    return out;
}

}  // namespace

void ContactReporter::Report(PhysicsWorld& world) {
    std::map<Key, Pair> now;
    Gather(world, now);
    std::vector<std::pair<Pair, Phase>> events;
    events.reserve(now.size() + touching_.size());
    for (auto& [key, pair] : now) events.emplace_back(pair, touching_.count(key) ? Phase::Stay : Phase::Enter);
    for (auto& [key, pair] : touching_) {
        if (now.count(key) || !pair.a || !pair.b) continue;
        pair.points.clear();  // an exit has no contacts left
        events.emplace_back(pair, Phase::Exit);
    }
    touching_ = std::move(now);
    for (const auto& [pair, phase] : events) Deliver(pair, phase);
}

void ContactReporter::Forget(const Collider& collider) {
    const int64_t id = collider.GetInstanceID();
    std::erase_if(touching_, [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
}

void ContactReporter::Gather(PhysicsWorld& world, std::map<Key, Pair>& now) const {
    btDispatcher& dispatcher = world.bt_->dispatcher;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            if (p.getDistance() > kTouchDistance) continue;
            Collider* c0 = bullet::ColliderAt(manifold->getBody0(), p.m_index0);
            Collider* c1 = bullet::ColliderAt(manifold->getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool first_is_a = c0->GetInstanceID() < c1->GetInstanceID();
            Collider* a = first_is_a ? c0 : c1;
            Collider* b = first_is_a ? c1 : c0;
            const Key key{a->GetInstanceID(), b->GetInstanceID()};
            auto it = now.find(key);
            if (it == now.end()) {
                const bool trigger = a->isTrigger() || b->isTrigger();
                if (!Reportable(*a, *b, trigger)) continue;
                it = now.emplace(key, Pair{Ref<Collider>(a), Ref<Collider>(b), trigger, {}}).first;
            }
            // Bullet's normal points from body 1 towards body 0.
            const Vector3 normal = FromBt(p.m_normalWorldOnB) * (first_is_a ? 1.0f : -1.0f);
            it->second.points.push_back(Point{FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                                              normal, p.getDistance(), p.getAppliedImpulse()});
        }
    }
}

bool ContactReporter::Reportable(const Collider& a, const Collider& b, bool trigger) {
    const Rigidbody* ra = a.body_;
    const Rigidbody* rb = b.body_;
    if (trigger) return ra || rb;
    return (ra && !ra->isKinematic()) || (rb && !rb->isKinematic());
}

void ContactReporter::Deliver(const Pair& pair, Phase phase) const {
    if (!pair.a || !pair.b) return;
    if (DeliverSide(pair, true, phase)) DeliverSide(pair, false, phase);
}

bool ContactReporter::DeliverSide(const Pair& pair, bool selfIsA, Phase phase) const {
    const Ref<Collider>& self = selfIsA ? pair.a : pair.b;
    const Ref<Collider>& other = selfIsA ? pair.b : pair.a;
    const Ref<Rigidbody> self_body(self->attachedRigidbody());
    const Ref<Rigidbody> other_body(other->attachedRigidbody());
    Collision collision;
    if (!pair.trigger) collision = Build(pair, selfIsA, self_body.get(), other_body.get());
    for (auto& ref : Receivers(*self)) {
        if (!self || !other) return false;
        Behaviour* receiver = ref.get();
        if (!receiver) continue;
        collision.rigidbody = other_body.get();  // may have been destroyed by an earlier handler
        try {
            if (pair.trigger) {
                Collider& o = *other;
                switch (phase) {
                    case Phase::Enter: receiver->OnTriggerEnter(o); break;
                    case Phase::Stay: receiver->OnTriggerStay(o); break;
                    case Phase::Exit: receiver->OnTriggerExit(o); break;
                }
            } else {
                switch (phase) {
                    case Phase::Enter: receiver->OnCollisionEnter(collision); break;
                    case Phase::Stay: receiver->OnCollisionStay(collision); break;
                    case Phase::Exit: receiver->OnCollisionExit(collision); break;
                }
            }
        } catch (const std::exception& e) {
            Log::Exception(self->gameObject().name() + ": " + e.what());
        }
    }
    return self && other;
}

Collision ContactReporter::Build(const Pair& pair, bool selfIsA, Rigidbody* selfBody, Rigidbody* otherBody) {
    Collision c;
    c.collider = (selfIsA ? pair.b : pair.a).get();
    c.rigidbody = otherBody;
    Collider* self = (selfIsA ? pair.a : pair.b).get();
    const float sign = selfIsA ? 1.0f : -1.0f;
    if (pair.points.empty()) {
        c.relativeVelocity = (otherBody ? otherBody->pre_step_velocity_ : Vector3::zero()) -
                             (selfBody ? selfBody->pre_step_velocity_ : Vector3::zero());
    } else {
        const Vector3 at = pair.points.front().point;
        c.relativeVelocity = PreStepVelocity(otherBody, at) - PreStepVelocity(selfBody, at);
    }
    c.contacts.reserve(pair.points.size());
    for (const Point& p : pair.points) {
        c.contacts.push_back(ContactPoint{p.point, p.normal * sign, p.separation, self, c.collider});
        c.impulse += p.normal * (p.impulse * sign);
    }
    return c;
}

Vector3 ContactReporter::PreStepVelocity(const Rigidbody* body, const Vector3& point) {
    if (!body || !body->simulated()) return {};
    return body->pre_step_velocity_ + Vector3::Cross(body->pre_step_angular_velocity_, point - body->pre_step_center_);
}

}  // namespace engine
