/*
 * Builds the breakable parts of a car as child objects and hands them to one VehicleDamage
 * component. Panels works out sizes, places and hinges from the body's dimensions, and AddPanel,
 * AddGlass and CollisionShell turn such numbers into objects. AddCarDamage gathers the results
 * into the component's lists of meshes, colliders and movable parts. It looks up the chassis box
 * and the wheels on the car, so both have to be there before it runs.
 */
#include "content/prefabs/car_damage_rig.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/content.h"
#include "content/prefabs/car_meshes.h"
#include "gameplay/car_damage/detachable_part.h"
#include "gameplay/car_damage/shatter_part.h"
#include "gameplay/car_damage/wheel_damage.h"
#include "gameplay/damage/vehicle_damage.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/vehicle/vehicle_wheel.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
namespace Q = QuavGame::Ultilities;

constexpr int kPanelSegments = 2;
constexpr int kColliderSegments = 3;
// Health points per unit of effective force: a head-on hit at 10 m/s costs the car about 30, a wheel
// near the hit about 50 of its 100.
constexpr float kCarForceMultiply = 3;
constexpr float kWheelForceMultiply = 5;

// The recipe for one hinged panel, read once by AddPanel. The joint anchors are in the panel's own
// axes, measured from its underside centre, unlike the position.
struct Panel {
    const char* name;
    Q::DAMAGEPART part;
    Vector3 size;
    Vector3 position;  // of the panel's underside centre, in the car's axes
    float looseForce, breakForce, mass;
    std::vector<Q::PartJoint> joints;
};

// Turns the limits on along with setting them; callers pass min below max, in the panel's own
// axes.
Q::PartJoint Hinge(Vector3 anchor, Vector3 axis, float min, float max) {
    Q::PartJoint joint;
    joint.hingeAnchor = anchor;
    joint.hingeAxis = axis;
    joint.useLimits = true;
    joint.minLimit = min;
    joint.maxLimit = max;
    joint.bounciness = 0.2f;
    return joint;
}

// Forward is +z. For a body of 2 x 1 x 4 with clearance 0.3, the belt is at 0.85 and the front
// bumper is 1.9 wide, centred at z 2.05; being 0.2 deep, it reaches 0.05 into the body. The left
// door, 0.06 thick and centred at x -1.03, lies flush against the side at -1.
std::vector<Panel> Panels(const CarDamageShape& shape) {
    const Vector3 s = shape.bodySize;
    const float base = shape.clearance, belt = shape.clearance + s.y * 0.55f;
    const float w = s.x, l = s.z;
    const Vector3 up{0, 1, 0}, side{1, 0, 0};
    const Vector3 bumper{w * 0.95f, 0.3f, 0.2f};
    const Vector3 door{0.06f, s.y * 0.5f, l * 0.25f};
    const Vector3 hood{w * 0.9f, 0.05f, l * 0.25f};
    // Half lengths that put the hinges on the panel edges: one at each end of a bumper, one at the
    // front edge of a door. The hood uses its rear edge. The door limits are mirrored, -70 to 0 on
    // the left and 0 to 70 on the right, so each swings one way only.
    const float bumperEnd = bumper.x * 0.5f, doorEdge = door.z * 0.5f;
    return {
        {"FrontBumper", Q::DAMAGEPART::FrontBumper, bumper, {0, base, l / 2 + 0.05f}, 4, 400, 2,
         {Hinge({-bumperEnd, 0.15f, 0}, up, -50, 50), Hinge({bumperEnd, 0.15f, 0}, up, -50, 50)}},
        {"RearBumper", Q::DAMAGEPART::RearBumper, bumper, {0, base, -l / 2 - 0.05f}, 4, 400, 2,
         {Hinge({-bumperEnd, 0.15f, 0}, up, -50, 50), Hinge({bumperEnd, 0.15f, 0}, up, -50, 50)}},
        {"Hood", Q::DAMAGEPART::Hood, hood, {0, belt, l * 0.35f}, 6, 500, 3,
         {Hinge({0, 0, -hood.z * 0.5f}, side, -80, 0)}},
        {"LeftDoor", Q::DAMAGEPART::LeftDoor, door, {-w / 2 - 0.03f, base + 0.1f, l * 0.1f}, 10, 600, 4,
         {Hinge({0, door.y * 0.5f, doorEdge}, up, -70, 0)}},
        {"RightDoor", Q::DAMAGEPART::RightDoor, door, {w / 2 + 0.03f, base + 0.1f, l * 0.1f}, 10, 600, 4,
         {Hinge({0, door.y * 0.5f, doorEdge}, up, 0, 70)}},
    };
}

// Meshes are shared by every copy of one car; the damage edits its own copies.
const std::shared_ptr<engine::Mesh>& SharedBox(const std::string& name, const Vector3& size, int segments) {
    // The segment count is not part of the key, so a given name and size must always come with the
    // same count. Map entries do not move as the map grows, which keeps the returned references
    // valid.
    static std::map<std::tuple<std::string, float, float, float>, std::shared_ptr<engine::Mesh>> cache;
    auto& mesh = cache[{name, size.x, size.y, size.z}];
    if (!mesh) mesh = MakeBoxMesh(name, size, segments);
    return mesh;
}

// The position is that of the underside centre, because the box mesh has its origin there.
GameObject& Drawn(GameObject& car, const std::string& name, const Vector3& size, const Vector3& at) {
    GameObject* object = GameObject::Create(name, &car.transform());
    object->transform().SetLocalPosition(at);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(SharedBox(name, size, kPanelSegments));
    object->AddComponent<engine::MeshRenderer>();
    return *object;
}

// The chassis box is switched off rather than removed, so that it and the shell do not both
// collide. The shell is raised by the clearance to line up with the body's underside.
engine::MeshCollider& CollisionShell(GameObject& car, const CarDamageShape& shape) {
    if (auto* chassis = car.GetComponent<engine::BoxCollider>()) chassis->SetEnabled(false);
    GameObject* shell = GameObject::Create("BodyCollider", &car.transform());
    shell->SetLayer(kVehicleLayer);
    shell->transform().SetLocalPosition({0, shape.clearance, 0});
    auto* collider = shell->AddComponent<engine::MeshCollider>();
    collider->SetConvex(true);
    collider->SetSharedMesh(SharedBox("BodyCollider", shape.bodySize, kColliderSegments));
    return *collider;
}

Q::DetachablePart& AddPanel(GameObject& car, const Panel& panel) {
    GameObject& object = Drawn(car, panel.name, panel.size, panel.position);
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(panel.size);
    // The mesh rises from the object's origin, so the box is lifted by half its height to cover
    // it: 0.15 for a bumper 0.3 tall.
    box->SetCenter({0, panel.size.y * 0.5f, 0});
    auto* part = object.AddComponent<Q::DetachablePart>();
    part->damagePart = panel.part;
    part->looseForce = panel.looseForce;
    part->breakForce = panel.breakForce;
    part->mass = panel.mass;
    part->joints = panel.joints;
    return *part;
}

// A pane that shatters: hidden, with a burst of shards, when a hard hit lands close to it.
engine::MeshFilter& AddGlass(GameObject& car, const std::string& name, const Vector3& size, const Vector3& at,
                             float tilt) {
    GameObject& pane = Drawn(car, name, size, at);
    // The pane is built lying flat, thin along y, and this tilt about the x axis stands it up. The
    // windshield and rear window get opposite signs so that they lean towards each other.
    pane.transform().SetLocalRotation(engine::Quaternion::Euler(tilt, 0, 0));
    auto* shards = GameObject::Create(name + "Shards", &pane.transform())->AddComponent<engine::ParticleSystem>();
    shards->loop = false;
    pane.AddComponent<Q::ShatterPart>()->shatterParticles = shards;
    return *pane.GetComponent<engine::MeshFilter>();
}

}  // namespace

// Call it once per car, after the wheels are attached: wheels added later get no health and are
// not in the displaced parts. The body needs a MeshFilter, as its mesh is the first to be dented.
void AddCarDamage(GameObject& car, GameObject& body, GameObject& fire, const CarDamageShape& shape) {
    auto* damage = car.AddComponent<Q::VehicleDamage>();
    damage->forceMultiply = kCarForceMultiply;
    // Scraping the underside on the road leaves no dents.
    damage->collisionIgnoreHeight = shape.clearance + 0.05f;
    damage->deformMeshes.emplace_back(body.GetComponent<engine::MeshFilter>());
    const Vector3 s = shape.bodySize;
    const Vector3 pane{s.x * 0.7f, 0.03f, s.y * 0.6f};
    const float glassHeight = shape.clearance + s.y * 0.72f;
    damage->deformMeshes.emplace_back(&AddGlass(car, "Windshield", pane, {0, glassHeight, s.z * 0.18f}, -50));
    damage->deformMeshes.emplace_back(&AddGlass(car, "RearWindow", pane, {0, glassHeight, -s.z * 0.28f}, 50));
    damage->deformColliders.emplace_back(&CollisionShell(car, shape));
    for (const Panel& panel : Panels(shape)) damage->displaceParts.emplace_back(&AddPanel(car, panel).transform());
    // Wheels join the same list as the panels, after them. The wheel type is derived from the
    // wheel's own position setting, so the two cannot disagree.
    for (auto* wheel : car.GetComponentsInChildren<engine::vehicle::VehicleWheel>(true)) {
        auto* health = wheel->gameObject().AddComponent<Q::WheelDamage>();
        health->wheelType = Q::WheelDamage::TypeOf(wheel->wheelPosition);
        health->forceMultiply = kWheelForceMultiply;
        damage->displaceParts.emplace_back(&wheel->transform());
    }
    // A child of the fire object, so it moves with the fire.
    auto* smoke = GameObject::Create("Smoke", &fire.transform())->AddComponent<engine::ParticleSystem>();
    smoke->loop = true;
}

}  // namespace content
