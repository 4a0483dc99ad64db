// The Dock's two climb tracks, one rising from each end of the road: a flat apron with the starting
// checkpoint, a gentle slope to a low landing with a checkpoint, two steeper slopes, the top with its
// checkpoint and the prize. The tracks are not road: the ground around them, 2 m below, is, so a car that falls off lands
// on road and the climb offers the restart at its last checkpoint. Each track is a checkpoint group
// with its spline, its intro (the gift car or power box at the prize) and its prize finale.
#include <string>
#include <vector>

#include "content/content.h"
#include "content/scenes/dock_parts.h"
#include "content/scenes/scenes.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/check_point.h"
#include "gameplay/flow/climb_effect.h"
#include "platform/anim/playable_director.h"
#include "platform/core/game_object.h"
#include "platform/math/math_constants.h"
#include "platform/physics/box_collider.h"
#include "platform/render/text_mesh.h"
#include "platform/world/mini_map_entity.h"
#include "platform/world/spline.h"
#include "ui/timeline/time_line_climb.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;
using engine::GameObject;
using engine::Vector3;

constexpr float kTrackWidth = 12;
constexpr float kIntroSeconds = 3;
constexpr float kFinaleSeconds = 2;
constexpr float kCheckPointBack = 6;  // the respawn point stands this far before its checkpoint
constexpr float kGroundDrop = 2;      // the ground around a track lies this far below the road
const Vector3 kGroundSize{160, 1, 400};

struct Track {
    const char* name;
    bool isClimb1;
    Vector3 foot;       // where the track leaves the road
    Vector3 direction;  // uphill, on the horizontal
};

// Walks up a track, slope after slope, keeping the point reached.
class TrackWalker {
public:
    TrackWalker(const Track& track) : track_(track), at_(track.foot) {}
    const Vector3& at() const { return at_; }
    Vector3 Ahead(float metres) const { return at_ + track_.direction * metres; }
    void Climb(const std::string& name, float length, float angle) {
        const float a = angle * engine::kDeg2Rad;
        const Vector3 to = at_ + track_.direction * (std::cos(a) * length) + Vector3{0, std::sin(a) * length, 0};
        Slope(std::string(track_.name) + name, at_, to, kTrackWidth, 0);
        at_ = to;
    }

private:
    const Track& track_;
    Vector3 at_;
};

Q::CheckPoint* CheckPointAt(const Track& track, GameObject& group, const Vector3& ground, int index, GameObject& intro) {
    GameObject& volume =
        TriggerBox("CheckPoint" + std::to_string(index), "Untagged", ground + Vector3{0, 2, 0}, {kTrackWidth, 4, 2})->gameObject();
    volume.transform().SetParent(&group.transform(), true);
    volume.transform().SetRotation(engine::Quaternion::LookRotation(track.direction));
    volume.AddComponent<engine::MiniMapEntity>();
    GameObject::Create("Flag", &volume.transform());
    GameObject* respawn = GameObject::Create("SpawnPoint");
    respawn->transform().SetPositionAndRotation(ground - track.direction * kCheckPointBack,
                                                engine::Quaternion::LookRotation(track.direction));
    respawn->transform().SetParent(&volume.transform(), true);
    auto* checkPoint = volume.AddComponent<Q::CheckPoint>();
    checkPoint->isClimb1 = track.isClimb1;
    checkPoint->spawnPoint = respawn;
    checkPoint->climb = &intro;
    if (index == 0) {
        for (auto [label, height] : {std::pair{"TextLevel", 5.0f}, std::pair{"TextTime", 4.0f}}) {
            GameObject* text = GameObject::Create(label, &volume.transform());
            text->transform().SetLocalPosition({0, height, 0});
            (std::string(label) == "TextLevel" ? checkPoint->text3DLevel : checkPoint->text3DTime) =
                text->AddComponent<engine::TextMesh>();
        }
    }
    volume.SetActive(index == 0);
    return checkPoint;
}

// The prize at the top: its finale plays when the car reaches it.
void Prize(const Track& track, const Vector3& ground) {
    GameObject& prize = TriggerBox(std::string(track.name) + "Prize", "PrizeClimb", ground + Vector3{0, 2, 0}, {6, 4, 6})->gameObject();
    auto* finale = prize.AddComponent<engine::PlayableDirector>();
    finale->timeline.fixedDuration = kFinaleSeconds;
    auto* effect = prize.AddComponent<Q::ClimbEffect>();
    GameObject* camera = GameObject::Create("FinaleCamera", &prize.transform());
    camera->transform().SetLocalPosition({8, 6, -8});
    camera->SetActive(false);
    effect->vcam = camera;
}

GameObject& Intro(const Track& track, engine::Spline& spline, const Vector3& giftSpot) {
    GameObject* intro = GameObject::Create(std::string(track.name) + "Intro");
    GameObject* spot = GameObject::Create("GiftSpot", &intro->transform());
    spot->transform().SetPosition(giftSpot);
    GameObject* timeline = GameObject::Create("IntroTimeline", &intro->transform());
    auto* director = timeline->AddComponent<engine::PlayableDirector>();
    director->timeline.fixedDuration = kIntroSeconds;
    director->playOnEnable = true;
    auto* hook = intro->AddComponent<Q::TimeLineClimb>();
    hook->playableDirector = director;
    hook->splineComputer = &spline;
    hook->spawnPoint = spot;
    intro->SetActive(false);
    return *intro;
}

void ClimbTrack(const Track& track, GameObject& checkpoints) {
    GameObject* group = GameObject::Create(track.name, &checkpoints.transform());
    group->AddComponent<Q::CheckPoints>();
    auto* spline = group->AddComponent<engine::Spline>();

    Slab(std::string(track.name) + "Ground",
         track.foot + track.direction * (kGroundSize.z / 2) - Vector3{0, kGroundDrop + kGroundSize.y / 2, 0}, kGroundSize,
         kRoadLayer);
    TrackWalker walk(track);
    walk.Climb("Apron", 20, 0);
    const Vector3 start = walk.at() - track.direction * 10;
    walk.Climb("SlopeA", 30, 4);
    walk.Climb("LandingA", 30, 0);
    const Vector3 landing = walk.at() - track.direction * 20;
    walk.Climb("SlopeB", 100, 10);
    walk.Climb("SlopeC", 80, 14);
    const Vector3 top = walk.Ahead(5);
    walk.Climb("Top", 30, 0);
    const Vector3 prize = walk.at() - track.direction * 10;

    GameObject& intro = Intro(track, *spline, prize + track.direction * 6);
    int index = 0;
    for (const Vector3& ground : {start, landing, top}) CheckPointAt(track, *group, ground, index++, intro);
    Prize(track, prize);
    // Spline points are local to the group, which stands at the world origin.
    spline->SetPoints({start, landing, top, prize});
}

}  // namespace

void DockClimbs(Q::GameSceneData& freeRoam) {
    GameObject* checkpoints = GameObject::Create("CheckPoints");
    freeRoam.checkpoints = checkpoints;
    ClimbTrack({"Climb1", true, {0, 0, 900}, {0, 0, 1}}, *checkpoints);
    ClimbTrack({"Climb2", false, {0, 0, -100}, {0, 0, -1}}, *checkpoints);
}

}  // namespace content
