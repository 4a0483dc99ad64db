// Spawning the player's car by its label: where each scene puts it, what it is wired to, the latest
// request winning, the fallback to the default car and the wheel copies.
#include <gtest/gtest.h>

#include "foundation/vehicles/so_vehicle_data.h"
#include "platform/core/log.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

// Asks the spawner for cars by label inside a loaded scene, then steps frames, because a request
// is answered some frames later and not by the call itself. Each helper asks its singleton or the
// scene afresh on each call, so no pointer is kept across a scene change that could destroy what
// it points to.
class LevelManagerTest : public GameplayTest {
protected:
    // Called for its effect alone, so that the flow singleton is there before a test body loads a
    // scene.
    LevelManagerTest() { Flow(); }
    static Q::LevelManager* Spawner() { return Q::LevelManager::Instance(); }
    static CarController* Player() { return engine::vehicle::VehicleManager::Get().activePlayerVehicle(); }
    // Counts the cars themselves and not the registered player car, so a duplicate left behind by
    // an earlier request shows up.
    static int CarsInScene() { return static_cast<int>(engine::FindObjectsOfType<CarController>().size()); }
    // Frames until the player's car is there, before the physics has moved it.
    CarController* AwaitCar() {
        // Steps one frame at a time and stops at the first with a car, since the tests compare
        // exact positions that gravity would soon change. After ten frames without one the result
        // is null, so callers assert on it first.
        for (int i = 0; i < 10 && !Player(); ++i) Steps(1);
        return Player();
    }
};

TEST_F(LevelManagerTest, InFreeRoamTheCarStandsItsHeightAboveTheWorldOriginUnderTheGivenParent) {
    // Set before the load, so that the scene's spawn point already stands here when the spawner is
    // handed it as the parent.
    dockSpawn = {10, 3, -4};
    Load("Dock");
    engine::Transform& spot = Flow()->gameSceneData->spawnPoint->transform();
    Spawner()->SpawnVehicle(Q::GUITEMPLATE::Game, kTestCar, &spot);
    CarController* car = AwaitCar();
    ASSERT_TRUE(car);
    EXPECT_EQ(Spawner()->vehicleHeight, kCarHeight);
    EXPECT_EQ(car->transform().position(), (Vector3{10, kCarHeight, -4}));  // the spot's 3 m are not added
    EXPECT_EQ(car->transform().parent(), &spot);
    EXPECT_TRUE(car->engineRunning);
    EXPECT_TRUE(car->canControl);
    EXPECT_EQ(Spawner()->currentVehicleAddresLabel, kTestCar);
    EXPECT_EQ(Flow()->vehicleStuntDetect.get(), Stunts(*car));
    EXPECT_EQ(Flow()->currentCameraSetting.get(), car->GetComponent<Q::VehicleCameraSetting>());
}

TEST_F(LevelManagerTest, TheGarageCarStandsAboveItsSpotWithItsEngineOff) {
    Load("Home");
    Flow()->homeSceneData->VehicleSpawner();
    CarController* car = AwaitCar();
    ASSERT_TRUE(car);
    EXPECT_NEAR(car->transform().position().y, 1.2f, 1e-5f);  // 1.5 m tall: 1.5 / 1.25 above the spot
    EXPECT_FALSE(car->engineRunning);
    EXPECT_FALSE(Flow()->vehicleStuntDetect);  // not wired for the game
    EXPECT_NEAR(static_cast<FakeHome*>(Flow()->homeSceneData.get())->range, 1.8f + 3, 1e-4f);
}

// No parent is passed here: the level's own spawn point takes that part. Unlike in free roam its
// height counts, so the car stands at 2 + kCarHeight.
TEST_F(LevelManagerTest, ALevelPutsTheCarAboveItsSpawnPointParentedToItAndStartsTheLevel) {
    Load("Level");
    // The mode is switched before the request, so that the spawn is made for a level and not for
    // free roam.
    Flow()->gameMode = Q::GAMEMODE::MegaStunt;
    Spawner()->SpawnVehicle(Q::GUITEMPLATE::Game, kTestCar, nullptr);
    CarController* car = AwaitCar();
    ASSERT_TRUE(car);
    engine::Transform& spot = Flow()->gameModeBase->spawnPoint->transform();
    EXPECT_EQ(car->transform().parent(), &spot);
    EXPECT_NEAR(car->transform().position().y, 2 + kCarHeight, 1e-5f);
    EXPECT_NEAR(car->transform().eulerAngles().y, 90, 0.01f);
    EXPECT_TRUE(Flow()->gameModeBase->isInGameMode);
}

// The three requests come with no frame between them, so all are pending together. Each could hold
// a reference to the car's template; a count of 1 afterwards shows that the two overtaken ones
// gave theirs back.
TEST_F(LevelManagerTest, OnlyTheLatestOfOverlappingRequestsSpawnsAndEveryEarlierHandleIsReleased) {
    Load("Home");
    FakeHome* home = static_cast<FakeHome*>(Flow()->homeSceneData.get());
    home->VehicleSpawner();
    home->VehicleSpawner();
    home->VehicleSpawner();
    Steps(3);
    EXPECT_EQ(CarsInScene(), 1);
    EXPECT_EQ(engine::AssetLabels::ReferenceCount(kTestCar), 1);

    home->VehicleSpawner();  // a new garage spawn replaces the car and its template reference
    Steps(3);
    EXPECT_EQ(CarsInScene(), 1);
    EXPECT_EQ(engine::AssetLabels::ReferenceCount(kTestCar), 1);
    Spawner()->ClearSpawnVehicle();
    // Destruction takes effect with the next step, so the cars are counted only after it.
    Steps(1);
    EXPECT_EQ(CarsInScene(), 0);
    EXPECT_EQ(engine::AssetLabels::ReferenceCount(kTestCar), 0);
    Spawner()->ClearSpawnVehicle();  // without a car nothing is released
    EXPECT_EQ(engine::AssetLabels::ReferenceCount(kTestCar), 0);
}

TEST_F(LevelManagerTest, AnUnknownCarFallsBackOnceToTheDefaultCar) {
    // Registered under the default label so that the fallback has something to build;
    // "Missing_Vehicle" stays unregistered.
    engine::Prefabs::Register(std::string(Q::kDefaultVehicle), BuildTestCar);
    Load("Dock");
    engine::LogCapture log;
    Spawner()->SpawnVehicle(Q::GUITEMPLATE::Game, "Missing_Vehicle", nullptr);
    Steps(4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load!!"));
    ASSERT_TRUE(Player());
    EXPECT_EQ(Spawner()->currentVehicleAddresLabel, Q::kDefaultVehicle);
}

// Unlike in the test before, nothing is registered under the default label, so the first load and
// its fallback both fail.
TEST_F(LevelManagerTest, WhenTheDefaultCarFailsTooThePlayerGoesHomeAndTheKeyPrefixStays) {
    Load("Dock");
    // A known label is set beforehand, so that a failed request overwriting it would be noticed at
    // the end.
    Spawner()->currentVehicleAddresLabel = kTestCar;
    Spawner()->SpawnVehicle(Q::GUITEMPLATE::Game, "Missing_Vehicle", nullptr);
    // Enough frames for the failed load, the failed fallback and the scene change that follows
    // them.
    Steps(20);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home");
    EXPECT_EQ(CarsInScene(), 1);  // the garage car of the home arrival

    // In the home scene a failed garage spawn leaves the garage empty and stays.
    Spawner()->ClearSpawnVehicle();
    Spawner()->SpawnVehicle(Q::GUITEMPLATE::Home, "Missing_Vehicle", nullptr);
    Steps(20);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home");
    EXPECT_EQ(Spawner()->currentVehicleAddresLabel, kTestCar);
    EXPECT_EQ(CarsInScene(), 0);
}

// No scene is loaded first and the request names no parent, so there is nowhere to put the car.
// The spawn must end with an error and not with a car at some arbitrary place.
TEST_F(LevelManagerTest, AMissingSpawnPointEndsTheSpawn) {
    engine::LogCapture log;
    Spawner()->SpawnVehicle(Q::GUITEMPLATE::Game, kTestCar, nullptr);
    Steps(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the free-roam scene has no car spawn point"));
    EXPECT_EQ(CarsInScene(), 0);
}

TEST_F(LevelManagerTest, DestroyingWheelCopiesSkipsThoseAlreadyGone) {
    engine::GameObject* a = engine::GameObject::Create("WheelCopyA");
    engine::GameObject* b = engine::GameObject::Create("WheelCopyB");
    Spawner()->AddWheelClones(*a);
    Spawner()->AddWheelClones(*b);
    engine::Destroy(a);
    // Lets the destruction of the first copy happen, so the spawner's list now refers to one dead
    // and one living object.
    Steps(1);
    Spawner()->DestroyWheelClones();
    Steps(1);
    EXPECT_TRUE(Spawner()->wheelsDetached.empty());
    EXPECT_FALSE(engine::GameObject::Find("WheelCopyB"));
}

TEST_F(LevelManagerTest, ASpawnWhoseSceneIsUnloadedMidwaySpawnsNothing) {
    Load("Dock");
    Spawner()->SpawnVehicle(Q::GUITEMPLATE::Game, kTestCar, nullptr);  // the spawner lives in "Dock"
    // Issued before a single frame has passed, so the spawn is still pending when its scene goes.
    // The empty continuation asks for no garage car, so a car found later could only come from the
    // abandoned request.
    Q::GameManager::LoadScene("Home", {}, engine::LoadSceneMode::Single);
    Steps(10);
    EXPECT_EQ(CarsInScene(), 0);
}

}  // namespace
}  // namespace gameplay_test
