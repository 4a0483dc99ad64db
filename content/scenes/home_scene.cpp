// "Home" (build index 1): the garage floor, the garage car's spot, the home screens' virtual cameras
// (main, garage, customisation, tire close-up and the free-look rig of inspect mode), the two unlock
// presentations with the effects their tracks switch, the engine revs and the unlock jingles.
#include "content/scenes/scenes.h"
#include "platform/anim/playable_director.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/world/camera_brain.h"
#include "platform/world/free_look_camera.h"
#include "platform/world/virtual_camera.h"
#include "ui/home/home_scene_data.h"
#include "ui/timeline/time_line_home.h"
#include "ui/timeline/tutorial.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;
using engine::GameObject;
using engine::Vector3;

constexpr Vector3 kCarSpot{0, 0, 0};

// A virtual camera at a pose aiming at the target, off until its screen switches it on (the main
// screen's is on); each one switched on later wins over the main screen's.
GameObject* Camera(const std::string& name, const Vector3& at, engine::Transform& target, bool on) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(at);
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    camera->lookAt = &target;
    camera->AddNoise();
    object->SetActive(on);
    return object;
}

// An unlock presentation: the car turns in its smoke with the tires skidding, and (for a car) its
// engine sounds.
Q::TimeLineHome* UnlockTimeline(const std::string& name, float duration, bool engineSound) {
    GameObject* object = GameObject::Create(name);
    auto* director = object->AddComponent<engine::PlayableDirector>();
    director->timeline.fixedDuration = duration;
    GameObject* spin = GameObject::Create("Spin", &object->transform());
    spin->AddComponent<Q::EffectTimeLineActive>();
    spin->SetActive(false);
    director->timeline.activationTracks.push_back({spin, {{0.2f, duration - 0.5f}}, engine::PostPlaybackState::Inactive});
    if (engineSound) {
        GameObject* engine = GameObject::Create("EngineSound", &object->transform());
        engine->AddComponent<Q::EffectTimeLineActive2>();
        engine->SetActive(false);
        director->timeline.activationTracks.push_back({engine, {{0.5f, 1.0f}}, engine::PostPlaybackState::Inactive});
    }
    auto* hook = object->AddComponent<Q::TimeLineHome>();
    hook->playableDirector = director;
    return hook;
}

void BuildHome(const Tables& tables) {
    GameObject* main = MainCamera(40);
    main->transform().SetPositionAndRotation({4, 2, -6}, engine::Quaternion::Euler(10, -35, 0));
    Sun();
    Paint(*Slab("GarageFloor", {0, -0.5f, 0}, {30, 1, 30}, 0), {0.55f, 0.56f, 0.6f, 1});
    GameObject* spot = GameObject::Create("VehicleSpawnPoint");
    spot->transform().SetPosition(kCarSpot);
    engine::Transform& aim = GameObject::Create("CarCentre")->transform();
    aim.SetPosition(kCarSpot + Vector3{0, 0.8f, 0});

    auto* home = GameObject::Create("HomeSceneData")->AddComponent<Q::HomeSceneData>();
    home->spawnPoint = &spot->transform();
    home->cameraBrain = main->GetComponent<engine::CameraBrain>();
    home->initCamera = Camera("InitCamera", {4, 2, -6}, aim, true);
    home->gagrageCamera = Camera("GarageCamera", {0, 2.5f, -7}, aim, false);
    home->advanceCustomizeCamera = Camera("AdvanceCustomizeCamera", {-5, 1.8f, -3}, aim, false);
    engine::Transform& rearLeft = GameObject::Create("RearLeftWheelTarget")->transform();
    engine::Transform& frontLeft = GameObject::Create("FrontLeftWheelTarget")->transform();
    home->rearLeftWheelTarget = &rearLeft;
    home->frontLeftWheelTarget = &frontLeft;
    home->tireCustomCamera = Camera("TireCamera", {-3, 0.6f, -1.5f}, frontLeft, false);
    GameObject* freeLook = GameObject::Create("FreeLookCamera");
    auto* rig = freeLook->AddComponent<engine::FreeLookCamera>();
    rig->follow = &aim;
    rig->lookAt = &aim;
    rig->orbits = {{{3.5f, 5.0f}, {1.5f, 6.0f}, {0.3f, 5.0f}}};
    freeLook->SetActive(false);
    home->freeLookCamera = rig;

    home->timeLineVehicleUnlock = UnlockTimeline("TimeLineVehicleUnlock", 3, true);
    home->timeLineRimAndTireUnlock = UnlockTimeline("TimeLineRimAndTireUnlock", 2, false);
    home->unlockSounds = {engine::AudioClip::Create("Unlock_Fanfare", 1.8f), engine::AudioClip::Create("Unlock_Chime", 1.2f),
                          engine::AudioClip::Create("Unlock_Sparkle", 1.5f), engine::AudioClip::Create("Unlock_Brass", 2.0f)};
    home->sportEngineRev = {engine::AudioClip::Create("Rev_Sport_Short", 1.6f),
                            engine::AudioClip::Create("Rev_Sport_Long", 2.4f)};
    home->hyperEngineRev = {engine::AudioClip::Create("Rev_Hyper_Short", 1.4f),
                            engine::AudioClip::Create("Rev_Hyper_Long", 2.2f)};
    VehicleCatalogue(tables);
}

}  // namespace

void RegisterHomeScene(std::shared_ptr<const Tables> tables) {
    engine::SceneManager::Register("Home", 1, [tables](engine::Scene) { BuildHome(*tables); });
}

}  // namespace content
