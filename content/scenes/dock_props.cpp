// The small props along the free-roam road, all beside the driving line: standing figures that fall
// apart when hit, cones a car knocks over, a parked display car in the player's colour for it, a
// parked car in a random traffic colour, a windmill, a turning barrier and a touch-test board.
#include <string>
#include <vector>

#include "content/prefabs/car_meshes.h"
#include "content/scenes/scenes.h"
#include "gameplay/props/ai_random_color.h"
#include "gameplay/props/change_color_fake_vehicle.h"
#include "gameplay/props/collider_detector.h"
#include "gameplay/props/collision_rigid.h"
#include "gameplay/props/move_obstacle.h"
#include "gameplay/props/rotate.h"
#include "gameplay/rig/ragdoll_collision.h"
#include "gameplay/rig/ragdoll_helper.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;
using engine::GameObject;
using engine::Vector3;

// An object under a parent (or at the root) at a local position.
GameObject& Place(const std::string& name, GameObject* parent, const Vector3& at) {
    GameObject* object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    object->transform().SetLocalPosition(at);
    return *object;
}

// A box that physics moves.
engine::Rigidbody& Body(GameObject& object, const Vector3& size, float mass) {
    object.AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* body = object.AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    return *body;
}

engine::ConfigurableJoint* LockedJoint(GameObject& object, engine::Rigidbody* connected) {
    auto* joint = object.AddComponent<engine::ConfigurableJoint>();
    joint->SetConnectedBody(connected);
    joint->SetXMotion(engine::ConfigurableJointMotion::Locked);
    joint->SetYMotion(engine::ConfigurableJointMotion::Locked);
    joint->SetZMotion(engine::ConfigurableJointMotion::Locked);
    joint->SetAngularXMotion(engine::ConfigurableJointMotion::Locked);
    joint->SetAngularYMotion(engine::ConfigurableJointMotion::Locked);
    joint->SetAngularZMotion(engine::ConfigurableJointMotion::Locked);
    return joint;
}

// A standing figure: hips held to the world, spine and legs held to the hips. Each part takes hits.
void Ragdoll(const std::string& name, const Vector3& at) {
    GameObject& figure = Place(name, nullptr, at);
    auto* helper = figure.AddComponent<Q::RagdollHelper>();
    const auto part = [&figure](const char* partName, const Vector3& centre, const Vector3& size, float mass) {
        GameObject& object = Place(partName, &figure, centre);
        object.AddComponent<Q::RagdollCollision>();
        return &Body(object, size, mass);
    };
    engine::Rigidbody* hips = part("Hips", {0, 1.0f, 0}, {0.4f, 0.25f, 0.25f}, 10);
    engine::Rigidbody* spine = part("Spine", {0, 1.45f, 0}, {0.4f, 0.6f, 0.25f}, 15);
    engine::Rigidbody* leftLeg = part("LeftLeg", {-0.1f, 0.45f, 0}, {0.15f, 0.8f, 0.15f}, 5);
    engine::Rigidbody* rightLeg = part("RightLeg", {0.1f, 0.45f, 0}, {0.15f, 0.8f, 0.15f}, 5);
    helper->hipJoint = LockedJoint(hips->gameObject(), nullptr);
    helper->spineJoint = LockedJoint(spine->gameObject(), hips);
    helper->leftLegJoint = LockedJoint(leftLeg->gameObject(), hips);
    helper->rightLegJoint = LockedJoint(rightLeg->gameObject(), hips);
}

// A cone standing just above the road until a car knocks it over.
void Cone(const std::string& name, const Vector3& at) {
    GameObject& cone = Place(name, nullptr, at);
    Body(cone, {0.4f, 0.6f, 0.4f}, 3).SetIsKinematic(true);
    cone.AddComponent<Q::CollisionRigid>();
}

engine::MeshRenderer* Shell(GameObject& car, const std::string& name, const Vector3& size) {
    GameObject& shell = Place(name, &car, {0, 0.45f, 0});
    shell.AddComponent<engine::MeshFilter>()->SetSharedMesh(MakeCarBodyMesh(size, 12));
    return shell.AddComponent<engine::MeshRenderer>();
}

}  // namespace

void DockProps() {
    Ragdoll("Ragdoll0", {17, 0, 40});
    Ragdoll("Ragdoll1", {-17, 0, 140});
    for (int i = 0; i < 4; ++i) Cone("Cone" + std::to_string(i), {-17, 0.32f, 60.0f + 3.0f * static_cast<float>(i)});

    // A display copy of a player car, named as a copy of its car.
    GameObject& display = Place("2018_Bmw_M5_Vehicle(Clone)", nullptr, {26, 0, 20});
    display.AddComponent<Q::ChangeColorFakeVehicle>()->bodyMats = {Shell(display, "Body", {1.9f, 0.8f, 4.9f})};

    GameObject& parked = Place("ParkedCar", nullptr, {26, 0, 80});
    auto* paint = parked.AddComponent<Q::AIRandomColor>();
    paint->allLod = {Shell(parked, "LOD0", {1.8f, 0.8f, 4.4f}), Shell(parked, "LOD1", {1.8f, 0.8f, 4.4f})};
    paint->colors = {{0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.1f, 0.1f, 0.1f, 1}};

    GameObject& windmill = Place("Windmill", nullptr, {-30, 0, 200});
    Place("Blades", &windmill, {0, 8, 0}).AddComponent<Q::Rotate>();

    GameObject& barrier = Place("TurningBarrier", nullptr, {-28, 0.5f, 260});
    barrier.AddComponent<engine::BoxCollider>()->SetSize({6, 1, 0.3f});
    barrier.AddComponent<Q::moveObstacle>()->speed = 45;

    // Faces across the road: a tap casts a ray over it.
    GameObject& board = Place("TouchTest", nullptr, {30, 1, 30});
    board.transform().SetEulerAngles({0, -90, 0});
    board.AddComponent<engine::BoxCollider>()->SetSize({2, 1, 0.1f});
    board.AddComponent<engine::TextMesh>()->SetText("TAP");
    board.AddComponent<Q::ColliderDetector>();
}

}  // namespace content
