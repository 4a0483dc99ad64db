#include "platform/traffic/traffic_system.h"

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/traffic/traffic_driver.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_spawner.h"

namespace engine::traffic {

namespace {
constexpr int kPlacesTriedPerSpawn = 16;

float FlatDistance(const Vector3& a, const Vector3& b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }
}  // namespace

void TrafficSystem::Awake() { random_ = Random(seed); }

std::vector<vehicle::CarController*> TrafficSystem::cars() const {
    std::vector<vehicle::CarController*> out;
    for (const auto& car : cars_)
        if (vehicle::CarController* c = car.get(); c && !c->gameObject().IsDestroying()) out.push_back(c);
    return out;
}

void TrafficSystem::Initialise() {
    if (!player) return;
    RemoveFarCars();
    for (int tries = maxCars * 4; carCount() < maxCars && tries > 0; --tries) TrySpawn();
}

void TrafficSystem::OnDisable() {
    for (auto& car : cars_)
        if (vehicle::CarController* c = car.get(); c && !c->gameObject().IsDestroying()) Destroy(&c->gameObject());
    cars_.clear();
}

void TrafficSystem::FixedUpdate() {
    if (!player) return;
    RemoveFarCars();
    if (carCount() < maxCars) TrySpawn();
}

void TrafficSystem::RemoveFarCars() {
    const Vector3 centre = player->position();
    std::erase_if(cars_, [&](const Ref<vehicle::CarController>& ref) {
        vehicle::CarController* car = ref.get();
        if (!car || car->gameObject().IsDestroying()) return true;
        if (FlatDistance(car->transform().position(), centre) <= despawnRadius) return false;
        Destroy(&car->gameObject());
        return true;
    });
}

bool TrafficSystem::PlaceIsFree(const Vector3& point) const {
    if (Vector3::Distance(point, player->position()) < spacing) return false;
    for (vehicle::CarController* car : cars())
        if (Vector3::Distance(point, car->transform().position()) < spacing) return false;
    return true;
}

bool TrafficSystem::TrySpawn() {
    if (lanes.empty() || carPrefabs.empty() || !player) return false;
    const Vector3 centre = player->position();
    for (int attempt = 0; attempt < kPlacesTriedPerSpawn; ++attempt) {
        const int lane_index = random_.Range(0, static_cast<int>(lanes.size()));
        const TrafficLane& lane = lanes[static_cast<size_t>(lane_index)];
        const float length = lane.length();
        if (length <= 0) continue;
        const float along = random_.Range(0.0f, length);
        const Vector3 point = lane.PointAt(along);
        const float distance = FlatDistance(point, centre);
        if (distance < minSpawnDistance || distance > spawnRadius || !PlaceIsFree(point)) continue;

        const Prefab& prefab = carPrefabs[static_cast<size_t>(random_.Range(0, static_cast<int>(carPrefabs.size())))];
        const Vector3 heading = lane.DirectionAt(along);
        vehicle::CarController* car = vehicle::VehicleSpawner::Spawn(prefab, point, Quaternion::LookRotation(heading),
                                                                     &transform(), false, false, true);
        if (!car) return false;
        car->externalController = true;
        if (Rigidbody* body = car->rigidbody()) body->SetVelocity(heading * (lane.speedLimit / 3.6f));
        auto* driver = car->gameObject().AddComponent<TrafficDriver>();
        driver->system = this;
        driver->Place(lane_index, along);
        cars_.emplace_back(car);
        return true;
    }
    return false;
}

}  // namespace engine::traffic
