// The free-roam controller: the zones' places, the invitation cycle on its timer, the hunting targets
// and timer, the minimap marker, the climb progress and the respawns behind the loading background.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/level_trigger.h"
#include "platform/core/time.h"
#include "platform/world/nav_mesh_area.h"
#include "platform/world/spline.h"
#include "tests/gameplay/support/gameplay_world.h"
#include "tests/gameplay/support/recording_ads.h"

namespace gameplay_test {
namespace {

using Q::GAMEMODE;

// Common ground for the free-roam tests. The constructor creates the fake UI, the flow, the
// vehicle catalogue and the controller but steps no frame itself, so a test can still change
// zones, stored settings or UI answers before the controller's first frame.
class FreeRoamTest : public GameplayTest {
protected:
    FreeRoamTest() {
        ui = FakeUi::Create();
        Flow();
        catalogue = engine::GameObject::Create("VehicleData")->AddComponent<Q::DataManager>();
        freeRoam = FreeRoam();
    }

    // Zones of the four modes, in the controller's order, and `points` places for them.
    void Zones(int points) {
        // Tests cut this list by position to be left with one known zone: the first is the jump
        // zone, the third hunting, the fourth highway. Changing the order breaks them. Zones and
        // points are appended, so a second call adds to the first.
        for (GAMEMODE mode : {GAMEMODE::JumpChalenge, GAMEMODE::MegaStunt, GAMEMODE::Hunting, GAMEMODE::Highway}) {
            auto* zone = engine::GameObject::Create("Zone")->AddComponent<Q::LevelTrigger>();
            zone->gameMode = mode;
            freeRoam->allLevelTriggers.emplace_back(zone);
        }
        for (int i = 0; i < points; ++i) {
            engine::GameObject* point = engine::GameObject::Create("Point");
            // Points lie 100 m apart along x, so a zone's x alone tells which point it stands on.
            point->transform().SetPosition({100.0f * static_cast<float>(i), 0, 0});
            freeRoam->randomPoint.emplace_back(point);
        }
    }
    // The set drops duplicates, so its size is the number of different points in use, whatever the
    // number of zones.
    std::set<float> ZoneXs() const {
        std::set<float> xs;
        for (const auto& zone : freeRoam->allLevelTriggers) xs.insert(zone->transform().position().x);
        return xs;
    }
    // Flat walkable ground around the origin, as a 200 m square.
    static void Ground() {
        auto* area = engine::GameObject::Create("Ground")->AddComponent<engine::NavMeshArea>();
        // Two triangles share the diagonal between corners 0 and 2. In this index order the cross
        // product of the edges points up for both, so keep the winding when changing the corners.
        area->SetTriangles({{-100, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-100, 0, 100}}, {0, 2, 1, 0, 3, 2});
    }
    // Registers bare objects under the two prefab names. A test that wants targets calls this
    // before assigning the prefabs to the controller.
    static void Targets() {
        for (const char* name : {"Pinata", "Cactus"})
            engine::Prefabs::Register(name, [name](engine::Transform* parent) { return engine::GameObject::Create(name, parent); });
    }
    // Sets the state of a running hunt directly, without a mode switch. The time goes to two
    // places: the level requirement, which the timer returns to after the hunt, and the timer that
    // counts down.
    void StartHunt(float time) {
        Flow()->gameMode = GAMEMODE::Hunting;
        Flow()->currentLevelRequire.time = time;
        Flow()->currentLevelRequire.point = 1000;
        freeRoam->timeHuntingMode = time;
        freeRoam->allowCountDownHuntingMode = true;
    }
    int Shown(const std::string& popup) const { return ui->Count("Show " + popup); }

    FakeUi* ui = nullptr;
    Q::DataManager* catalogue = nullptr;
    Q::GameSceneData* freeRoam = nullptr;
};

TEST_F(FreeRoamTest, TheFourZonesStandOnFourDifferentPointsEveryTime) {
    Zones(4);
    // The places are drawn at random, so one lucky draw proves little; fifty draws make a repeated
    // point very likely to be caught.
    for (int draw = 0; draw < 50; ++draw) {
        freeRoam->SetRandomGameModePos();
        EXPECT_EQ(ZoneXs().size(), 4u);
        // jumpRandom must stay the index of the point behind JumpPos, or the two would describe
        // different places after a new draw.
        EXPECT_EQ(freeRoam->JumpPos(), freeRoam->randomPoint[static_cast<size_t>(freeRoam->jumpRandom)]->transform().position());
    }
}

TEST_F(FreeRoamTest, WithFewerThanFourPointsTheZonesSharePointsInsteadOfDrawingForEver) {
    Zones(2);
    // Four zones cannot get four different points out of two. A draw that insisted on unused
    // points would loop without end here, so returning at all is part of the check.
    freeRoam->SetRandomGameModePos();
    const std::set<float> xs = ZoneXs();
    EXPECT_LE(xs.size(), 2u);
    for (float x : xs) EXPECT_TRUE(x == 0 || x == 100) << x;
    // Adds four more zones and no points. With the points then cleared, eight zones have nowhere
    // to go, and the draw must cope with an empty list.
    Zones(0);  // more zones, still two points
    freeRoam->randomPoint.clear();
    freeRoam->SetRandomGameModePos();  // nothing to place on
}

TEST_F(FreeRoamTest, TheFirstFrameCountsTheVisitAndStartsTheCycle) {
    // The stored visit count and the invitation cycle both start with the first frame, which is
    // why the waits in the tests below are measured from the start of stepping.
    Steps(1);
    EXPECT_EQ(Q::GameDatas::FreeRoamCount(), 1);
    EXPECT_TRUE(freeRoam->inviteCour.IsRunning());
}

TEST_F(FreeRoamTest, AnInvitationComesAfterTheWaitCountsDownClosesItselfAndTheNextComesAsLateAgain) {
    Zones(4);
    // With one zone left the choice of zone is no longer random, so the title and level text can
    // be checked exactly.
    freeRoam->allLevelTriggers.resize(1);  // the jump zone only
    catalogue->jumpChallengeDatas.resize(3);
    // The stored level counts from zero and the text from one: 1 with three records reads "Level
    // 2/3".
    Q::GameDatas::SetCurrentLevelJump(1);
    ui->inviteCountDown = 10;
    // The default wait is 60 s. The checks at 59.9 s and 60.1 s enclose that moment.
    Seconds(59.9f);
    EXPECT_EQ(Shown("ChallengeInvite"), 0);
    Seconds(0.2f);
    EXPECT_EQ(Shown("ChallengeInvite"), 1);
    EXPECT_TRUE(freeRoam->isShowingInvite);
    EXPECT_EQ(freeRoam->currentLevelTrigger.get(), freeRoam->allLevelTriggers[0].get());
    EXPECT_EQ(ui->inviteTitle, "JUMP CHALLENEGE");
    EXPECT_EQ(ui->inviteLevels, "Level 2/3");
    // 0.5 s, the countdown of 10, 0.5 s: closed; 0.5 s more and the zone is free again.
    Seconds(10.9f);
    EXPECT_EQ(ui->Count("Close ChallengeInvite"), 0);
    // Moves the clock from 71.0 s to 71.2 s, across the close that follows 11 s after the offer at
    // 60 s.
    Seconds(0.2f);
    EXPECT_EQ(ui->Count("Close ChallengeInvite"), 1);
    EXPECT_FALSE(freeRoam->isShowingInvite);
    // Now at 71.7 s, past the extra half second after closing, so the zone has been released and
    // the wait for the next offer has begun.
    Seconds(0.5f);
    EXPECT_FALSE(freeRoam->currentLevelTrigger);
    // The next offer waits the whole time again from the restart.
    Seconds(59);
    // At 130.7 s there is still one offer. A wait counted from the first offer would have ended at
    // 120 s; counted from the restart near 71.5 s it ends near 131.5 s, which the next 1.2 s pass.
    EXPECT_EQ(Shown("ChallengeInvite"), 1);
    Seconds(1.2f);
    EXPECT_EQ(Shown("ChallengeInvite"), 2);
}

TEST_F(FreeRoamTest, TheHighwayInvitationShowsItsOwnCounterOverItsRecords) {
    Zones(4);
    // Drops the first three zones and keeps the highway one, the last that Zones creates.
    freeRoam->allLevelTriggers.erase(freeRoam->allLevelTriggers.begin(), freeRoam->allLevelTriggers.begin() + 3);
    catalogue->highwayModeChallengeDatas.resize(5);
    // This is the counter the highway offer reads, in spite of its name. It counts from zero, so 2
    // out of five records shows as "Level 3/5".
    Q::GameDatas::SetCurrentLevelMountian(2);
    Seconds(60.1f);
    EXPECT_EQ(ui->inviteTitle, "HIGHWAY CHALLENEGE");
    EXPECT_EQ(ui->inviteLevels, "Level 3/5");
}

TEST_F(FreeRoamTest, NoInvitationWhileAZoneIsOfferedOutsideFreeRoamOrAfterAHunt) {
    Zones(4);
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"zone offered", [this] { freeRoam->currentLevelTrigger = freeRoam->allLevelTriggers[0]; }},
        {"in a challenge", [] { Flow()->gameMode = GAMEMODE::Climb; }},
        {"hunt just won", [this] { freeRoam->isWinHuntingMode = true; }},
        {"loading", [] { Flow()->isLoading = true; }},
        {"flat tyre", [this] { ui->warningTire = true; }},
    };
    // Without this step the controller's first frame would come after the first case was set and
    // would clear the offered zone again.
    Steps(1);  // the first frame frees the zones
    for (const Case& c : cases) {
        c.set();
        // More than two waits of 60 s, so the check has to come round at least twice while the
        // condition holds.
        Seconds(130);
        EXPECT_EQ(Shown("ChallengeInvite"), 0) << c.what;
        // The check came round again (and again) rather than stopping.
        EXPECT_TRUE(freeRoam->inviteCour.IsRunning()) << c.what;
    }
}

// One parameter set: the wait as written to the settings, and the seconds after which the
// invitation must really appear.
struct StoredWait {
    float stored;
    float shownAfter;
};

// Takes over the whole FreeRoamTest set-up and adds the StoredWait parameter, so each value runs
// as a test of its own on a fresh world.
class InviteWaitTest : public FreeRoamTest, public testing::WithParamInterface<StoredWait> {};

TEST_P(InviteWaitTest, AWaitThatIsNotAPositiveNumberIsRepairedToSixtySeconds) {
    Zones(4);
    // Written before the first step, so the invitation cycle already finds this value when it
    // starts.
    Q::GameDatas::SetTimeShowPopUp(GetParam().stored);
    // Encloses the due time by 0.1 s on either side: for a stored 30, nothing at 29.9 s and one
    // offer at 30.1 s.
    Seconds(GetParam().shownAfter - 0.1f);
    EXPECT_EQ(Shown("ChallengeInvite"), 0);
    Seconds(0.2f);
    EXPECT_EQ(Shown("ChallengeInvite"), 1);
}

// The last two values are the tricky ones. NaN makes every ordering comparison false, so a plain
// test for "zero or less" would let it through, and infinity is positive but would never run out.
INSTANTIATE_TEST_SUITE_P(Waits, InviteWaitTest,
                         testing::Values(StoredWait{30, 30}, StoredWait{0, 60}, StoredWait{-5, 60},
                                         StoredWait{std::numeric_limits<float>::quiet_NaN(), 60},
                                         StoredWait{std::numeric_limits<float>::infinity(), 60}));

TEST_F(FreeRoamTest, DecliningClosesTheOfferAndWaitsAFullTimeForTheNext) {
    Zones(4);
    // The offer appears at 60 s and is declined at 61 s. That one second tells below whether the
    // next wait counts from the offer or from the decline.
    Seconds(61);
    ASSERT_TRUE(freeRoam->isShowingInvite);
    freeRoam->CloseInviteChallenge();
    EXPECT_FALSE(freeRoam->isShowingInvite);
    EXPECT_FALSE(freeRoam->currentLevelTrigger);
    EXPECT_EQ(ui->Count("Close ChallengeInvite"), 1);
    // At 120.5 s a wait counted from the offer would already have ended. Counted from the decline
    // it ends at 121 s, which the following second passes.
    Seconds(59.5f);
    EXPECT_EQ(Shown("ChallengeInvite"), 1);
    Seconds(1);
    EXPECT_EQ(Shown("ChallengeInvite"), 2);
}

TEST_F(FreeRoamTest, AnInvitationLeftOrDeclinedAsksForItsInterstitialOnlyWhereTheSwitchAllowsIt) {
    Zones(4);
    // Records the placement names that are asked for, so the order and the number of the requests
    // can be compared.
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<RecordingAds>();
    ui->inviteCountDown = 10;
    Seconds(72);  // shown at 60, closed itself at 71.5
    // Reaches 133 s. The first offer closed itself, so the second is due near 131.5 s and is open
    // for the decline below.
    Seconds(61);
    ASSERT_TRUE(freeRoam->isShowingInvite);
    freeRoam->CloseInviteChallenge();
    EXPECT_EQ(ads->interstitials, (std::vector<std::string>{"ad_interstitial_autoclosepopup", "ad_interstitial_closepopup"}));
    // The switch is stored as text, not as a bool. With "false" the next decline must ask for
    // nothing.
    Q::GameDatas::SetUseInter("false");
    Seconds(61);
    freeRoam->CloseInviteChallenge();
    Q::GameDatas::SetUseInter("true");
    // The switch is on again here, so what holds the advert back this time is unlockAll alone.
    catalogue->unlockAll = true;
    Seconds(61);
    freeRoam->CloseInviteChallenge();
    // Still the two requests from before: neither of the last two declines added one.
    EXPECT_EQ(ads->interstitials.size(), 2u);
}

TEST_F(FreeRoamTest, AcceptingEntersTheZonesChallengeAsAnInvitation) {
    Zones(4);
    // Removes the jump and stunt zones; the resize that follows drops the highway zone behind
    // hunting.
    freeRoam->allLevelTriggers.erase(freeRoam->allLevelTriggers.begin(), freeRoam->allLevelTriggers.begin() + 2);
    freeRoam->allLevelTriggers.resize(1);  // the hunting zone
    Seconds(61);
    // Set by hand so that the check for 1 below proves that accepting restores normal speed.
    engine::Time::SetTimeScale(0.25f);
    freeRoam->EnterInviteChallenge();
    EXPECT_EQ(freeRoam->inviteGamemode, GAMEMODE::Hunting);
    EXPECT_EQ(Flow()->gameMode, GAMEMODE::Hunting);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // At least once and not exactly once, because accepting may close the popup along more than
    // one path.
    EXPECT_GE(ui->Count("Close ChallengeInvite"), 1);
}

TEST_F(FreeRoamTest, HuntingSpawnsUpToItsLimitsOnWalkableGroundSpacedFromTheLastSpacedTarget) {
    // A spawn needs all of this together: walkable ground, registered prefabs assigned to the
    // controller, a player car to spawn around and a running hunt.
    Road();
    Ground();
    Targets();
    freeRoam->pinata = engine::Prefab("Pinata");
    freeRoam->cactus = engine::Prefab("Cactus");
    CarController* car = PlayerCar({0, 1, 0});
    StartHunt(100);
    Seconds(5);
    // Five seconds fill the hunt to its limits of six pinatas and two cacti. ASSERT stops the test
    // on a wrong count, since the checks below index into the list.
    ASSERT_EQ(freeRoam->pintasGO.size(), 6u);
    ASSERT_EQ(freeRoam->catusGO.size(), 2u);
    for (const auto& target : freeRoam->pintasGO) {
        const Vector3 at = target->transform().position();
        // The ground lies at y = 0, so the height of a target is the lift itself. The range check
        // after it measures on the x and z axes and leaves the car's own height out.
        EXPECT_NEAR(at.y, Q::GameSceneData::kTargetLift, 1e-3f);
        EXPECT_LE(std::hypot(at.x - car->transform().position().x, at.z - car->transform().position().z),
                  freeRoam->navMeshRange + 0.01f);
    }
    // Each spaced pinata stands clear of the one spaced before it.
    for (size_t i = 2; i < freeRoam->pintasGO.size(); ++i)
        EXPECT_GE(engine::Vector3::Distance(freeRoam->pintasGO[i]->transform().position(),
                                            freeRoam->pintasGO[i - 1]->transform().position()),
                  freeRoam->distanceBetweenObject - 1e-3f);
    // One hit and removed: the next tries may fill the place again.
    engine::GameObject* hit = freeRoam->pintasGO.front().get();
    // The target leaves the list before it is destroyed, while the reference passed in still names
    // a live object. That takes the count from 6 to 5 and makes room for a new spawn.
    freeRoam->RemovePinatas(*hit);
    engine::Destroy(hit);
    EXPECT_EQ(freeRoam->pintasGO.size(), 5u);
    Seconds(3);
    EXPECT_EQ(freeRoam->pintasGO.size(), 6u);
}

TEST_F(FreeRoamTest, WithoutWalkableGroundNoTargetSpawns) {
    Targets();
    // Prefab, car and hunt are all there; the walkable ground is what is missing, so the empty
    // list can be put down to it.
    freeRoam->pinata = engine::Prefab("Pinata");
    PlayerCar({0, 1, 0});
    StartHunt(100);
    Seconds(1);
    EXPECT_TRUE(freeRoam->pintasGO.empty());
}

TEST_F(FreeRoamTest, TheHuntingTimerRunningOutWhileItsUiIsHiddenStillEndsTheHuntAsALoss) {
    CarController* car = PlayerCar({0, 1, 0});
    // Tells the flow which car's stunt component to use, the one whose isShowingFinish is checked
    // at the end.
    Flow()->SetVehicleStuntDectectData(car->gameObject());
    StartHunt(2);
    Seconds(1);
    EXPECT_NEAR(ui->huntingTime, 1, 0.05f);
    // Recreates a hidden hunting UI: the countdown flag is off although the timer has just passed
    // zero. The controller must notice the negative time on its own, or the hunt would stay open.
    freeRoam->allowCountDownHuntingMode = false;
    freeRoam->timeHuntingMode = -0.01f;
    Steps(1);
    EXPECT_TRUE(freeRoam->isLoseHutingMode);
    EXPECT_FALSE(freeRoam->isWinHuntingMode);
    EXPECT_EQ(Flow()->gameMode, GAMEMODE::FreeRoam);
    EXPECT_EQ(ui->Count("ShowFailed"), 1);
    // The 1000 is the point goal that StartHunt put into the level requirement.
    EXPECT_EQ(ui->Count("ResetHuntingPoints 1000"), 1);
    // Back to the 2 s of the level requirement. A timer left below zero would bring the same
    // ending again, which the further second below rules out.
    EXPECT_EQ(freeRoam->timeHuntingMode, 2);  // ready for the next hunt
    EXPECT_FALSE(Stunts(*car)->isShowingFinish);
    Seconds(1);
    EXPECT_EQ(ui->Count("ShowFailed"), 1);  // ended once
}

TEST_F(FreeRoamTest, AWonHuntMarksTheCarFinishedAndShowsTheFinish) {
    CarController* car = PlayerCar({0, 1, 0});
    Flow()->SetVehicleStuntDectectData(car->gameObject());
    Flow()->huntingModePoint = 900;
    StartHunt(30);
    int destroyed = 0;
    // The handle is kept in a local so that the subscription lasts through the test. It is
    // declared after the counter and so destroyed before it, which keeps the captured reference
    // valid.
    auto counted = Flow()->onDestroyHutingObject.Scoped([&destroyed] { ++destroyed; });
    freeRoam->EndHuntingMode(true);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(freeRoam->isWinHuntingMode);
    EXPECT_FALSE(freeRoam->isLoseHutingMode);
    EXPECT_TRUE(Stunts(*car)->isShowingFinish);
    // The 900 points collected above are cleared, so the next hunt starts from zero.
    EXPECT_EQ(Flow()->huntingModePoint, 0);
    EXPECT_EQ(ui->Count("ShowFinish"), 1);
    EXPECT_EQ(ui->Count("ShowHuntingModeUI false"), 1);
}

TEST_F(FreeRoamTest, TheMinimapMarkerFollowsTheCarAndOnlyItsHeading) {
    freeRoam->currentPlayerTransform = engine::GameObject::Create("Marker");
    // Pitch 20 and roll 10 are there to be ignored: the marker must take over the heading and stay
    // flat on the map.
    CarController* car = PlayerCar({5, 1, 7}, Quaternion::Euler(20, 35, 10));
    Steps(1);
    const engine::Transform& marker = freeRoam->currentPlayerTransform->transform();
    EXPECT_NEAR(engine::Vector3::Distance(marker.position(), car->transform().position()), 0, 1e-3f);
    const Vector3 angles = marker.eulerAngles();
    EXPECT_NEAR(angles.x, 0, 1e-3f);
    // Compared with the car's present heading and not with 35, since physics may already have
    // turned the car a little during the step.
    EXPECT_NEAR(angles.y, car->transform().eulerAngles().y, 1e-2f);
    EXPECT_NEAR(angles.z, 0, 1e-3f);
}

TEST_F(FreeRoamTest, InAClimbTheHudShowsHowFarAlongTheTrackTheCarIs) {
    auto* track = engine::GameObject::Create("Track")->AddComponent<engine::Spline>();
    // A straight track of 100 m along z, so the car at z = 25 has done 25 / 100 = 0.25 of it.
    track->SetPoints({{0, 0, 0}, {0, 0, 100}});
    freeRoam->spline = track;
    Flow()->gameMode = GAMEMODE::Climb;
    PlayerCar({0, 1, 25});
    Steps(1);
    EXPECT_NEAR(ui->climbFill, 0.25f, 0.02f);
    freeRoam->spline.reset();
    Steps(1);  // no track: nothing to show, nothing breaks
}

// Adds what a respawn needs: a road, a car at the origin and a spawn point at z = 40. The point's
// height of 5 is not the car height, so a test can tell which of the two was used.
class RespawnTest : public FreeRoamTest {
protected:
    RespawnTest() {
        Road();
        freeRoam->spawnPoint->transform().SetPositionAndRotation({3, 5, 40}, Quaternion::Euler(0, 90, 0));
        car = PlayerCar({0, 1, 0});
        // The height the respawns read; the expected y values below are all built from the same
        // constant.
        Q::LevelManager::Instance()->vehicleHeight = kCarHeight;
    }
    CarController* car = nullptr;
};

TEST_F(RespawnTest, TheSpawnPointRespawnPutsTheCarAtTheWorldHeightOfTheCarStillAndGivesTheHudBack) {
    bool done = false;
    // The car falls at 30 m/s when the respawn begins, so any speed kept over the move would show
    // in the velocity check later.
    car->rigidbody()->SetVelocity({0, -30, 0});
    freeRoam->RePostionVehicleToRandomSpawnPos([&done] { done = true; }, true);
    // Asked for while the first respawn is still under way. It must be ignored altogether, so its
    // callback fails the test if it ever runs.
    freeRoam->RePostionVehicleToRandomSpawnPos([] { ADD_FAILURE() << "a second respawn ran"; }, true);
    EXPECT_EQ(ui->Count("ShowInitGameGUI false"), 1);
    Steps(1);
    EXPECT_NEAR(car->transform().position().x, 3, 1e-3f);
    // The car height taken as a world height, without the spawn point's 5 added. The checkpoint
    // respawn works differently and does add its point's height.
    EXPECT_NEAR(car->transform().position().y, kCarHeight, 1e-3f);
    EXPECT_NEAR(car->transform().position().z, 40, 1e-3f);
    EXPECT_TRUE(freeRoam->isRepostioning);
    Seconds(2);
    // Let go where it was put: none of its fall is carried over.
    EXPECT_NEAR(car->rigidbody()->velocity().Magnitude(), 0, 0.5f);
    // Just over 3 s in all, when the respawn has ended: the callback has run, the HUD is back, and
    // the car is under physics with its engine running.
    Seconds(1.1f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(freeRoam->isRepostioning);
    EXPECT_EQ(ui->Count("ShowInitGameGUI true"), 1);
    EXPECT_FALSE(car->rigidbody()->isKinematic());
    EXPECT_TRUE(car->engineRunning);
}

TEST_F(RespawnTest, TheCheckpointRespawnPutsTheCarOnTheCheckpointRaisedByTheCarHeight) {
    engine::GameObject* point = engine::GameObject::Create("CheckPointSpawn");
    point->transform().SetPosition({0, 12, 150});
    freeRoam->currentCheckPointSpawnPoint = point;
    // Starts from the state of a failed climb with its popup open. The popup is closed at once,
    // while this flag is checked after the respawn has ended.
    freeRoam->isShowingRestartCheckPoint = true;
    freeRoam->RePostionVehicleToCheckPoint();
    EXPECT_EQ(ui->Count("StopCourCheckPoint"), 1);
    EXPECT_EQ(ui->Count("Close FailedClimb"), 1);
    Steps(1);
    // Here the car height is added to the checkpoint's own: 12 + kCarHeight.
    EXPECT_NEAR(car->transform().position().y, 12 + kCarHeight, 1e-3f);
    EXPECT_NEAR(car->transform().position().z, 150, 1e-3f);
    Seconds(3.1f);
    EXPECT_FALSE(freeRoam->isRepostioning);
    EXPECT_FALSE(freeRoam->isShowingRestartCheckPoint);
}

TEST_F(RespawnTest, ARespawnWhoseSceneGoesMidwayLeavesTheCarAlone) {
    freeRoam->RePostionVehicleToRandomSpawnPos({}, false);
    // Destroys the controller before a single step has run, while the move is still pending. The
    // empty callback given above must do no harm either.
    engine::Destroy(&freeRoam->gameObject());
    // Longer than the 3 s or so that a full respawn takes. The spawn point is at z = 40, so a car
    // still near 0 was not moved.
    Seconds(4);
    EXPECT_NEAR(car->transform().position().z, 0, 0.5f);
}

}  // namespace
}  // namespace gameplay_test
