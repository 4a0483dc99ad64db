#pragma once
// Scenes for the physics tests: a fixture that steps one fixed step per frame, and bodies and
// colliders made in one line.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "tests/support/test_world.h"

namespace physics_test {

class PhysicsTest : public testing_support::TestWorld {
protected:
    static constexpr float kStep = 0.02f;

    // One frame per fixed step.
    void Steps(int n) { Frames(n, kStep); }

    engine::BoxCollider* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                             engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform().SetPosition(position);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    engine::BoxCollider* Ground(float top = 0) { return Box("Ground", {0, top - 0.5f, 0}, {200, 1, 200}); }
    engine::Rigidbody* DynamicBox(const std::string& name, engine::Vector3 position, engine::Vector3 size = {1, 1, 1},
                                  float mass = 1) {
        engine::BoxCollider* box = Box(name, position, size);
        auto* body = box->gameObject().AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        return body;
    }
};

// Counts the physics callbacks its object receives and keeps the collisions.
class ContactProbe : public engine::Behaviour {
public:
    int enters = 0, stays = 0, exits = 0;
    int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    std::vector<engine::Collision> collisions;  // the enters, copied
    std::vector<std::string> log;                // "enter Other", "trigger exit Other"...
    std::function<void(ContactProbe&)> onEnter;  // runs inside OnCollisionEnter

    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionStay(const engine::Collision&) override { ++stays; }
    void OnCollisionExit(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider&) override { ++triggerStays; }
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace physics_test
