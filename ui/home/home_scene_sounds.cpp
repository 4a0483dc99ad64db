// The home scene's sounds: the idle engine revs with their camera shake and the unlock jingle.
#include <vector>

#include "foundation/sound/sound_manager.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "platform/core/random.h"
#include "platform/world/virtual_camera.h"
#include "ui/home/home_scene_data.h"

namespace QuavGame::Ultilities {

namespace {

constexpr float kRevVolume = 1;
constexpr float kRevMinDistance = 10;
constexpr float kRevMaxDistance = 500;
constexpr float kJingleVolume = 0.5f;

// The shake of the camera the brain shows: a plain virtual camera's noise, or the free-look rig's
// middle orbit.
engine::CameraNoise* NoiseOf(engine::VirtualCameraBase* camera) {
    // Tries the plain camera first, then the rig. A null camera fails both casts and gives null,
    // as does any other camera kind.
    if (auto* plain = dynamic_cast<engine::VirtualCamera*>(camera)) return plain->noise();
    if (auto* rig = dynamic_cast<engine::FreeLookCamera*>(camera)) return &rig->GetRigNoise(engine::FreeLookCamera::kMiddleRig);
    return nullptr;
}

}  // namespace

// The loop is a chain of two routines: IRev waits and plays a clip, then hands over to IShake,
// which waits out the clip and calls back here for the next round.
void HomeSceneData::PlayVehicleEngineRev() {
    StopVehicleEngineRev();
    currentRevCour1 = StartCoroutine(IRev());
}

// Both handles are stopped because either half of the round may be the one waiting. The gains need
// a reset too: stopping IShake mid-clip skips its own StopShake and would leave the camera
// shaking. No call here stops a clip that is already playing.
void HomeSceneData::StopVehicleEngineRev() {
    StopCoroutine(currentRevCour1);
    StopCoroutine(currentRevCour2);
    currentRevCour1 = {};
    currentRevCour2 = {};
    StopShake();
}

void HomeSceneData::StopShake() {
    if (engine::CameraNoise* noise = noiseVcam.get()) {
        noise->amplitudeGain = 0;
        noise->frequencyGain = 0;
    }
}

engine::Routine HomeSceneData::IRev() {
    co_await engine::Seconds(static_cast<float>(engine::Random::Cosmetic().Range(kRevWaitMin, kRevWaitMaxExclusive)));
    engine::VirtualCameraBase* active = cameraBrain ? cameraBrain->ActiveVirtualCamera() : nullptr;
    engine::CameraNoise* noise = NoiseOf(active);
    if (!noise) {
        // Without a noise to shake, the round is dropped silently and a new wait begins. The
        // restart also stops currentRevCour1, the routine running this line, so nothing may follow
        // but the return.
        PlayVehicleEngineRev();
        co_return;
    }
    // Kept in a field so that IShake and StopShake act on this same camera's noise, even if the
    // brain shows another camera by then.
    noiseVcam = noise;
    // Read after the wait, so the car that counts is the one current when the sound is due.
    const VehicleData car = DataManager::Instance()->vehicleData->CurrentVehicleData();
    const std::vector<engine::AudioClipPtr>* clips = car.vehicleType == VEHICLETYPE::Sport  ? &sportEngineRev
                                                     : car.vehicleType == VEHICLETYPE::Race ? &hyperEngineRev
                                                                                             : nullptr;
    // Other cars do not rev; neither do cars without clips.
    if (!clips || clips->empty()) co_return;
    // The upper bound is exclusive: three clips give index 0, 1 or 2. The empty list has already
    // been turned away above.
    const engine::AudioClipPtr& clip =
        (*clips)[static_cast<size_t>(engine::Random::Cosmetic().Range(0, static_cast<int>(clips->size())))];
    const engine::Vector3 at = spawnPoint ? spawnPoint->position() : engine::Vector3{};
    SoundManager::Instance()->PlaySound3D(clip, AudioSetting::Default, at, kRevVolume, kRevMinDistance,
                                          kRevMaxDistance, true);
    currentRevCour2 = StartCoroutine(IShake(clip ? clip->length() : 0.0f));
}

// The full clip length is waited after the delay: for a 2 second clip the shake runs from 0.25 to
// 2.25 seconds after the sound starts, and only then does the next random wait begin.
engine::Routine HomeSceneData::IShake(float clipLength) {
    co_await engine::Seconds(kShakeDelay);
    if (engine::CameraNoise* noise = noiseVcam.get()) {
        noise->amplitudeGain = kShakeAmplitude;
        noise->frequencyGain = kShakeFrequency;
    }
    co_await engine::Seconds(clipLength);
    StopShake();
    PlayVehicleEngineRev();
}

// A single rev outside the loop: the first Sport clip whatever the current car is, with no shake
// and no change to the running routines.
void HomeSceneData::PlayEngineSound() {
    if (sportEngineRev.empty()) return;
    const engine::Vector3 at = spawnPoint ? spawnPoint->position() : engine::Vector3{};
    SoundManager::Instance()->PlaySound3D(sportEngineRev.front(), AudioSetting::Default, at, kRevVolume,
                                          kRevMinDistance, kRevMaxDistance, true);
}

engine::AudioClipPtr HomeSceneData::DrawUnlockClip(const std::array<engine::AudioClipPtr, 4>& clips,
                                                   const engine::AudioClipPtr& last) {
    std::vector<engine::AudioClipPtr> others;
    // Empty slots are skipped. With clips A, B, C and an empty slot, and B played last, the draw
    // is between A and C. A null `last` rules out no clip.
    for (const engine::AudioClipPtr& clip : clips)
        if (clip && clip != last) others.push_back(clip);
    if (others.empty()) return last;
    return others[static_cast<size_t>(engine::Random::Cosmetic().Range(0, static_cast<int>(others.size())))];
}

void HomeSceneData::PlayUnlockSound() {
    const engine::AudioClipPtr clip = DrawUnlockClip(unlockSounds, lastAudioClip);
    // Leaves before the music is touched, so a silent unlock does not mute it.
    if (!clip) return;
    SoundManager* sound = SoundManager::Instance();
    // A fade still running (the music coming back) would undo the mute: it waits for the fade.
    if (sound->isFading()) {
        // Only the mute is put off; the jingle below still starts at once.
        StartCoroutine(IMuteMusicAfterFade());
    } else {
        sound->MuteMusic(true, true);
    }
    lastAudioClip = clip;
    sound->PlaySound(clip, AudioSetting::Default, kJingleVolume);
    // Timed from the jingle's start by its own length, so the music returns as the clip ends.
    StartCoroutine(IUnmuteMusicAfter(clip->length()));
}

engine::Routine HomeSceneData::IMuteMusicAfterFade() {
    auto fadeOver = [] { return !SoundManager::Instance()->isFading(); };
    co_await engine::Until{fadeOver};
    SoundManager::Instance()->MuteMusic(true, true);
}

engine::Routine HomeSceneData::IUnmuteMusicAfter(float seconds) {
    co_await engine::Seconds(seconds);
    SoundManager::Instance()->MuteMusic(false, true);
}

}  // namespace QuavGame::Ultilities
