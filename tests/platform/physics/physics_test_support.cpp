#include "tests/platform/physics/physics_test_support.h"

#include "platform/physics/collider.h"

namespace physics_test {

void ContactProbe::OnCollisionEnter(const engine::Collision& c) {
    ++enters;
    collisions.push_back(c);
    log.push_back("enter " + c.collider->gameObject().name());
    if (onEnter) onEnter(*this);
}

void ContactProbe::OnCollisionExit(const engine::Collision& c) {
    ++exits;
    log.push_back("exit " + c.collider->gameObject().name());
}

void ContactProbe::OnTriggerEnter(engine::Collider& other) {
    ++triggerEnters;
    log.push_back("trigger enter " + other.gameObject().name());
}

void ContactProbe::OnTriggerExit(engine::Collider& other) {
    ++triggerExits;
    log.push_back("trigger exit " + other.gameObject().name());
}

}  // namespace physics_test
