// The hunting targets on the real physics: the car's hit counts once (points, list, minimap, break
// into parts, destroyed 3.5 s later), a loose part touching a broken target changes nothing, a cactus
// takes points only when there are some, and every target goes when the hunt ends.
#include <gtest/gtest.h>

#include "gameplay/flow/huting_object_mode.h"
#include "gameplay/types/physics_layer_names.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "tests/gameplay/support/fake_free_roam.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

// The numbers matter less than their agreement: the constructor names these two layers, and the
// tests put the car and the loose panel on them.
constexpr int kVehicleLayer = 9, kCarPartLayer = 10;

// Sets up real physics with a fake controller: targets and the car collide on the road, while the
// UI and the controller just record what they are asked to do.
class HuntingTargetsTest : public GameplayTest {
protected:
    HuntingTargetsTest() {
        engine::PhysicsLayers::Get().SetName(kVehicleLayer, std::string(Q::LayerNames::Vehicle));
        engine::PhysicsLayers::Get().SetName(kCarPartLayer, std::string(Q::LayerNames::DetachPart));
        ui = FakeUi::Create();
        Road();
        // The flow hands this fake to the targets as the scene's controller, so their requests to
        // leave the hunt's lists end up in its asked list.
        freeRoam = engine::GameObject::Create("FreeRoam")->AddComponent<FakeFreeRoam>();
        Flow()->gameSceneData = freeRoam;
    }

    // A target standing on the road at z, with two parts or none.
    static Q::HutingObjectMode* Target(float z, bool pinata, bool withParts = true) {
        engine::GameObject* object = engine::GameObject::Create(pinata ? "Pinata" : "Cactus");
        object->transform().SetPosition({0, 1, z});
        // Collider, body, kind and parts are all added within this scope, so the target is
        // complete by the time the scope closes at the return.
        engine::ConstructionScope scope;
        object->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
        object->AddComponent<engine::Rigidbody>()->SetMass(10);
        auto* target = object->AddComponent<Q::HutingObjectMode>();
        target->isPinatas = pinata;
        // Two boxes 1 m high, centred half a metre below and above the middle, fill the 2 m box of
        // the whole target.
        for (float y : {-0.5f, 0.5f}) {
            if (!withParts) break;
            engine::GameObject* part = engine::GameObject::Create("Part", &object->transform());
            part->transform().SetLocalPosition({0, y, 0});
            part->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
            target->parts.emplace_back(part);
        }
        return target;
    }

    // The car drives into whatever stands ahead of it on the road.
    CarController* Car() {
        CarController* car = PlayerCar({0, 0.5f, 0});
        car->gameObject().SetLayer(kVehicleLayer);
        // Ten seconds of full gas, as long as RunUntilHit is prepared to wait.
        Drive(*car, InputScript().Then(10, Gas()));
        return car;
    }

    // Steps until the target is hit; false after 10 s.
    bool RunUntilHit(const Q::HutingObjectMode& target) {
        // The Ref guards against reading a target that has already been destroyed; one that is
        // gone counts as hit.
        engine::Ref<const Q::HutingObjectMode> watched(&target);
        // 500 steps make up the 10 s, at 0.02 s a step.
        for (int step = 0; step < 500; ++step) {
            if (!watched || watched->isHit) return true;
            Steps(1);
        }
        return false;
    }

    FakeUi* ui;
    FakeFreeRoam* freeRoam;
};

TEST_F(HuntingTargetsTest, APinataHitByTheCarCountsOnceBreaksIntoItsPartsAndGoesThreeAndAHalfSecondsLater) {
    Flow()->currentLevelRequire.point = 1000;
    engine::Ref<Q::HutingObjectMode> pinata = Target(15, true);
    Car();
    ASSERT_TRUE(RunUntilHit(*pinata));
    // The car may keep touching the target or its parts after the first contact, yet the points
    // must be given a single time.
    EXPECT_EQ(ui->Count("HuntingPoints 100"), 1);
    EXPECT_EQ(ui->Count("PlayFlashEffect"), 1);
    EXPECT_EQ(freeRoam->asked, (std::vector<std::string>{"RemovePinatas"}));
    EXPECT_FALSE(pinata->GetComponent<engine::Rigidbody>()) << "its own body goes";
    // The parts have no body until the break. Each then gets a mass of 5, and the two together
    // weigh the 10 of the body that went.
    for (const auto& part : pinata->parts) {
        auto* body = part->GetComponent<engine::Rigidbody>();
        ASSERT_TRUE(body);
        EXPECT_EQ(body->mass(), 5);
        EXPECT_EQ(body->interpolation(), engine::RigidbodyInterpolation::Interpolate);
    }
    Seconds(2);
    EXPECT_TRUE(pinata);
    // 2 + 1.6 = 3.6 s after the hit, just past the 3.5 s delay; at 2 s the pinata still had to be
    // there.
    Seconds(1.6f);
    EXPECT_FALSE(pinata) << "destroyed 3.5 s after the hit";
}

TEST_F(HuntingTargetsTest, ALoosePartOfTheCarTouchingAHitTargetChangesNothing) {
    Flow()->currentLevelRequire.point = 1000;
    // Built without parts, so it does not break up and its own body stays after the hit.
    engine::Ref<Q::HutingObjectMode> pinata = Target(15, true, false);
    Car();
    ASSERT_TRUE(RunUntilHit(*pinata));
    ASSERT_TRUE(pinata->GetComponent<engine::Rigidbody>()) << "a target without parts keeps its body";
    // The knocked pinata flies off, so its contact with the loose panel is reported directly.
    engine::GameObject* loose = engine::GameObject::Create("LoosePanel");
    loose->SetLayer(kCarPartLayer);
    // A collision made by hand with nothing but the collider filled in. It leads to the object on
    // the car part layer, which is what sets this touch apart from the car's own.
    engine::Collision touch;
    touch.collider = loose->AddComponent<engine::BoxCollider>();
    pinata->OnCollisionEnter(touch);
    Seconds(1.5f);
    EXPECT_EQ(ui->Count("HuntingPoints 100"), 1);
    EXPECT_EQ(freeRoam->asked, (std::vector<std::string>{"RemovePinatas"}));
}

TEST_F(HuntingTargetsTest, ACactusTakesPointsOnlyWhenThereAreSome) {
    for (int points : {0, 300}) {
        // Both rounds share one UI and one controller, so their records are emptied to keep the
        // counts of the second round separate.
        ui->calls.clear();
        freeRoam->asked.clear();
        Flow()->huntingModePoint = points;
        engine::Ref<Q::HutingObjectMode> cactus = Target(15, false);
        engine::Ref<CarController> car = Car();
        ASSERT_TRUE(RunUntilHit(*cactus));
        // With 0 points nothing is taken, with 300 a hundred is. The pink flash and the removal
        // from the list come in both rounds.
        EXPECT_EQ(ui->Count("HuntingPoints -100"), points > 0 ? 1 : 0) << points;
        EXPECT_EQ(ui->Count("PlayPinkFlashEffect"), 1);
        EXPECT_EQ(freeRoam->asked, (std::vector<std::string>{"RemoveCactus"}));
        engine::Destroy(car.get());
        // Gives the hit cactus its 3.5 s to disappear, so the second round starts with neither the
        // old car nor the old target on the road.
        Seconds(4);
    }
}

TEST_F(HuntingTargetsTest, TheEndOfTheHuntRemovesEveryLiveTargetAndATargetGoneFirstIsLeftOut) {
    engine::Ref<Q::HutingObjectMode> first = Target(15, true), second = Target(25, false);
    engine::Ref<Q::HutingObjectMode> gone = Target(35, true);
    // Destroyed and stepped before the event is raised, so this target has to unsubscribe on its
    // own. Had it stayed subscribed, the event would call into an object that is gone.
    engine::Destroy(&gone->gameObject());
    Steps(1);
    // Raised directly, without playing a hunt to its end; the live targets go because they listen
    // to this event.
    Flow()->onDestroyHutingObject();
    Steps(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    // Zero covers all three: the two removed by the event and the one that left before it.
    EXPECT_EQ(Flow()->onDestroyHutingObject.count(), 0u) << "every target left the event";
}

}  // namespace
}  // namespace gameplay_test
