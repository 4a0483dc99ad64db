// One fixed step of a driving scene: the player's car, 30 traffic cars on a square loop road and 200
// static boxes. Measured through our layer (engine frame of one fixed step: traffic drivers, car
// controllers with ray-cast wheels, the physics world, contacts, the wheel models placed in the late
// frame) beside bare Bullet stepping the same scene with its own ray-cast vehicles driven the same way,
// in the same run. Prints the ratio.
// Both cast their rays (four a car for the wheels, one a traffic car looking ahead) by the same walk:
// Bullet's broadphase and its exact ray-box test, so the ratio is the cost of our layer, not of a
// slower ray test.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/median_reporter.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/bullet_ray_walk.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_world.h"
#include "platform/traffic/traffic_lane.h"
#include "platform/traffic/traffic_system.h"
#include "platform/vehicle/box_car.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_spawner.h"

namespace {

constexpr int kTrafficCars = 30;
constexpr int kStaticBoxes = 200;
constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 100;
constexpr float kRoadHalfSize = 200;
constexpr float kSpeedLimit = 40;  // km/h
const engine::vehicle::BoxCarSettings kCar{};

std::vector<engine::traffic::TrafficLane> SquareRoad() {
    const float h = kRoadHalfSize, i = kRoadHalfSize - 6;
    engine::traffic::TrafficLane outer{{{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}}, kSpeedLimit, true, {}};
    engine::traffic::TrafficLane inner{{{-i, 0, -i}, {i, 0, -i}, {i, 0, i}, {-i, 0, i}}, kSpeedLimit, true, {}};
    return {outer, inner};
}

engine::Vector3 BoxPosition(int index) {
    const int row = index / 15, column = index % 15;
    return {-140.0f + column * 20.0f, 1, -140.0f + row * 20.0f};
}

const engine::Vector3 kPlayerStart{0, 0, -170};

// --- through our layer ---

struct LayeredScene {
    engine::Engine world;
    std::vector<engine::Vector3> carStarts;  // the traffic's spawn points, for the Bullet-only scene

    LayeredScene() {
        engine::PhysicsLayers::Get().SetName(8, "Road");
        engine::Prefabs::Register("BenchCar", [](engine::Transform* parent) {
            return engine::vehicle::BuildBoxCar(kCar, parent);
        });
        auto* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(8);
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({1000, 1, 1000});
        for (int i = 0; i < kStaticBoxes; ++i) {
            auto* box = engine::GameObject::Create("Box");
            box->transform().SetPosition(BoxPosition(i));
            box->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        }
        engine::vehicle::CarController* player = engine::vehicle::VehicleSpawner::Spawn(
            engine::Prefab("BenchCar"), kPlayerStart, {}, nullptr, true, true, true);
        engine::traffic::TrafficSystem* traffic = nullptr;
        {
            engine::ConstructionScope scope;
            traffic = engine::GameObject::Create("Traffic")->AddComponent<engine::traffic::TrafficSystem>();
            traffic->lanes = SquareRoad();
            traffic->carPrefabs = {engine::Prefab("BenchCar")};
            traffic->maxCars = kTrafficCars;
            traffic->minSpawnDistance = 10;
            traffic->spawnRadius = 1000;
            traffic->despawnRadius = 2000;
            traffic->player = &player->transform();
        }
        traffic->Initialise();
        for (auto* car : traffic->cars()) carStarts.push_back(car->transform().position());
        world.RunFrames(kWarmUpSteps, kStep);
    }
    ~LayeredScene() { engine::Prefabs::Clear(); }
};

void FixedStepThroughOurLayer(benchmark::State& state) {
    LayeredScene scene;
    if (static_cast<int>(scene.carStarts.size()) != kTrafficCars) state.SkipWithError("traffic did not fill up");
    for (auto _ : state) scene.world.Tick(kStep);
    state.counters["bodies"] = engine::PhysicsWorld::Get().bodyCount();
}
// Repeated, and interleaved with the other (RunInterleaved), so that a busy machine hurts both alike.
BENCHMARK(FixedStepThroughOurLayer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// --- Bullet alone ---

// The nearest hit of a ray through the world by the shared walk, leaving out the casting car's body.
struct NearestNotSelf : btCollisionWorld::ClosestRayResultCallback {
    NearestNotSelf(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestRayResultCallback(from, to), self_(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != self_ && ClosestRayResultCallback::needsCollision(proxy);
    }
    void Cast(btDynamicsWorld& world) { engine::bullet::WalkRay(*world.getBroadphase(), m_rayFromWorld, m_rayToWorld, *this); }

private:
    const btCollisionObject* self_;
};

// Bullet's vehicle ray caster, answering as its default one does, with the shared walk for the ray.
class ExactVehicleRaycaster : public btVehicleRaycaster {
public:
    ExactVehicleRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis) : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        NearestNotSelf ray(from, to, &chassis_);
        ray.Cast(world_);
        const btRigidBody* body = ray.hasHit() ? btRigidBody::upcast(ray.m_collisionObject) : nullptr;
        if (!body || !body->hasContactResponse()) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btRigidBody*>(body);
    }

private:
    btDynamicsWorld& world_;
    const btCollisionObject& chassis_;
};

struct BulletCar {
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<ExactVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    int lane = 0;  // -1 for the player's car, which stands idling
};

struct BulletScene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{btVector3(500, 0.5f, 500)};
    btBoxShape boxShape{btVector3(1, 1, 1)};
    btBoxShape chassisShape{btVector3(kCar.bodySize.x, kCar.bodySize.y, kCar.bodySize.z) * 0.5f};
    std::vector<std::unique_ptr<btRigidBody>> statics;
    std::vector<BulletCar> cars;
    std::vector<engine::traffic::TrafficLane> lanes = SquareRoad();

    explicit BulletScene(const std::vector<engine::Vector3>& starts) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        AddStatic(groundShape, btVector3(0, -0.5f, 0));
        for (int i = 0; i < kStaticBoxes; ++i) {
            const engine::Vector3 p = BoxPosition(i);
            AddStatic(boxShape, btVector3(p.x, p.y, p.z));
        }
        AddCar(kPlayerStart, engine::Vector3::forward(), -1);
        for (const engine::Vector3& start : starts) {
            int lane = 0;
            float gap = 1e9f;
            for (int l = 0; l < static_cast<int>(lanes.size()); ++l) {
                const float d = engine::Vector3::Distance(lanes[l].PointAt(lanes[l].Project(start)), start);
                if (d < gap) {
                    gap = d;
                    lane = l;
                }
            }
            AddCar(start, lanes[lane].DirectionAt(lanes[lane].Project(start)), lane);
        }
        for (int i = 0; i < kWarmUpSteps; ++i) Step();
    }
    ~BulletScene() {
        for (auto& car : cars) {
            world.removeAction(car.vehicle.get());
            world.removeRigidBody(car.body.get());
        }
        for (auto& body : statics) world.removeRigidBody(body.get());
    }

    void AddStatic(btCollisionShape& shape, const btVector3& at) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &shape);
        info.m_startWorldTransform.setOrigin(at);
        statics.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(statics.back().get());
    }

    void AddCar(const engine::Vector3& at, const engine::Vector3& heading, int lane) {
        BulletCar car;
        car.lane = lane;
        // The body frame sits at the centre of mass, as in our layer.
        const float com = kCar.centreOfMassHeight;
        car.shape = std::make_unique<btCompoundShape>();
        car.shape->addChildShape(
            btTransform(btQuaternion::getIdentity(), btVector3(0, kCar.bodyClearance + kCar.bodySize.y * 0.5f - com, 0)),
            &chassisShape);
        btVector3 inertia;
        car.shape->calculateLocalInertia(kCar.mass, inertia);
        const float yaw = std::atan2(heading.x, heading.z);
        btRigidBody::btRigidBodyConstructionInfo info(kCar.mass, nullptr, car.shape.get(), inertia);
        info.m_startWorldTransform = btTransform(btQuaternion(btVector3(0, 1, 0), yaw), btVector3(at.x, at.y + com, at.z));
        car.body = std::make_unique<btRigidBody>(info);
        car.body->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(car.body.get());
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 35000 / kCar.mass;
        tuning.m_suspensionDamping = 3500 / kCar.mass;
        tuning.m_suspensionCompression = 3500 / kCar.mass;
        car.raycaster = std::make_unique<ExactVehicleRaycaster>(world, *car.body);
        car.vehicle = std::make_unique<btRaycastVehicle>(tuning, car.body.get(), car.raycaster.get());
        const float x = kCar.trackWidth * 0.5f, z = kCar.wheelBase * 0.5f;
        const float top = kCar.suspensionDistance + kCar.wheelRadius - com;
        for (const float wz : {z, -z})
            for (const float wx : {-x, x})
                car.vehicle->addWheel(btVector3(wx, top, wz), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                      kCar.suspensionDistance, kCar.wheelRadius, tuning, wz > 0);
        world.addAction(car.vehicle.get());
        cars.push_back(std::move(car));
    }

    // The same driving as the traffic: steer at a point ahead on the lane, hold the speed limit,
    // look ahead for what is in front.
    void Drive(BulletCar& car) {
        if (car.lane < 0) return;
        const btTransform& t = car.body->getWorldTransform();
        const btVector3 p = t.getOrigin();
        const engine::traffic::TrafficLane& lane = lanes[static_cast<size_t>(car.lane)];
        const engine::Vector3 position{p.x(), p.y(), p.z()};
        const engine::Vector3 target = lane.PointAt(lane.Project(position) + 8 + kSpeedLimit / 3.6f * 0.5f);
        const btVector3 local = t.inverse() * btVector3(target.x, target.y, target.z);
        const float steer = std::atan2(local.x(), local.z());
        const btVector3 forward = t.getBasis().getColumn(2);
        NearestNotSelf sensor(p, p + forward * (9 + car.body->getLinearVelocity().length()), car.body.get());
        sensor.Cast(world);
        const bool blocked = sensor.hasHit() && !sensor.m_collisionObject->isStaticObject();
        const bool slow = blocked || car.body->getLinearVelocity().length() * 3.6f > kSpeedLimit;
        for (int w = 0; w < 4; ++w) {
            if (w < 2) car.vehicle->setSteeringValue(std::fmax(-0.6f, std::fmin(0.6f, steer)), w);
            car.vehicle->applyEngineForce(w >= 2 && !slow ? 1500.0f : 0.0f, w);
            car.vehicle->setBrake(slow ? 200.0f : 0.0f, w);
        }
    }

    void Step() {
        for (auto& car : cars) Drive(car);
        world.stepSimulation(kStep, 0);
    }
};

void FixedStepBulletAlone(benchmark::State& state) {
    std::vector<engine::Vector3> starts;
    {
        LayeredScene layered;  // the same spawn points the traffic chose
        starts = layered.carStarts;
    }
    BulletScene scene(starts);
    for (auto _ : state) scene.Step();
    state.counters["bodies"] = static_cast<double>(scene.cars.size() + scene.statics.size());
}
BENCHMARK(FixedStepBulletAlone)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The ratio of the medians of our step and bare Bullet's.
void PrintRatio(const bench_support::Medians& medians) {
    const auto ours = medians.find("FixedStepThroughOurLayer");
    const auto bullet = medians.find("FixedStepBulletAlone");
    if (ours != medians.end() && bullet != medians.end() && bullet->second > 0)
        std::printf("ratio of medians, our layer / bare Bullet: %.2f (aim <= 1.3)\n", ours->second / bullet->second);
}

}  // namespace

int main(int argc, char** argv) { return bench_support::RunInterleaved(argc, argv, PrintRatio); }
