// The objects of the free-roam world: the challenge zones (slow motion, texts, the choice panel and
// its close), the climb checkpoints, the money pickups and the climb prize's finale.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "foundation/vehicles/vehicle_keys.h"
#include "gameplay/flow/check_point.h"
#include "gameplay/flow/climb_effect.h"
#include "gameplay/flow/level_trigger.h"
#include "gameplay/flow/money.h"
#include "gameplay/types/physics_layer_names.h"
#include "platform/core/prefs.h"
#include "platform/core/time.h"
#include "platform/render/text_mesh.h"
#include "tests/gameplay/support/counting_damage.h"
#include "tests/gameplay/support/gameplay_world.h"
#include "tests/gameplay/support/recording_ads.h"

namespace gameplay_test {
namespace {

using Q::GAMEMODE;

// The slot that the fixture names as the vehicles' layer and that the cars are put on; both uses
// must agree, or the zones would take the car for a foreign body.
constexpr int kVehicleLayer = 9;

// Sets up a free-roam world with a road, a fake UI and trigger boxes along the z axis, into which
// a car is driven or placed. What the zones, checkpoints and pickups tell the UI is recorded as
// text, and the tests count those entries. Delays are measured in unscaled time, because the zones
// themselves slow the game down.
class LevelObjectsTest : public GameplayTest {
protected:
    LevelObjectsTest() {
        // Bound before a zone or a car exists, so that a lookup by name already finds the layer
        // the cars are put on.
        engine::PhysicsLayers::Get().SetName(kVehicleLayer, std::string(Q::LayerNames::Vehicle));
        ui = FakeUi::Create();
        Flow();
        freeRoam = FreeRoam();
        Road();
    }
    // The player's car on the vehicles' layer, driving ahead at full throttle.
    CarController* DrivingCar(float seconds, Vector3 at = {}) {
        CarController* car = PlayerCar(at);
        // Recursively, so that the layer also holds for child objects, whichever of them carries
        // the colliders.
        car->gameObject().SetLayerRecursively(kVehicleLayer);
        // Only hands over the input script; no time passes here. The caller has to step the world
        // afterwards, as with `DrivingCar(3)` followed by `Seconds(3)`.
        Drive(*car, InputScript().Then(seconds, Gas()));
        return car;
    }
    // The depth runs along the driving direction, so a small one makes a zone that a fast car
    // leaves almost at once.
    static Q::LevelTrigger* Zone(GAMEMODE mode, float z, float depth = 6) {
        engine::BoxCollider* box = Trigger("Zone", {0, 1, z}, {20, 4, depth});
        auto* zone = box->gameObject().AddComponent<Q::LevelTrigger>();
        zone->gameMode = mode;
        return zone;
    }
    // Game seconds, at whatever time scale is set.
    void GameSeconds(float s) {
        while (s > 0) {
            const float dt = kStep * engine::Time::timeScale();
            Steps(1);
            s -= dt;
        }
    }

    FakeUi* ui = nullptr;
    Q::GameSceneData* freeRoam = nullptr;
};

TEST_F(LevelObjectsTest, DrivingIntoAZoneSlowsTimeOffersTheChallengeAndDrivingOutReleasesIt) {
    // Three records make the stored index 2 a valid level. The text counts from one, so index 2 is
    // shown as "LEVEL 3".
    engine::GameObject::Create("VehicleData")->AddComponent<Q::DataManager>()->jumpChallengeDatas.resize(3);
    Q::GameDatas::SetCurrentLevelJump(2);
    Q::LevelTrigger* zone = Zone(GAMEMODE::JumpChalenge, 12);
    DrivingCar(20);
    float slowAt = -1;
    while (engine::Time::timeScale() == 1 && engine::Time::unscaledTime() < 5) Steps(1);
    // Taken in unscaled time, as the game clock runs slow from this moment on.
    slowAt = engine::Time::unscaledTime();
    // The loop above also ends after five seconds without slow motion; this tells the two endings
    // apart.
    ASSERT_LT(slowAt, 5);
    EXPECT_EQ(engine::Time::timeScale(), Q::LevelTrigger::kSlowMotion);
    EXPECT_EQ(ui->enteringText, "JUMP CHALLENGE - LEVEL 3");
    EXPECT_EQ(freeRoam->currentLevelTrigger.get(), zone);
    // The text and the slow motion come at once, the choice panel only after kShowDelay, so at
    // this point it must still be missing.
    EXPECT_EQ(ui->Count("Chose true"), 0);
    // Half a second of real time later, still inside: the choice panel.
    while (zone->isInTriggerZone && ui->Count("Chose true") == 0) Steps(1);
    EXPECT_EQ(ui->Count("Chose true"), 1);
    // The tolerance allows for the panel appearing on a frame boundary and not exactly at the
    // delay.
    EXPECT_NEAR(engine::Time::unscaledTime() - slowAt, Q::LevelTrigger::kShowDelay, 0.05f);
    // Out of the zone: full speed at once, the panel 2 s later, then the zone is free again.
    while (zone->isInTriggerZone) Steps(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    const float leftAt = engine::Time::unscaledTime();
    while (ui->Count("Chose false") == 0 && engine::Time::unscaledTime() < leftAt + 5) Steps(1);
    EXPECT_NEAR(engine::Time::unscaledTime() - leftAt, Q::LevelTrigger::kCloseDelay, 0.05f);
    // Only when the panel has closed does the zone give up its claim, so that another zone can
    // become the current one.
    EXPECT_FALSE(zone->isShowingUIEnter);
    EXPECT_FALSE(freeRoam->currentLevelTrigger);
}

// A zone's mode and the exact text it must leave in the UI when the car drives in.
struct EnteringCase {
    GAMEMODE mode;
    const char* text;
};

class EnteringTextTest : public LevelObjectsTest, public testing::WithParamInterface<EnteringCase> {};

// The four stored levels all differ, so a zone reading another challenge's level would show the
// wrong number: index 0 gives "LEVEL 1" for the jump and index 3 gives "LEVEL 4" for the highway.
TEST_P(EnteringTextTest, EachZoneShowsTheLevelOfItsOwnChallenge) {
    auto* catalogue = engine::GameObject::Create("VehicleData")->AddComponent<Q::DataManager>();
    // Five records for each challenge keep all four stored indices in range.
    for (auto* records : {&catalogue->jumpChallengeDatas, &catalogue->megaRampChallengeDatas,
                          &catalogue->huntingModeChallengeDatas, &catalogue->highwayModeChallengeDatas})
        records->resize(5);
    Q::GameDatas::SetCurrentLevelJump(0);
    Q::GameDatas::SetCurrentLevelMegaRamp(1);
    Q::GameDatas::SetCurrentLevelHunting(2);
    // This is the level the highway zone shows, despite the different name.
    Q::GameDatas::SetCurrentLevelMountian(3);
    // A marker, so that the empty text expected of the climb zone proves that the zone wrote it
    // and did not just leave the field alone.
    ui->enteringText = "before";
    Zone(GetParam().mode, 12);
    DrivingCar(3);
    Seconds(3);
    EXPECT_EQ(ui->enteringText, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Modes, EnteringTextTest,
                         testing::Values(EnteringCase{GAMEMODE::JumpChalenge, "JUMP CHALLENGE - LEVEL 1"},
                                         EnteringCase{GAMEMODE::MegaStunt, "MEGARAMP CHALLENGE - LEVEL 2"},
                                         EnteringCase{GAMEMODE::Hunting, "HUNTING CHALLENGE - LEVEL 3"},
                                         EnteringCase{GAMEMODE::Highway, "HIGHWAY CHALLENGE - LEVEL 4"},
                                         EnteringCase{GAMEMODE::Climb, ""}));

// Three cases change the game's state and leave the car as it is; the last leaves the state alone
// and takes the car off its layer. In each the car drives through an otherwise working zone, which
// must neither slow time nor become the current one.
TEST_F(LevelObjectsTest, AZoneIgnoresTheCarAfterAHuntOutsideFreeRoamAndOtherBodies) {
    struct Case {
        const char* what;
        std::function<void()> set;
        // False takes the car off the vehicles' layer after it was built, making it just another
        // body to the zone.
        bool car;
    };
    const Case cases[] = {
        {"hunt won", [this] { freeRoam->isWinHuntingMode = true; }, true},
        {"hunt lost", [this] { freeRoam->isLoseHutingMode = true; }, true},
        {"in a challenge", [] { Flow()->gameMode = GAMEMODE::MegaStunt; }, true},
        {"not the car's layer", [] {}, false},
    };
    for (const Case& c : cases) {
        c.set();
        Q::LevelTrigger* zone = Zone(GAMEMODE::Highway, 12);
        CarController* car = DrivingCar(3);
        // Done before the first step, so the zone never meets the car on the vehicles' layer.
        if (!c.car) car->gameObject().SetLayerRecursively(0);
        Seconds(3);
        EXPECT_FALSE(zone->hasslowMo) << c.what;
        EXPECT_EQ(engine::Time::timeScale(), 1) << c.what;
        EXPECT_FALSE(freeRoam->currentLevelTrigger) << c.what;
        // Car and zone go and the flags are put back before the next case, which builds both again
        // at the same places. The step at the end of the loop lets the destruction happen, so that
        // the old zone cannot answer for the new one.
        engine::Destroy(&car->gameObject());
        engine::Destroy(&zone->gameObject());
        freeRoam->isWinHuntingMode = freeRoam->isLoseHutingMode = false;
        Flow()->gameMode = GAMEMODE::FreeRoam;
        Steps(1);
    }
}

TEST_F(LevelObjectsTest, AnotherBodyInTheZoneKeepsTheOfferAndItsLeavingRestoresFullSpeed) {
    // Centred on the car's own place, so the car is inside from the start and nothing has to be
    // driven.
    Q::LevelTrigger* zone = Zone(GAMEMODE::MegaStunt, 0);
    CarController* car = PlayerCar({0, 0.5f, 0});
    car->gameObject().SetLayerRecursively(kVehicleLayer);
    Steps(2);
    ASSERT_TRUE(zone->hasslowMo);
    // A box thrown through the zone: entering changes nothing, leaving gives full speed back.
    engine::BoxCollider* box = Slab("Box", {0, 2.6f, -8}, {0.5f, 0.5f, 0.5f}, 0);
    box->gameObject().AddComponent<engine::Rigidbody>()->SetVelocity({0, 0, 40});
    // Without gravity the box keeps its height and flies straight through the zone.
    box->attachedRigidbody()->SetUseGravity(false);
    Seconds(1.5f);
    EXPECT_EQ(ui->Count("Chose true"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The slow motion ends with the box's leaving although the car is still inside. The car's
    // presence is tracked on its own, which is why the next flag stays set.
    EXPECT_FALSE(zone->hasslowMo);
    EXPECT_TRUE(zone->isInTriggerZone);
}

TEST_F(LevelObjectsTest, ACarDrivenThroughBeforeTheOfferLeavesTheZoneFreeForInvitations) {
    // A thin zone, crossed fast: in well under half a second of real time, slowed as time is inside.
    Q::LevelTrigger* zone = Zone(GAMEMODE::Hunting, 20, 0.5f);
    CarController* car = DrivingCar(10, {0, 0.5f, 0});
    // Set directly, as full throttle alone would not reach this speed over so short a distance.
    car->rigidbody()->SetVelocity({0, 0, 70});
    Seconds(2);
    EXPECT_EQ(ui->Count("Chose true"), 0);
    // Leaving before the panel was shown must still undo the entry, or the zone would stay claimed
    // by a car that has gone.
    EXPECT_FALSE(zone->isShowingUIEnter);
    EXPECT_FALSE(freeRoam->currentLevelTrigger);
}

TEST_F(LevelObjectsTest, ForcingTheZoneClosedIgnoresTheCarUntilItHasLeft) {
    Q::LevelTrigger* zone = Zone(GAMEMODE::JumpChalenge, 0);
    CarController* car = PlayerCar({0, 0.5f, 0});
    car->gameObject().SetLayerRecursively(kVehicleLayer);
    // Longer than the show delay of half a second, so the panel is open before it is forced shut.
    Seconds(1);
    ASSERT_EQ(ui->Count("Chose true"), 1);
    zone->ForceClose();
    EXPECT_TRUE(zone->closeByForce);
    EXPECT_FALSE(zone->isShowingUIEnter);
    EXPECT_FALSE(freeRoam->currentLevelTrigger);
    // Checked with no step in between: a forced close does not wait for kCloseDelay as driving out
    // does.
    EXPECT_EQ(ui->Count("Chose false"), 1);
    // Longer than the show delay, so a second offer would have had time to appear.
    Seconds(3);
    EXPECT_EQ(ui->Count("Chose true"), 1);  // no second offer while the car sits there
}

TEST_F(LevelObjectsTest, EnteringTheZonesChallengeRestoresTimeAndSwitchesTheMode) {
    Q::LevelTrigger* zone = Zone(GAMEMODE::MegaStunt, 0);
    // Set to the opposite of what is expected later, so that the challenge's clearing of it can be
    // seen.
    Flow()->isGuiding = true;
    // Stands in for a car having driven in; the zone has to restore full speed itself before the
    // challenge begins.
    engine::Time::SetTimeScale(Q::LevelTrigger::kSlowMotion);
    zone->EnterChalenge(false);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Flow()->gameMode, GAMEMODE::MegaStunt);
    EXPECT_FALSE(Flow()->isGuiding);
    EXPECT_EQ(ui->Count("ShowInitGameGUI false"), 1);
}

TEST_F(LevelObjectsTest, TheZoneFollowsTheChallengesSwitch) {
    Q::LevelTrigger* zone = Zone(GAMEMODE::Hunting, 0);
    // A child is watched and not the zone's own object, as it is the zone's content that the
    // switch hides and shows.
    engine::GameObject* mark = engine::GameObject::Create("Mark", &zone->transform());
    // Gives the zone a frame to start up before the event is raised.
    Steps(1);
    Flow()->onEnableChallenge(false);
    EXPECT_FALSE(mark->activeSelf());
    Flow()->onEnableChallenge(true);
    EXPECT_TRUE(mark->activeSelf());
    engine::Destroy(&zone->gameObject());
    Steps(1);
    // The zone's subscription has to end with it, or this call would reach a destroyed object.
    Flow()->onEnableChallenge(false);  // a zone gone with its scene hears nothing
}

// Levels 0 and 1 get the full 300 s. From level 2 on the expected times follow 300 - 15 * level:
// 270 for level 2, 150 for level 10 and 15 for level 19. Level 20 would come to 0, so from there
// the floor of 15 s holds.
TEST_F(LevelObjectsTest, TheClimbTimeShrinksWithTheLevelButNeverBelowFifteenSeconds) {
    const std::pair<int, float> cases[] = {{0, 300}, {1, 300}, {2, 270}, {10, 150}, {19, 15}, {30, 15}, {500, 15}};
    for (auto [level, time] : cases) EXPECT_EQ(Q::CheckPoint::TimeForLevel(level), time) << level;
}

// A climb track of three checkpoints across the road, the car driving through them.
class ClimbTrackTest : public LevelObjectsTest {
protected:
    ClimbTrackTest() {
        // A climb track is not road: on road the car would count as fallen off.
        engine::GameObject::Find("Road")->SetLayer(0);
        // The tree is checkpoints, then one group per track, then the points in driving order. A
        // point finds its successor and its index within the group, so the order of creation in
        // the loop below matters.
        engine::GameObject* checkpoints = engine::GameObject::Create("CheckPoints");
        freeRoam->checkpoints = checkpoints;
        engine::GameObject* group = engine::GameObject::Create("Climb1", &checkpoints->transform());
        climb = engine::GameObject::Create("ClimbIntro");
        // Hidden at first, so that the first checkpoint showing it can be told apart from it
        // having been visible all along.
        climb->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            // Places the three points at z = 15, 30 and 45, far enough apart to be passed one
            // after another.
            engine::BoxCollider* box = Trigger("CheckPoint", {0, 1, 15.0f + 15.0f * static_cast<float>(i)}, {20, 4, 1});
            box->transform().SetParent(&group->transform(), true);
            auto* point = box->gameObject().AddComponent<Q::CheckPoint>();
            point->isClimb1 = true;
            point->climb = climb;
            point->spawnPoint = engine::GameObject::Create("Spawn", &box->transform());
            // Only the first point carries the time display, so the code has to cope with the
            // others having none.
            if (i == 0) point->text3DTime = engine::GameObject::Create("Time", &box->transform())->AddComponent<engine::TextMesh>();
            points.push_back(point);
            // Only the first point is active at the start; each passed point is meant to switch on
            // the next, so the track cannot be entered halfway.
            box->gameObject().SetActive(i == 0);
        }
    }
    engine::GameObject* climb = nullptr;
    std::vector<Q::CheckPoint*> points;
};

TEST_F(ClimbTrackTest, TheFirstCheckpointStartsTheClimbWithItsIntroAndEachOneBringsUpTheNext) {
    Q::GameDatas::SetCurrentLevelClimb1(2);
    CarController* car = DrivingCar(4);
    // One frame for the waiting checkpoint to write the time. Level 2 gives 270 s, hence "4:30",
    // before the car has reached it.
    Steps(1);
    EXPECT_EQ(points[0]->text3DTime->text(), "4:30");
    while (Flow()->gameMode != GAMEMODE::Climb && engine::Time::unscaledTime() < 5) Steps(1);
    ASSERT_EQ(Flow()->gameMode, GAMEMODE::Climb);
    EXPECT_TRUE(Flow()->isClimb1);
    EXPECT_EQ(Flow()->currentTimeClimb, 270);
    // Remembered on the checkpoint, so that a later pass skips the intro, as the next test relies
    // on.
    EXPECT_TRUE(points[0]->hasIntro);
    EXPECT_EQ(freeRoam->firstCheckPointPos.get(), &points[0]->gameObject());
    // The car is held still while the intro plays, so that it cannot roll off the track
    // unattended.
    EXPECT_EQ(car->rigidbody()->constraints(), engine::RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(ui->Count("SkipButton true"), 1);
    EXPECT_EQ(ui->Count("ShowInitGameGUI false"), 1);
    EXPECT_TRUE(climb->activeSelf());
    // A passed checkpoint hides itself and shows its successor in the same go; the respawn point
    // moves to the one just passed.
    EXPECT_FALSE(points[0]->gameObject().activeSelf());
    EXPECT_TRUE(points[1]->gameObject().activeSelf());
    EXPECT_EQ(freeRoam->currentCheckPointSpawnPoint, points[0]->spawnPoint);
    EXPECT_EQ(freeRoam->currentCheckPointIndex, 0);
}

TEST_F(ClimbTrackTest, LaterCheckpointsMoveTheRespawnAndTheLastOneBringsUpNothing) {
    DrivingCar(8);
    Steps(1);
    points[0]->hasIntro = true;  // the intro was seen: the clock starts again at once
    Flow()->isClimb1 = false;    // the other track was climbed last
    Seconds(8);
    EXPECT_TRUE(Flow()->isClimb1) << "the prize counts this track";
    // Three checkpoints are passed but only the first starts the clock.
    EXPECT_EQ(ui->Count("StartTimeClimb"), 1);
    // Indices count from zero, so 2 is the third and last point. It has no successor, and asking
    // for one must do no harm.
    EXPECT_EQ(freeRoam->currentCheckPointIndex, 2);
    EXPECT_EQ(freeRoam->currentCheckPointSpawnPoint, points[2]->spawnPoint);
    EXPECT_EQ(ui->Count("CheckPointText"), 3);
    for (Q::CheckPoint* point : points) EXPECT_FALSE(point->gameObject().activeSelf());
    // Works through the `checkpoints` root set in the constructor and goes back to the starting
    // state, with only the first point active.
    freeRoam->ResetCheckPoints();
    EXPECT_TRUE(points[0]->gameObject().activeSelf());
    EXPECT_FALSE(points[1]->gameObject().activeSelf());
}

class MoneyTest : public LevelObjectsTest {
protected:
    // A pickup is switched off through its collider and its visuals, so both are wired here;
    // without them nothing could be hidden or brought back.
    Q::Money* Pickup() {
        engine::BoxCollider* box = Trigger("Money", {0, 1, 0}, {4, 2, 1});
        auto* money = box->gameObject().AddComponent<Q::Money>();
        money->boxCollider = box;
        money->allParticles = engine::GameObject::Create("Visuals", &box->transform());
        return money;
    }
};

// The second call comes before a frame has passed, as when two of the car's colliders hit at once,
// and must not pay: 100 + 10 = 110. Once the pickup is back it pays again, giving 120.
TEST_F(MoneyTest, APickupPaysTenOnceAndComesBackEightSecondsLater) {
    Q::Money* money = Pickup();
    Flow()->SetMoney(100);
    money->MoneyCollision();
    money->MoneyCollision();
    EXPECT_EQ(Flow()->Money(), 110);
    EXPECT_FALSE(money->allParticles->activeSelf());
    // 7.9 s and then another 0.2 s put the two checks on either side of the eight-second return.
    Seconds(7.9f);
    EXPECT_FALSE(money->boxCollider->enabled());
    Seconds(0.2f);
    EXPECT_TRUE(money->boxCollider->enabled());
    EXPECT_TRUE(money->allParticles->activeSelf());
    money->MoneyCollision();
    EXPECT_EQ(Flow()->Money(), 120);
}

TEST_F(MoneyTest, TheCarDrivingThroughPaysThroughThePickup) {
    Q::Money* money = Pickup();
    // Moved ahead of the car, so that the payment comes from a real trigger contact and not from a
    // direct call.
    money->transform().SetPosition({0, 1, 10});
    Flow()->SetMoney(0);
    DrivingCar(3);
    Seconds(3);
    // From a balance of 0, exactly one amount also shows that the contact paid only once.
    EXPECT_EQ(Flow()->Money(), Q::Money::kAmount);
}

// With a maximum of 2 the second pickup is the last one. The wait of ten seconds outlasts the
// usual return after eight, which does not happen in the tutorial.
TEST_F(MoneyTest, InTheTutorialEachPickupCountsOnceUpToTheLastAndStaysUsed) {
    Flow()->gameMode = GAMEMODE::Tutorial;
    ui->maxMoneyTutorial = 2;
    Q::Money* first = Pickup();
    Q::Money* last = Pickup();
    first->MoneyCollision();
    last->MoneyCollision();
    EXPECT_EQ(ui->moneyTutorial, 2);
    Seconds(10);
    EXPECT_FALSE(first->boxCollider->enabled());
}

TEST_F(LevelObjectsTest, TheClimbPrizeGivesTheGiftCarOnceThenCallsTheFinaleCamera) {
    CarController* car = PlayerCar();
    auto* damage = car->gameObject().AddComponent<CountingDamage>();
    auto* prize = engine::GameObject::Create("Prize")->AddComponent<Q::ClimbEffect>();
    prize->vcam = engine::GameObject::Create("FinaleCamera");
    // Off at first, as its being switched on is the sign that the finale has begun.
    prize->vcam->SetActive(false);
    Flow()->vehicleGift = "Falcon_Rally_Vehicle";
    prize->ShowEffect();
    EXPECT_EQ(engine::Prefs::GetString(Q::VehicleKeys::Unlock("Falcon_Rally_Vehicle")), "true");
    EXPECT_EQ(Q::GameDatas::CurrentVehicle(), "Falcon_Rally_Vehicle");
    // Emptied when the car is handed over, so that a second arrival at the prize finds nothing
    // left to give.
    EXPECT_TRUE(Flow()->vehicleGift.empty());
    EXPECT_EQ(damage->saves, 1) << "the car driven up keeps its damage";
    // The checks at 1.4 s and 1.6 s enclose the moment the finale camera takes over.
    Seconds(1.4f);
    EXPECT_FALSE(prize->vcam->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(prize->vcam->activeSelf());
    // 4 s later the way home, with its interstitial.
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<RecordingAds>();
    Seconds(3.9f);
    EXPECT_TRUE(ads->interstitials.empty());
    Seconds(0.2f);
    EXPECT_EQ(ads->interstitials, std::vector<std::string>{"ad_interstitial_vehicleclimbgift"});
}

TEST_F(LevelObjectsTest, AClimbPrizeWithoutAGiftCarUnlocksNothing) {
    auto* prize = engine::GameObject::Create("Prize")->AddComponent<Q::ClimbEffect>();
    const std::string before = Q::GameDatas::CurrentVehicle();
    prize->ShowEffect();
    EXPECT_EQ(Q::GameDatas::CurrentVehicle(), before);
    // Destroyed while the delayed calls are still pending; six seconds then reach past both the
    // camera change and the way home.
    engine::Destroy(&prize->gameObject());
    Seconds(6);  // the finale's calls outlive the prize without touching it
}

}  // namespace
}  // namespace gameplay_test
