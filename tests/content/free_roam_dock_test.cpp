// The free-roam Dock on the real content: its zones, climb tracks and pickups as built, the car handed
// to the traffic and the minimap, the guide line from the hunting zone, and a car that leaves the road
// put back on it once and left there.
#include <gtest/gtest.h>

#include <set>

#include "gameplay/flow/check_point.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/level_trigger.h"
#include "gameplay/flow/money.h"
#include "gameplay/props/path_guided.h"
#include "foundation/vehicles/vehicle_keys.h"
#include "platform/core/assets.h"
#include "platform/core/prefs.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/traffic/traffic_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"
#include "platform/world/mini_map.h"
#include "platform/world/nav_mesh.h"
#include "platform/world/nav_mesh_agent.h"
#include "tests/content/support/content_world.h"

namespace content_test {
namespace {

class FreeRoamDockTest : public ContentWorld {
protected:
    static Q::GameSceneData* FreeRoam() { return Flow()->gameSceneData.get(); }
    static engine::vehicle::CarController* Car() { return engine::vehicle::VehicleManager::Get().activePlayerVehicle(); }
};

TEST_F(FreeRoamDockTest, TheDockHasItsZonesClimbsPickupsAndHandsTheCarToTrafficAndMinimap) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    Q::GameSceneData* freeRoam = FreeRoam();
    ASSERT_TRUE(freeRoam);
    // Four zones of the four modes on four different points.
    ASSERT_EQ(freeRoam->allLevelTriggers.size(), 4u);
    std::set<Q::GAMEMODE> modes;
    std::set<std::pair<float, float>> places;
    for (const auto& zone : freeRoam->allLevelTriggers) {
        modes.insert(zone->gameMode);
        places.insert({zone->transform().position().x, zone->transform().position().z});
    }
    EXPECT_EQ(modes, (std::set<Q::GAMEMODE>{Q::GAMEMODE::JumpChalenge, Q::GAMEMODE::MegaStunt, Q::GAMEMODE::Hunting,
                                            Q::GAMEMODE::Highway}));
    EXPECT_EQ(places.size(), 4u);
    // Two climb tracks, each with its first checkpoint up, a respawn point per checkpoint and a spline.
    ASSERT_TRUE(freeRoam->checkpoints);
    ASSERT_EQ(freeRoam->checkpoints->transform().childCount(), 2);
    for (engine::Transform* track : freeRoam->checkpoints->transform().children()) {
        ASSERT_GE(track->childCount(), 2);
        EXPECT_TRUE(track->GetComponent<engine::Spline>());
        for (int i = 0; i < track->childCount(); ++i) {
            auto* point = track->GetChild(i)->GetComponent<Q::CheckPoint>();
            ASSERT_TRUE(point);
            EXPECT_TRUE(point->spawnPoint && point->climb);
            EXPECT_EQ(track->GetChild(i)->gameObject().activeSelf(), i == 0);
        }
    }
    // The gift cars and the prizes exist; the pickups pay through their volumes.
    for (const engine::Prefab& gift : freeRoam->vehicleGift) EXPECT_TRUE(gift) << gift.name();
    EXPECT_TRUE(freeRoam->powerBox && freeRoam->pinata && freeRoam->cactus);
    EXPECT_EQ(engine::FindObjectsOfType<Q::Money>().size(), 3u);
    // The hunting targets find walkable ground on the road around the car.
    engine::NavMeshHit hit;
    EXPECT_TRUE(engine::NavMesh::SamplePosition(Car()->transform().position(), hit, 5, engine::NavMesh::AllAreas));
    // Traffic runs around the car, and the minimap follows the car's marker.
    engine::traffic::TrafficSystem* traffic = freeRoam->trafficGO.get();
    ASSERT_TRUE(traffic);
    EXPECT_TRUE(traffic->enabled());
    EXPECT_EQ(traffic->player.get(), &Car()->transform());
    Run(5);
    EXPECT_GT(traffic->carCount(), 0);
    auto* map = engine::FindObjectOfType<engine::MiniMap>();
    ASSERT_TRUE(map && freeRoam->currentPlayerTransform);
    EXPECT_EQ(map->target.get(), &freeRoam->currentPlayerTransform->transform());
    EXPECT_TRUE(freeRoam->IsDockGameUI()) << "the minimap is up with the free-roam HUD";
}

// The guide line stands on the hunting zone wherever the zone is placed; given a destination on the
// road, it draws from the zone to there.
TEST_F(FreeRoamDockTest, TheGuideLineRunsFromTheHuntingZoneOverTheRoad) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    Q::GameSceneData* freeRoam = FreeRoam();
    ASSERT_TRUE(freeRoam);
    auto* guide = engine::FindObjectOfType<Q::PathGuided>();
    ASSERT_TRUE(guide && guide->lineRenderer && guide->navMeshAgent);
    EXPECT_EQ(guide->transform().parent(), &freeRoam->allLevelTriggers[2]->transform()) << "on the hunting zone";
    Run(0.5f);
    EXPECT_EQ(guide->lineRenderer->positionCount(), 0) << "no destination yet";

    const engine::Vector3 spawn = freeRoam->spawnPoint->transform().position();
    ASSERT_TRUE(guide->navMeshAgent->SetDestination(spawn));
    Run(0.1f);
    const engine::LineRenderer& line = *guide->lineRenderer;
    ASSERT_GE(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(0), freeRoam->HuntingPos());
    const engine::Vector3 end = line.GetPosition(line.positionCount() - 1);
    EXPECT_NEAR(end.x, spawn.x, 0.5f);
    EXPECT_NEAR(end.z, spawn.z, 0.5f);
}

TEST_F(FreeRoamDockTest, TheHudTakesTheMinimapWithItAndNamesTheCancelledChallenge) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    Q::GameSceneData* freeRoam = FreeRoam();
    Q::CanvasGame* hud = Hud();
    ASSERT_TRUE(freeRoam && hud);
    ASSERT_TRUE(freeRoam->IsDockGameUI());
    hud->ShowInitGameGUI(false, false);
    Run(0.6f);
    EXPECT_FALSE(freeRoam->IsDockGameUI()) << "faded out with the free-roam HUD";
    EXPECT_FALSE(freeRoam->miniMapGroup->blocksRaycasts);
    hud->ShowCanvasGame(true);
    EXPECT_TRUE(freeRoam->IsDockGameUI()) << "at once with the whole HUD";
    hud->ShowHuntingModeUI(true);
    EXPECT_TRUE(freeRoam->allowCountDownHuntingMode);
    hud->ShowHuntingModeUI(false);
    EXPECT_FALSE(freeRoam->allowCountDownHuntingMode);

    freeRoam->inviteGamemode = Q::GAMEMODE::Hunting;
    hud->ShowCancleMission(true);
    Run(0.5f);
    EXPECT_EQ(hud->textCancle->text(), "HUNTING CHALLENGE CANCLED!");
    EXPECT_TRUE(hud->textCancle->gameObject().activeInHierarchy());
    hud->ShowCancleMission(false);
    freeRoam->inviteGamemode = Q::GAMEMODE::Climb;  // no text of its own: the last one stays
    hud->ShowCancleMission(true);
    EXPECT_EQ(hud->textCancle->text(), "HUNTING CHALLENGE CANCLED!");
}

// A climb's intro picks the prize: the first gift car not yet owned, else the power box, and no car.
TEST_F(FreeRoamDockTest, TheClimbIntroPutsTheNextGiftCarOrThePowerBoxAtThePrizeAndSkippingItStartsTheClimb) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    Q::GameSceneData* freeRoam = FreeRoam();
    ASSERT_GE(freeRoam->vehicleGift.size(), 2u);
    engine::Prefs::SetString(Q::VehicleKeys::Unlock(freeRoam->vehicleGift[0].name()), "true");
    // The first track's intro, which its first checkpoint switches on.
    auto* first = freeRoam->checkpoints->transform().GetChild(0)->GetChild(0)->GetComponent<Q::CheckPoint>();
    ASSERT_TRUE(first && first->climb);
    engine::GameObject* intro = first->climb.get();
    engine::Rigidbody* body = Car()->rigidbody();
    // As the first checkpoint leaves it: the car held, the track's time set.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    Flow()->currentTimeClimb = 300;
    intro->SetActive(true);
    EXPECT_EQ(Flow()->vehicleGift, freeRoam->vehicleGift[1].name());
    ASSERT_TRUE(freeRoam->spline);
    EXPECT_TRUE(freeRoam->currentTimeLineClimb);
    engine::Transform* spot = intro->transform().Find("GiftSpot");
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->childCount(), 1);
    EXPECT_EQ(spot->GetChild(0)->gameObject().name(), freeRoam->vehicleGift[1].name());

    freeRoam->currentTimeLineClimb->SkipIntro();
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::None);
    EXPECT_FALSE(intro->transform().Find("IntroTimeline")->gameObject().activeSelf());
    EXPECT_TRUE(intro->activeSelf());
    EXPECT_TRUE(freeRoam->spline) << "the track stays registered while its climb is played";

    // Every gift car owned: the power box, and nothing to give.
    intro->SetActive(false);
    EXPECT_FALSE(freeRoam->spline);
    engine::Prefs::SetString(Q::VehicleKeys::Unlock(freeRoam->vehicleGift[1].name()), "true");
    intro->SetActive(true);
    Run(0.1f);
    EXPECT_TRUE(Flow()->vehicleGift.empty());
    ASSERT_EQ(spot->childCount(), 1);
    EXPECT_EQ(spot->GetChild(0)->gameObject().name(), freeRoam->powerBox.name());
}

TEST_F(FreeRoamDockTest, ACarThatLeavesTheRoadIsPutBackOnItOnceAndStaysThere) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    engine::vehicle::CarController* car = Car();
    ASSERT_TRUE(car);
    // Over the side of the road, moving fast.
    car->rigidbody()->SetPosition({40, 5, 100});
    car->rigidbody()->SetVelocity({20, 0, 0});
    int respawns = 0;
    bool was = false;
    auto count = [&] {
        const bool now = FreeRoam() && FreeRoam()->isRepostioning;
        respawns += now && !was;
        was = now;
    };
    ASSERT_TRUE(RunUntil([&] { return respawns == 1 && !was; }, 20, count)) << "put back once";
    RunUntil([] { return false; }, 15, count);
    EXPECT_EQ(respawns, 1) << "no second fall after the first respawn";
    const engine::Vector3 at = Car()->transform().position();
    EXPECT_NEAR(at.x, 0, 1);
    EXPECT_NEAR(at.z, 0, 1);
    EXPECT_GT(at.y, -1);
}

}  // namespace
}  // namespace content_test
