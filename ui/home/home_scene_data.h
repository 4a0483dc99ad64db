#pragma once
// The home scene's controller: the garage car's spot and its spawns, the virtual cameras of the home
// screens (main, garage, customisation, tire close-up and the free-look rig of inspect mode), the
// idle engine revs with their camera shake, the unlock jingle and the two unlock presentations.
#include <array>
#include <string>
#include <vector>

#include "gameplay/links/home_scene_link.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"
#include "platform/world/camera_brain.h"
#include "platform/world/camera_noise.h"
#include "platform/world/free_look_camera.h"

namespace QuavGame::Ultilities {

class TimeLineHome;

class HomeSceneData : public engine::Behaviour, public IHomeSceneData {
public:
    // Revs come every 5 to 19 whole seconds; the shake starts a little after the sound.
    static constexpr int kRevWaitMin = 5;
    static constexpr int kRevWaitMaxExclusive = 20;
    static constexpr float kShakeDelay = 0.25f;
    static constexpr float kShakeAmplitude = 0.5f;
    static constexpr float kShakeFrequency = 1.0f;
    static constexpr float kFreeLookRadiusMargin = 1.5f;

    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::Transform> rearLeftWheelTarget, frontLeftWheelTarget;
    engine::Ref<engine::FreeLookCamera> freeLookCamera;
    engine::Ref<engine::GameObject> initCamera, gagrageCamera, advanceCustomizeCamera, tireCustomCamera;
    engine::Ref<TimeLineHome> timeLineVehicleUnlock, timeLineRimAndTireUnlock;
    engine::Ref<engine::CameraBrain> cameraBrain;
    std::array<engine::AudioClipPtr, 4> unlockSounds;
    std::vector<engine::AudioClipPtr> sportEngineRev, hyperEngineRev;
    engine::RoutineHandle currentRevCour1, currentRevCour2;
    engine::Ref<engine::CameraNoise> noiseVcam;
    engine::AudioClipPtr lastAudioClip;

    // IHomeSceneData
    engine::Transform* vehicleSpawnPoint() const override { return spawnPoint.get(); }
    void VehicleSpawner() override;
    void ShowGarageCamera(bool show) override;
    void CalculateFreeLookCameraRange(float range) override;

    void VehicleSpawner(const std::string& vehicleName);
    void ShowInitCamera(bool show);
    void ShowAdvanceCustomizeCamera(bool show);
    void ShowTireCamera(bool show);
    void ShowFreeLookCamera(bool show);
    // The free-look rig starts where the screen it came from looked from.
    void SetFreeLookPos();
    void SetWheelTargetSPos(engine::Vector3 rearLeft, engine::Vector3 frontLeft);
    void ShowTimeLineVehicleUnlock();
    void ShowTimeLineRimAndTireUnlock();

    // The idle revs of a Sport or Race car on the main screen; a start stops a loop already running.
    void PlayVehicleEngineRev();
    void StopVehicleEngineRev();
    void PlayEngineSound();
    // A jingle other than the last one, with the music muted while it plays.
    void PlayUnlockSound();
    // The jingle to play after `last`: drawn among the clips that differ from it; the only clip there
    // is when none differs; null without clips.
    static engine::AudioClipPtr DrawUnlockClip(const std::array<engine::AudioClipPtr, 4>& clips,
                                               const engine::AudioClipPtr& last);

private:
    engine::Routine IRev();
    engine::Routine IShake(float clipLength);
    engine::Routine IMuteMusicAfterFade();
    engine::Routine IUnmuteMusicAfter(float seconds);
    void StopShake();
};

// The controller of the loaded home scene, or null.
HomeSceneData* HomeScene();

}  // namespace QuavGame::Ultilities
