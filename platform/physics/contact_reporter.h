#pragma once
// Turns the contact manifolds Bullet keeps into the callbacks of the behaviours: collision enter, stay
// and exit (at least one side a moving, non-kinematic body) and trigger enter, stay and exit (at least
// one side on a body). A pair counts as touching while one of its points lies within a centimetre.
//
// Callbacks go to every behaviour on each collider's object and, when different, on its body's object,
// pair by pair in a fixed order. Handlers may destroy anything: each call first checks that its
// receiver and both colliders still exist. A collider that is removed leaves its pairs without an exit.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/math/vector3.h"

namespace engine {

class Collider;
class Collision;
class PhysicsWorld;
class Rigidbody;

class ContactReporter {
public:
    void Report(PhysicsWorld& world);
    void Forget(const Collider& collider);

private:
    struct Point {
        Vector3 point;
        Vector3 normal;  // from b towards a
        float separation;
        float impulse;   // along the normal, received by a
    };
    struct Pair {
        Ref<Collider> a, b;  // a has the lower instance id
        bool trigger = false;
        std::vector<Point> points;
    };
    using Key = std::pair<int64_t, int64_t>;
    enum class Phase { Enter, Stay, Exit };

    void Gather(PhysicsWorld& world, std::map<Key, Pair>& now) const;
    static bool Reportable(const Collider& a, const Collider& b, bool trigger);
    void Deliver(const Pair& pair, Phase phase) const;
    // Delivers to the behaviours of `self` about `other`; false once either collider is gone.
    bool DeliverSide(const Pair& pair, bool selfIsA, Phase phase) const;
    static Collision Build(const Pair& pair, bool selfIsA, Rigidbody* selfBody, Rigidbody* otherBody);
    static Vector3 PreStepVelocity(const Rigidbody* body, const Vector3& point);

    std::map<Key, Pair> touching_;
};

}  // namespace engine
