#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/traffic/traffic_driver.h"
#include "platform/traffic/traffic_system.h"
#include "platform/vehicle/box_car.h"
#include "platform/vehicle/car_controller.h"
#include "tests/support/test_world.h"

namespace traffic_test {
namespace {

using engine::Vector3;
using engine::traffic::TrafficLane;
using engine::traffic::TrafficSystem;
using engine::vehicle::CarController;

// A square loop road, 400 m a side, one lane each way.
std::vector<TrafficLane> SquareRoad() {
    const float h = 200;
    TrafficLane clockwise;
    clockwise.points = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
    clockwise.loop = true;
    clockwise.speedLimit = 40;
    TrafficLane back;
    const float i = h - 6;
    back.points = {{-i, 0, -i}, {i, 0, -i}, {i, 0, i}, {-i, 0, i}};
    back.loop = true;
    back.speedLimit = 40;
    return {clockwise, back};
}

float DistanceToLanes(const TrafficSystem& traffic, const Vector3& p) {
    float best = 1e9f;
    for (const TrafficLane& lane : traffic.lanes) best = std::min(best, Vector3::Distance(lane.PointAt(lane.Project(p)), p));
    return best;
}

class TrafficTest : public testing_support::TestWorld {
protected:
    TrafficTest() {
        engine::Prefabs::Register("TrafficCar", [](engine::Transform* parent) {
            return engine::vehicle::BuildBoxCar({}, parent);
        });
        auto* ground = engine::GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({1000, 1, 1000});
        player_ = engine::GameObject::Create("Player");
        player_->transform().SetPosition({-200, 0, 0});
    }

    TrafficSystem* Traffic(int maxCars = 8, uint64_t seed = 7) {
        engine::ConstructionScope scope;  // as content builds it: fields first, then it wakes
        auto* traffic = engine::GameObject::Create("Traffic")->AddComponent<TrafficSystem>();
        traffic->lanes = SquareRoad();
        traffic->carPrefabs = {engine::Prefab("TrafficCar")};
        traffic->maxCars = maxCars;
        traffic->seed = seed;
        return traffic;
    }
    void Steps(int n) { Frames(n, 0.02f); }

    engine::GameObject* player_ = nullptr;
};

TEST_F(TrafficTest, NothingRunsWithoutAPlayer) {
    TrafficSystem* traffic = Traffic();
    traffic->Initialise();
    Steps(50);
    EXPECT_EQ(traffic->carCount(), 0);
}

TEST_F(TrafficTest, SwitchedOnWithThePlayerItFillsUpWithinItsRadius) {
    TrafficSystem* traffic = Traffic(8);
    traffic->player = &player_->transform();
    traffic->Initialise();
    ASSERT_EQ(traffic->carCount(), 8);
    for (CarController* car : traffic->cars()) {
        const float away = Vector3::Distance(car->transform().position(), player_->transform().position());
        EXPECT_GE(away, traffic->minSpawnDistance);
        EXPECT_LE(away, traffic->spawnRadius);
        EXPECT_LT(DistanceToLanes(*traffic, car->transform().position()), 0.01f);
        EXPECT_TRUE(car->externalController);
        EXPECT_FALSE(car->canControl);
        EXPECT_TRUE(car->engineRunning);
        for (CarController* other : traffic->cars()) {
            if (other == car) continue;
            EXPECT_GE(Vector3::Distance(car->transform().position(), other->transform().position()), traffic->spacing);
        }
    }
    Steps(100);
    EXPECT_EQ(traffic->carCount(), 8);  // bounded
}

TEST_F(TrafficTest, CarsDriveTheirLanesAtTheSpeedLimit) {
    TrafficSystem* traffic = Traffic(6);
    traffic->despawnRadius = 1000;  // keep every car for the whole drive
    traffic->player = &player_->transform();
    traffic->Initialise();
    const auto spawned = traffic->cars();
    std::vector<engine::Ref<CarController>> cars(spawned.begin(), spawned.end());
    std::vector<float> start;
    for (auto& car : cars) start.push_back(car->GetComponent<engine::traffic::TrafficDriver>()->distanceAlongLane());
    Steps(500);  // ten seconds
    for (size_t i = 0; i < cars.size(); ++i) {
        ASSERT_TRUE(cars[i]);
        CarController* car = cars[i].get();
        EXPECT_NEAR(car->speed, 40, 6);
        EXPECT_LT(DistanceToLanes(*traffic, car->transform().position()), 2.0f);
        const auto* driver = car->GetComponent<engine::traffic::TrafficDriver>();
        const TrafficLane& lane = traffic->lanes[static_cast<size_t>(driver->lane)];
        const float moved = lane.Wrap(driver->distanceAlongLane() - start[i]);
        EXPECT_GT(moved, 80) << "car " << i;  // about 40 km/h for ten seconds, forward along the lane
    }
}

TEST_F(TrafficTest, CarsFarBehindTheMovingPlayerGoAndNewOnesComeNearIt) {
    TrafficSystem* traffic = Traffic(6);
    traffic->player = &player_->transform();
    traffic->Initialise();
    const auto spawned = traffic->cars();
    std::vector<engine::Ref<CarController>> first(spawned.begin(), spawned.end());
    player_->transform().SetPosition({200, 0, 0});  // the far side of the square
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        ASSERT_LE(traffic->carCount(), 6);
    }
    for (auto& car : first) EXPECT_FALSE(car);
    EXPECT_EQ(traffic->carCount(), 6);
    for (CarController* car : traffic->cars())
        EXPECT_LE(Vector3::Distance(car->transform().position(), player_->transform().position()),
                  traffic->despawnRadius);
}

TEST_F(TrafficTest, ACarBrakesForWhatStandsInItsLane) {
    TrafficSystem* traffic = Traffic(1);
    traffic->lanes = {TrafficLane{{{0, 0, 0}, {0, 0, 300}}, 50, false, {}}};
    traffic->minSpawnDistance = 0;
    traffic->spacing = 1;
    traffic->player = &player_->transform();
    player_->transform().SetPosition({30, 0, 5});
    traffic->Initialise();
    ASSERT_EQ(traffic->carCount(), 1);
    CarController* car = traffic->cars().front();
    // A stalled car across the lane 60 m on.
    auto* wreck = engine::GameObject::Create("Wreck");
    wreck->transform().SetPosition(car->transform().position() + Vector3{0, 1, 60});
    wreck->AddComponent<engine::BoxCollider>()->SetSize({4, 2, 2});
    wreck->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Steps(600);
    EXPECT_LT(car->speed, 2);
    EXPECT_LT(car->transform().position().z, wreck->transform().position().z - 3);
}

TEST_F(TrafficTest, ACarStopsAtTheEndOfADeadEndLane) {
    TrafficSystem* traffic = Traffic(1);
    traffic->lanes = {TrafficLane{{{0, 0, 0}, {0, 0, 60}}, 50, false, {}}};
    traffic->minSpawnDistance = 0;
    traffic->player = &player_->transform();
    player_->transform().SetPosition({30, 0, 30});
    traffic->Initialise();
    ASSERT_EQ(traffic->carCount(), 1);
    CarController* car = traffic->cars().front();
    Steps(600);
    EXPECT_LT(car->speed, 2);
    EXPECT_EQ(car->direction, 1);  // stopped, not reversing
}

TEST_F(TrafficTest, DisablingTheTrafficRemovesItsCars) {
    TrafficSystem* traffic = Traffic(4);
    traffic->player = &player_->transform();
    traffic->Initialise();
    const auto spawned = traffic->cars();
    std::vector<engine::Ref<CarController>> cars(spawned.begin(), spawned.end());
    ASSERT_EQ(cars.size(), 4u);
    traffic->SetEnabled(false);
    Steps(1);
    for (auto& car : cars) EXPECT_FALSE(car);
    EXPECT_EQ(traffic->carCount(), 0);
}

TEST_F(TrafficTest, TheSameSeedPlacesTheSameTraffic) {
    auto places = [this](uint64_t seed) {
        TrafficSystem* traffic = Traffic(5, seed);
        traffic->player = &player_->transform();
        traffic->Initialise();
        std::vector<Vector3> out;
        for (CarController* car : traffic->cars()) out.push_back(car->transform().position());
        engine::DestroyImmediate(&traffic->gameObject());
        return out;
    };
    EXPECT_EQ(places(3), places(3));
    EXPECT_NE(places(3), places(4));
}

}  // namespace
}  // namespace traffic_test
