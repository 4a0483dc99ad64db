#pragma once
// The game's sound service. Plays named effects from the effect table and free clips, in 2D or at a
// 3D position, on pooled audio objects routed to the effects or the music channel of the mixer; keeps
// the player's two volumes as decibels in the stored settings; mutes and unmutes the channels with
// fades; runs the background-music chain (random tracks with cross-fades). It survives scene loads,
// so the chain started at the first home arrival plays on through every later scene.
//
// Every play returns a handle naming that play. A sound is released exactly once: stopping it,
// fading it out or its clip ending all release through the handle, and a release for a play that is
// already over does nothing, so a pooled object is never returned twice. Each channel and each source
// has at most one fade; a new request cancels the running one.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/sound/audio_setting.h"
#include "foundation/sound/sound_data.h"
#include "foundation/sound/sound_name.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/core/assets.h"
#include "platform/core/object_pool.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"
#include "platform/render/sprite.h"

namespace QuavGame::Ultilities {

// Names one play of a sound; empty when nothing was played.
struct SoundHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SoundHandle&) const = default;
};

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuavGame.Ultilities.SoundManager";
    static constexpr const char* kSfxParameter = "SFXVolume";
    static constexpr const char* kMusicParameter = "MusicVolume";
    static constexpr float kSilence = -80;
    // Same-clip 3D sounds closer than this to a playing one are dropped when the caller asks.
    static constexpr float kNearbyDistance = 5.0f;

    // Editor data.
    std::shared_ptr<engine::AudioMixer> GameAudioMixer;
    std::shared_ptr<engine::AudioMixerGroup> SFX;
    std::shared_ptr<engine::AudioMixerGroup> Music;
    // One pooled audio object; without one, pooled objects are plain objects with a source.
    engine::Prefab audioTemplate;
    int defaultCapacity = 10;
    int maxCapacity = 100;
    std::vector<engine::AudioClipPtr> BGMs;
    std::vector<SoundData> listSound;
    std::shared_ptr<engine::Sprite> Icon;

    std::map<SoundName, SoundData> dicSound;
    int currentBGM = -1;

    SoundHandle PlaySound(const engine::AudioClipPtr& clip, const AudioSetting& setting, float volume);
    SoundHandle PlaySound(SoundName sound, const AudioSetting& setting, float volume);
    SoundHandle PlaySound3D(SoundName sound, const AudioSetting& setting, engine::Vector3 pos, float volume,
                            float minDistance, float maxDistance, bool checkAlotSounb);
    SoundHandle PlaySound3D(const engine::AudioClipPtr& clip, const AudioSetting& setting, engine::Vector3 pos,
                            float volume, float minDistance, float maxDistance, bool checkAlotSounb);
    SoundHandle PlaySoundRandomPitch3D(SoundName sound, const AudioSetting& setting, engine::Vector3 pos, float volume,
                                       float formPitchRandomMultiplier, float toPitchRandomMultiplier,
                                       float minDistance, float maxDistance);
    SoundHandle PlaySoundRandomPitch3D(const engine::AudioClipPtr& sound, const AudioSetting& setting,
                                       engine::Vector3 pos, float volume, float formPitchRandomMultiplier,
                                       float toPitchRandomMultiplier, float minDistance, float maxDistance);
    void PlayUIClickSound();

    // True when no tracked source playing the clip lies closer than 5 units to the position.
    bool CheckAlotSoundInRange3D(const engine::AudioClipPtr& clip, engine::Vector3 playAudioPos) const;
    // Waits the clip's length (game time), then releases the play.
    engine::Routine ReleaseSound(engine::AudioClipPtr clip, SoundHandle sound);
    // Releases the play at once; nothing when it is already over.
    void StopSound(SoundHandle sound);
    // Release the oldest tracked play of the clip at once.
    void StopSound(SoundName sound);
    void StopSound(const engine::AudioClipPtr& clip);
    // Fades the oldest tracked play of the clip out over 0.75 s, then releases it.
    void StopSoundFade(const engine::AudioClipPtr& clip);
    void StopSoundFade(SoundHandle sound);
    // Fades for sources that are not from the pool (never released).
    void FadeOutAudio(engine::AudioSource& audio);
    void FadeInAudio(engine::AudioSource& audio, float volume);

    void MuteSound(bool mute, bool fade);
    void MuteMusic(bool mute, bool fade);
    void MuteMusicAndSoundTemp(bool mute);
    // Slider value 0..1 to decibels (-45..0), set on the channel and stored.
    void SetMusicValue(float value);
    void SetSoundValue(float value);
    float CurrentSfxValue() const;
    float CurrentMusicValue() const;

    // Starts the background-music chain (replacing a running one); StopBGM fades the track out and
    // ends the chain.
    void PlayBGM(float volume);
    void StopBGM();

    // The engine's listener volume.
    float SoundVolume() const;
    void SetSoundVolume(float value);
    // A fade is changing a level.
    bool isFading() const;

    // The tracked plays (handed out and not yet released).
    size_t TrackedCount() const { return allAudio.size(); }
    engine::AudioSource* SourceOf(SoundHandle sound) const;
    size_t PooledObjectCount() const { return pool ? pool->CountAll() : 0; }

    void Awake() override;
    void OnDestroy() override;

private:
    struct Tracked {
        SoundHandle handle;
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::AudioSource> source;
        engine::RoutineHandle release;
        engine::RoutineHandle fade;
    };
    enum class Channel { Sfx, Music };

    struct Spatial {
        engine::Vector3 position;
        float minDistance;
        float maxDistance;
    };
    SoundHandle Play(const engine::AudioClipPtr& clip, const AudioSetting& setting, float volume, bool fadeIn,
                     const std::optional<Spatial>& spatial, float pitch);
    const SoundData* Named(SoundName sound) const;
    Tracked* Find(SoundHandle sound);
    Tracked* OldestPlaying(const engine::AudioClipPtr& clip);
    void Release(SoundHandle sound);
    void CreatePool();

    const char* ParameterOf(Channel channel) const { return channel == Channel::Sfx ? kSfxParameter : kMusicParameter; }
    float SavedValue(Channel channel) const;
    float ChannelValue(Channel channel) const;
    void SetChannel(Channel channel, float decibels);
    void Mute(Channel channel, bool mute, bool fade);
    void SetSliderValue(Channel channel, float value);
    engine::RoutineHandle& FadeOf(Channel channel) { return channel == Channel::Sfx ? sfxFade_ : musicFade_; }
    void StartSourceFade(engine::RoutineHandle& slot, engine::Routine routine);

    engine::Routine IFadeIn(engine::Ref<engine::AudioSource> audio, float volume);
    engine::Routine IFadeOut(SoundHandle sound);
    engine::Routine IFadeOutNoPool(engine::Ref<engine::AudioSource> audio);
    engine::Routine IStopFade(Channel channel);
    engine::Routine IStartFade(Channel channel);
    engine::Routine BGMChain(float volume);

    std::unique_ptr<engine::ObjectPool<engine::Ref<engine::GameObject>>> pool;
    std::vector<Tracked> allAudio;
    engine::RoutineHandle waitBGMCour;
    float Volume = 1;

    uint64_t nextHandle_ = 1;
    SoundHandle bgm_;
    engine::RoutineHandle sfxFade_;
    engine::RoutineHandle musicFade_;
    // Fades of sources that are not from the pool, by source.
    std::map<int64_t, engine::RoutineHandle> freeSourceFades_;
    bool tearingDown_ = false;
};

}  // namespace QuavGame::Ultilities
