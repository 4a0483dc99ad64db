// The templates free roam creates at run time: the hunting targets (a pinata that breaks into pieces,
// a cactus), the climb's power box and the traffic's car.
#include <string>

#include "content/prefabs/prefabs.h"
#include "gameplay/flow/huting_object_mode.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/box_car.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;

constexpr int kPinataPieces = 4;

// A hunting target: a solid box with its own body, which it breaks from when hit.
Q::HutingObjectMode* Target(const std::string& name, const engine::Vector3& size, float mass, bool isPinatas,
                            engine::Transform* parent) {
    engine::GameObject* target = engine::GameObject::Create(name, parent);
    target->AddComponent<engine::BoxCollider>()->SetSize(size);
    target->AddComponent<engine::Rigidbody>()->SetMass(mass);
    auto* hunted = target->AddComponent<Q::HutingObjectMode>();
    hunted->isPinatas = isPinatas;
    return hunted;
}

engine::GameObject* BuildPinata(engine::Transform* parent) {
    Q::HutingObjectMode* pinata = Target(kPinataPrefab, {1, 1, 1.4f}, 8, true, parent);
    for (int i = 0; i < kPinataPieces; ++i) {
        engine::GameObject* piece = engine::GameObject::Create("Piece" + std::to_string(i), &pinata->transform());
        piece->transform().SetLocalPosition({i % 2 == 0 ? -0.25f : 0.25f, 0, i < 2 ? -0.35f : 0.35f});
        piece->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1, 0.7f});
        pinata->parts.emplace_back(piece);
    }
    return &pinata->gameObject();
}

engine::GameObject* BuildCactus(engine::Transform* parent) {
    return &Target(kCactusPrefab, {0.8f, 2.5f, 0.8f}, 20, false, parent)->gameObject();
}

engine::GameObject* BuildPowerBox(engine::Transform* parent) {
    engine::GameObject* box = engine::GameObject::Create(kPowerBoxPrefab, parent);
    box->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1.5f, 1.5f});
    return box;
}

engine::GameObject* BuildTrafficCar(engine::Transform* parent) {
    engine::vehicle::BoxCarSettings chassis;
    chassis.name = kTrafficCarPrefab;
    return engine::vehicle::BuildBoxCar(chassis, parent);
}

}  // namespace

void RegisterFreeRoamPrefabs() {
    engine::Prefabs::Register(kPinataPrefab, BuildPinata);
    engine::Prefabs::Register(kCactusPrefab, BuildCactus);
    engine::Prefabs::Register(kPowerBoxPrefab, BuildPowerBox);
    engine::Prefabs::Register(kTrafficCarPrefab, BuildTrafficCar);
}

}  // namespace content
