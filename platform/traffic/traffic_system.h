#pragma once
// Traffic around the player: up to maxCars cars on the lanes, appearing between minSpawnDistance and
// spawnRadius from the player (never closer than `spacing` to another car) and removed once farther
// than despawnRadius. It runs while it has a player and is enabled; Initialise fills it up at once.
// Disabling it removes its cars. Choices (where, which car, which lane next) come from its own seeded
// random numbers, so a run repeats.
#include <cstdint>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/traffic/traffic_lane.h"

namespace engine {
class Transform;
}
namespace engine::vehicle {
class CarController;
}

namespace engine::traffic {

class TrafficSystem : public Behaviour {
public:
    std::vector<TrafficLane> lanes;
    std::vector<Prefab> carPrefabs;
    int maxCars = 10;
    float minSpawnDistance = 40;
    float spawnRadius = 150;
    float despawnRadius = 200;
    float spacing = 12;
    uint64_t seed = 1;
    Ref<Transform> player;

    // Spawns cars until there are maxCars (or no free place is found).
    void Initialise();
    // The traffic cars that exist, oldest first.
    std::vector<vehicle::CarController*> cars() const;
    int carCount() const { return static_cast<int>(cars().size()); }
    Random& random() { return random_; }

    // Lifecycle (public: the engine finds per-step overrides by their access).
    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    bool TrySpawn();
    void RemoveFarCars();
    bool PlaceIsFree(const Vector3& point) const;

    std::vector<Ref<vehicle::CarController>> cars_;
    Random random_{1};
};

}  // namespace engine::traffic
