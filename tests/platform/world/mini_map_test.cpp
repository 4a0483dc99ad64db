#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
#include "platform/world/mini_map.h"
#include "platform/world/mini_map_entity.h"
#include "tests/platform/world/world_test_support.h"

using namespace engine;
using world_test::ExpectNear;

namespace {

class MiniMaps : public testing_support::TestWorld {
protected:
    MiniMapEntity* Entity(const char* name, const Vector3& position, float yaw = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
        return go->AddComponent<MiniMapEntity>();
    }
    MiniMap* Map() { return GameObject::Create("minimap")->AddComponent<MiniMap>(); }
    static bool Shown(MiniMap& map, MiniMapEntity* e) {
        const auto markers = map.Markers();
        return std::any_of(markers.begin(), markers.end(), [&](const MiniMapMarker& m) { return m.entity == e; });
    }
};

TEST_F(MiniMaps, EntitiesJoinTheMapWhicheverStartsFirst) {
    MiniMapEntity* early = Entity("zone", {1, 0, 0});
    Frames(1);
    MiniMap* map = Map();
    MiniMapEntity* late = Entity("checkpoint", {2, 0, 0});
    Frames(1);
    EXPECT_EQ(map->entities(), (std::vector<MiniMapEntity*>{early, late}));
    map->AddEntity(*early);  // listed once
    EXPECT_EQ(map->entities().size(), 2u);
}

TEST_F(MiniMaps, MarkersSitAroundTheTargetTurnedWithItsHeading) {
    MiniMap* map = Map();
    GameObject* car = GameObject::Create("car marker");
    car->transform().SetPositionAndRotation({10, 0, 10}, Quaternion::Euler(0, 90, 0));
    map->target = &car->transform();
    map->mapScale = 2;
    MiniMapEntity* ahead = Entity("ahead", {15, 3, 10}, 90);  // 5 m in front of the car, same heading
    MiniMapEntity* north = Entity("north", {10, 0, 15});
    Frames(1);
    auto markers = map->Markers();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].entity, ahead);
    EXPECT_NEAR(markers[0].position.x, 0, 1e-4f);
    EXPECT_NEAR(markers[0].position.y, 10, 1e-4f);
    EXPECT_NEAR(markers[0].rotation, 0, 1e-3f);
    EXPECT_EQ(markers[1].entity, north);
    EXPECT_NEAR(markers[1].position.x, -10, 1e-4f);  // world +z lies on the car's left
    EXPECT_NEAR(markers[1].position.y, 0, 1e-4f);
    EXPECT_NEAR(markers[1].rotation, -90, 1e-3f);

    map->rotateWithTarget = false;
    markers = map->Markers();
    EXPECT_NEAR(markers[1].position.x, 0, 1e-4f);
    EXPECT_NEAR(markers[1].position.y, 10, 1e-4f);
}

TEST_F(MiniMaps, SwitchedOffEntitiesStayListedWithoutAMarker) {
    MiniMap* map = Map();
    MiniMapEntity* zone = Entity("zone", {1, 0, 1});
    Frames(1);
    zone->SetEnabled(false);
    EXPECT_FALSE(Shown(*map, zone));
    EXPECT_EQ(map->entities().size(), 1u);
    zone->SetEnabled(true);
    EXPECT_TRUE(Shown(*map, zone));
    zone->gameObject().SetActive(false);
    EXPECT_FALSE(Shown(*map, zone));
}

TEST_F(MiniMaps, RemovedAndDestroyedEntitiesAreDropped) {
    MiniMap* map = Map();
    MiniMapEntity* removed = Entity("hit pinata", {1, 0, 0});
    MiniMapEntity* destroyed = Entity("gone cactus", {2, 0, 0});
    MiniMapEntity* bare = Entity("lost marker", {3, 0, 0});
    MiniMapEntity* kept = Entity("zone", {4, 0, 0});
    Frames(1);
    ASSERT_EQ(map->entities().size(), 4u);

    map->RemoveEntity(*removed);
    Destroy(&destroyed->gameObject());
    Destroy(bare);  // the component only
    Frames(1);
    EXPECT_EQ(map->entities(), (std::vector<MiniMapEntity*>{kept}));
    EXPECT_EQ(map->Markers().size(), 1u);
    Frames(1);  // a removed entity does not come back by itself
    EXPECT_EQ(map->entities().size(), 1u);
}

TEST_F(MiniMaps, WithoutATargetTheMapCentresOnTheOrigin) {
    MiniMap* map = Map();
    GameObject* car = GameObject::Create("car marker");
    car->transform().SetPosition({50, 0, 50});
    map->target = &car->transform();
    Entity("zone", {3, 0, 4});
    Frames(1);
    Destroy(car);
    Frames(1);
    const auto markers = map->Markers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_NEAR(markers[0].position.x, 3, 1e-4f);
    EXPECT_NEAR(markers[0].position.y, 4, 1e-4f);
}

}  // namespace
