#include <gtest/gtest.h>

#include "platform/core/assets.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/vehicle/car_damage.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/ui_pedal.h"
#include "platform/vehicle/vehicle_manager.h"
#include "platform/vehicle/vehicle_settings.h"
#include "platform/vehicle/vehicle_spawner.h"
#include "tests/platform/vehicle/vehicle_test_support.h"

namespace vehicle_test {
namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::vehicle::CarController;
using engine::vehicle::CarDamage;
using engine::vehicle::PedalKind;
using engine::vehicle::UIPedal;
using engine::vehicle::VehicleManager;
using engine::vehicle::VehicleSpawner;
using engine::vehicle::VehicleWheel;

class VehiclePackageTest : public VehicleTest {
protected:
    VehiclePackageTest() {
        engine::Prefabs::Register("TestCar", [](engine::Transform* parent) {
            return engine::vehicle::BuildBoxCar({}, parent);
        });
        engine::Prefabs::Register("NotACar", [](engine::Transform* parent) {
            return engine::GameObject::Create("Crate", parent);
        });
    }

    CarController* SpawnPlayer(engine::Transform* parent = nullptr) {
        return VehicleSpawner::Spawn(engine::Prefab("TestCar"), {5, 0, 10}, Quaternion::Euler(0, 90, 0), parent, true,
                                     true, true);
    }
};

TEST_F(VehiclePackageTest, SpawnsThePlayersCarUnderItsParentReadyToDrive) {
    Ground();
    engine::GameObject* spawn_point = engine::GameObject::Create("SpawnPoint");
    spawn_point->transform().SetPosition({100, 0, 0});
    CarController* car = SpawnPlayer(&spawn_point->transform());
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().parent(), &spawn_point->transform());
    EXPECT_EQ(car->transform().position(), (Vector3{5, 0, 10}));
    EXPECT_EQ(VehicleManager::Get().activePlayerVehicle(), car);
    EXPECT_TRUE(car->canControl);
    EXPECT_TRUE(car->engineRunning);
    Seconds(1);
    EXPECT_EQ(GroundedWheels(*car), 4);
    EXPECT_NEAR(car->transform().position().x, 5, 0.05f);

    // A second player car takes over; the first stops listening.
    CarController* next = SpawnPlayer();
    EXPECT_EQ(VehicleManager::Get().activePlayerVehicle(), next);
    EXPECT_FALSE(car->canControl);
    engine::Destroy(&next->gameObject());
    Steps(1);
    EXPECT_EQ(VehicleManager::Get().activePlayerVehicle(), nullptr);
}

TEST_F(VehiclePackageTest, SpawnOfAPrefabThatIsNoCarFailsClearly) {
    engine::LogCapture log;
    EXPECT_EQ(VehicleSpawner::Spawn(engine::Prefab("NotACar"), {}, {}, nullptr, true, true, true), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no CarController"));
    EXPECT_EQ(VehicleSpawner::Spawn(engine::Prefab("Missing"), {}, {}, nullptr, true, true, true), nullptr);
    Steps(1);
    EXPECT_EQ(engine::GameObject::Find("Crate"), nullptr);
    EXPECT_EQ(VehicleManager::Get().activePlayerVehicle(), nullptr);
}

TEST_F(VehiclePackageTest, PlayerDrivesWithKeysAndAxes) {
    Ground();
    CarController* car = SpawnPlayer();
    engine::Input::InjectKey(engine::KeyCode::W, true);
    engine::Input::InjectAxis("Horizontal", -0.5f);
    Steps(2);
    EXPECT_EQ(car->throttleInput, 1);
    EXPECT_EQ(car->steerInput, -0.5f);
    engine::Input::InjectKey(engine::KeyCode::W, false);
    engine::Input::InjectKey(engine::KeyCode::Space, true);
    engine::Input::InjectAxis("Vertical", -1);
    Steps(2);
    EXPECT_EQ(car->throttleInput, 0);
    EXPECT_EQ(car->brakeInput, 1);
    EXPECT_EQ(car->handbrakeInput, 1);

    // Not controllable: the keys do nothing.
    car->canControl = false;
    Steps(1);
    EXPECT_EQ(car->brakeInput, 0);
}

TEST_F(VehiclePackageTest, MobileControlsReadTheOnScreenPedals) {
    Ground();
    CarController* car = SpawnPlayer();
    engine::vehicle::VehicleSettings::Get().mobileControllerEnabled = true;
    auto* gas = engine::GameObject::Create("Gas")->AddComponent<UIPedal>();
    auto* left = engine::GameObject::Create("Left")->AddComponent<UIPedal>();
    left->kind = PedalKind::SteerLeft;
    engine::Input::InjectKey(engine::KeyCode::S, true);  // keys are ignored now
    gas->OnPointerDown();
    left->pressing = true;
    Steps(2);
    EXPECT_TRUE(gas->pressing);
    EXPECT_EQ(car->throttleInput, 1);
    EXPECT_EQ(car->brakeInput, 0);
    EXPECT_EQ(car->steerInput, -1);
    gas->OnPointerUp();
    engine::Destroy(&left->gameObject());
    Steps(2);
    EXPECT_EQ(car->throttleInput, 0);
    EXPECT_EQ(car->steerInput, 0);
}

// The finger that held a pedal is lifted while the controls are hidden (an intro, a loading screen):
// the release never reaches the pedal, so shown again it must not drive on by itself.
TEST_F(VehiclePackageTest, AHiddenPedalLetsGoAndStaysReleasedWhenShownAgain) {
    Ground();
    CarController* car = SpawnPlayer();
    engine::vehicle::VehicleSettings::Get().mobileControllerEnabled = true;
    engine::GameObject* controls = engine::GameObject::Create("Controls");
    auto* gas = engine::GameObject::Create("Gas", &controls->transform())->AddComponent<UIPedal>();
    gas->OnPointerDown();
    Steps(2);
    ASSERT_EQ(car->throttleInput, 1);
    controls->SetActive(false);
    Steps(2);
    EXPECT_FALSE(gas->pressing);
    EXPECT_EQ(car->throttleInput, 0);
    controls->SetActive(true);
    Steps(2);
    EXPECT_FALSE(gas->pressing);
    EXPECT_EQ(car->throttleInput, 0) << "shown again, the pedal waits for a new touch";
    gas->OnPointerDown();
    Steps(2);
    EXPECT_EQ(car->throttleInput, 1);
}

TEST_F(VehiclePackageTest, ChaseCameraFollowsThePlayerCarAndRaisesItsHook) {
    Ground();
    CarController* car = SpawnPlayer();
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::vehicle::ChaseCamera>();
    EXPECT_EQ(VehicleManager::Get().activePlayerCamera(), camera);
    int hooked = 0;
    auto* listener = engine::GameObject::Create("ZoomListener");
    camera->chaseUpdated.Subscribe(*listener, [&](engine::vehicle::ChaseCamera&, CarController& followed) {
        EXPECT_EQ(&followed, car);
        ++hooked;
    });
    camera->SnapToTarget();
    Steps(30);
    EXPECT_EQ(hooked, 30);
    const Vector3 behind = car->transform().position() - car->transform().forward() * camera->distance;
    EXPECT_NEAR(camera->transform().position().x, behind.x, 0.5f);
    EXPECT_NEAR(camera->transform().position().y, camera->height, 0.5f);
    EXPECT_GT(Vector3::Dot(camera->transform().forward(), car->transform().forward()), 0.8f);

    engine::DestroyImmediate(listener);  // the hook's owner goes first
    Steps(5);
    EXPECT_EQ(hooked, 30);
    engine::Destroy(&car->gameObject());
    Steps(5);  // no car: nothing to follow, no fault
    engine::Destroy(&camera->gameObject());
    Steps(1);
    EXPECT_EQ(VehicleManager::Get().activePlayerCamera(), nullptr);
}

class DamageTest : public VehicleTest {
protected:
    void SetUp() override {
        Ground();
        car_ = Car();
        damage_ = car_->damage();
        Seconds(0.5f);
    }
    VehicleWheel* FrontLeft() const { return car_->Wheel(engine::vehicle::WheelPosition::FrontLeft); }
    CarController* car_ = nullptr;
    CarDamage* damage_ = nullptr;
};

TEST_F(DamageTest, WheelListComesFromTheCar) {
    ASSERT_NE(damage_, nullptr);
    EXPECT_EQ(damage_->wheels.size(), 4u);
    EXPECT_EQ(damage_->carController.get(), car_);
}

TEST_F(DamageTest, DetachWheelDropsALooseCopyAndBreaksTheStabilityControl) {
    VehicleWheel* wheel = FrontLeft();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-0.3f, -0.3f, -0.1f}, {0.3f, -0.3f, -0.1f}, {0, 0.3f, -0.1f}, {0, 0, 0.1f}});
    wheel->wheelModel->gameObject().AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    int created = 0, done = 0;
    damage_->wheelCloneCreated.Subscribe([&](VehicleWheel& w, engine::GameObject& copy) {
        EXPECT_EQ(&w, wheel);
        EXPECT_EQ(copy.transform().parent(), nullptr);
        ++created;
    });
    damage_->DetachWheel(wheel, false, [&] { ++done; });
    EXPECT_EQ(created, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(wheel->gameObject().activeSelf());
    EXPECT_FALSE(wheel->wheelModel->gameObject().activeSelf());
    EXPECT_TRUE(car_->stabilityControlBroken);
    ASSERT_EQ(damage_->wheelClones().size(), 1u);
    engine::GameObject* copy = damage_->wheelClones().front();
    EXPECT_TRUE(copy->activeSelf());
    ASSERT_NE(copy->GetComponent<engine::Rigidbody>(), nullptr);
    engine::Transform* holder = copy->transform().Find("Mesh Collider");
    ASSERT_NE(holder, nullptr);
    auto* collider = holder->GetComponent<engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->convex());
    EXPECT_EQ(collider->sharedMesh(), mesh);

    Seconds(1);
    EXPECT_LE(GroundedWheels(*car_), 3);
    EXPECT_FALSE(wheel->isGrounded);
    // Already off: nothing more happens.
    damage_->DetachWheel(wheel, false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(damage_->wheelClones().size(), 1u);
}

TEST_F(DamageTest, WheelRestoredAsLostKeepsItsCopyHidden) {
    damage_->DetachWheel(FrontLeft(), true);
    ASSERT_EQ(damage_->wheelClones().size(), 1u);
    EXPECT_FALSE(damage_->wheelClones().front()->activeSelf());
    // No model mesh: the copy rolls as a ball of the tyre's size.
    EXPECT_NE(damage_->wheelClones().front()->GetComponentInChildren<engine::SphereCollider>(true), nullptr);
}

TEST_F(DamageTest, CompletionWhoseOwnerIsGoneDoesNothing) {
    auto* owner = engine::GameObject::Create("Owner");
    int done = 0;
    // The owner is destroyed while the wheel comes off, before the completion.
    damage_->wheelCloneCreated.Subscribe([&](VehicleWheel&, engine::GameObject&) { engine::DestroyImmediate(owner); });
    damage_->DetachWheel(FrontLeft(), false, *owner, [&] { ++done; });
    EXPECT_EQ(done, 0);

    // A live owner hears it.
    auto* keeper = engine::GameObject::Create("Keeper");
    damage_->wheelCloneCreated.Clear();
    damage_->DetachWheel(car_->Wheel(engine::vehicle::WheelPosition::RearLeft), false, *keeper, [&] { ++done; });
    EXPECT_EQ(done, 1);

    // The damage component itself gone in the middle: no completion either.
    damage_->wheelCloneCreated.Subscribe([&](VehicleWheel&, engine::GameObject&) { engine::DestroyImmediate(damage_); });
    damage_->DetachWheel(car_->Wheel(engine::vehicle::WheelPosition::RearRight), false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    Steps(5);
}

TEST_F(DamageTest, RepairPutsEveryWheelBack) {
    damage_->DetachWheel(FrontLeft(), false);
    damage_->DetachWheel(car_->Wheel(engine::vehicle::WheelPosition::RearRight), true);
    car_->Wheel(engine::vehicle::WheelPosition::FrontRight)->Deflate();
    std::vector<engine::GameObject*> copies = damage_->wheelClones();
    ASSERT_EQ(copies.size(), 2u);
    std::vector<engine::Ref<engine::GameObject>> alive(copies.begin(), copies.end());
    std::vector<VehicleWheel*> repaired;
    damage_->wheelRepaired.Subscribe([&](VehicleWheel& w) { repaired.push_back(&w); });

    damage_->RepairWHeel();
    EXPECT_EQ(repaired.size(), 4u);
    EXPECT_FALSE(car_->stabilityControlBroken);
    for (const auto& wheel : car_->wheels()) {
        EXPECT_TRUE(wheel->gameObject().activeSelf());
        EXPECT_FALSE(wheel->deflated());
    }
    Steps(1);
    for (auto& copy : alive) EXPECT_FALSE(copy);
    EXPECT_TRUE(damage_->wheelClones().empty());
    Seconds(1);
    EXPECT_EQ(GroundedWheels(*car_), 4);
}

}  // namespace
}  // namespace vehicle_test
