#include "foundation/sound/sound_manager.h"

#include <algorithm>
#include <string>

#include "foundation/settings/game_datas.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace QuavGame::Ultilities {

namespace {
constexpr float kFadeOutSeconds = 0.75f;
constexpr float kSliderFloor = -45;
}  // namespace

// --- creation ---

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    // One service for the whole run: the music chain and the pooled sources outlive scene loads.
    engine::DontDestroyOnLoad(&gameObject());
    for (const SoundData& row : listSound) {
        const SoundName key = Base::EnumParse<SoundName>(row.soundName).value_or(SoundName::None);
        if (!dicSound.emplace(key, row).second) {
            engine::Log::Error("SoundManager: the sound " + Base::EnumName(key) + " (row \"" + row.soundName +
                               "\") is already registered; the rows after it are not registered");
            break;
        }
    }
    CreatePool();
}

void SoundManager::CreatePool() {
    const size_t capacity = static_cast<size_t>(std::max(defaultCapacity, 0));
    const size_t maximum = static_cast<size_t>(std::max(maxCapacity, 1));
    pool = std::make_unique<engine::ObjectPool<engine::Ref<engine::GameObject>>>(
        [this]() -> engine::Ref<engine::GameObject> {
            engine::GameObject* object = audioTemplate.IsValid()
                                             ? engine::Instantiate(audioTemplate, &transform())
                                             : engine::GameObject::Create("Audio", &transform());
            if (!object->GetComponent<engine::AudioSource>()) object->AddComponent<engine::AudioSource>();
            return object;
        },
        [](engine::Ref<engine::GameObject>& object) {
            if (object) object->SetActive(true);
        },
        [](engine::Ref<engine::GameObject>& object) {
            if (object) object->SetActive(false);
        },
        [this](engine::Ref<engine::GameObject>& object) {
            if (!tearingDown_ && object) engine::Destroy(object.get());
        },
        capacity, maximum);
}

void SoundManager::OnDestroy() {
    // The pooled objects go with this object; the pool must not destroy them a second time.
    tearingDown_ = true;
    pool.reset();
    allAudio.clear();
}

// --- playing ---

const SoundData* SoundManager::Named(SoundName sound) const {
    if (sound == SoundName::None) return nullptr;
    auto it = dicSound.find(sound);
    return it == dicSound.end() ? nullptr : &it->second;
}

SoundHandle SoundManager::Play(const engine::AudioClipPtr& clip, const AudioSetting& setting, float volume,
                               bool fadeIn, const std::optional<Spatial>& spatial, float pitch) {
    if (!clip || !pool) return {};
    engine::Ref<engine::GameObject> object;
    while (!object) object = pool->Get();
    engine::AudioSource* source = object->GetComponent<engine::AudioSource>();

    source->SetClip(clip);
    source->SetLoop(setting.loop);
    source->SetPriority(setting.priority);
    source->SetPitch(pitch);
    source->SetVolume(fadeIn ? 0.0f : volume);
    if (spatial) {
        source->SetSpatialBlend(1);
        object->transform().SetPosition(spatial->position);
        source->SetMinDistance(spatial->minDistance);
        source->SetMaxDistance(spatial->maxDistance);
    } else {
        source->SetSpatialBlend(0);
        source->SetMinDistance(1);
    }
    source->SetOutputAudioMixerGroup(setting.audioType == AudioType::Sound ? SFX : Music);
    source->Play();

    const SoundHandle handle{nextHandle_++};
    allAudio.push_back(Tracked{handle, object, source, {}, {}});
    if (fadeIn) allAudio.back().fade = StartCoroutine(IFadeIn(source, volume));
    if (!setting.loop && !setting.noneSeamlessly) allAudio.back().release = StartCoroutine(ReleaseSound(clip, handle));
    return handle;
}

SoundHandle SoundManager::PlaySound(const engine::AudioClipPtr& clip, const AudioSetting& setting, float volume) {
    return Play(clip, setting, volume, setting.fade, std::nullopt, setting.pitch);
}

SoundHandle SoundManager::PlaySound(SoundName sound, const AudioSetting& setting, float volume) {
    const SoundData* row = Named(sound);
    return row ? Play(row->clip, setting, volume, false, std::nullopt, setting.pitch) : SoundHandle{};
}

SoundHandle SoundManager::PlaySound3D(SoundName sound, const AudioSetting& setting, engine::Vector3 pos, float volume,
                                      float minDistance, float maxDistance, bool checkAlotSounb) {
    const SoundData* row = Named(sound);
    return row ? PlaySound3D(row->clip, setting, pos, volume, minDistance, maxDistance, checkAlotSounb) : SoundHandle{};
}

SoundHandle SoundManager::PlaySound3D(const engine::AudioClipPtr& clip, const AudioSetting& setting,
                                      engine::Vector3 pos, float volume, float minDistance, float maxDistance,
                                      bool checkAlotSounb) {
    if (checkAlotSounb && !CheckAlotSoundInRange3D(clip, pos)) return {};
    return Play(clip, setting, volume, setting.fade, Spatial{pos, minDistance, maxDistance}, setting.pitch);
}

SoundHandle SoundManager::PlaySoundRandomPitch3D(SoundName sound, const AudioSetting& setting, engine::Vector3 pos,
                                                 float volume, float formPitchRandomMultiplier,
                                                 float toPitchRandomMultiplier, float minDistance, float maxDistance) {
    const SoundData* row = Named(sound);
    if (!row) return {};
    return PlaySoundRandomPitch3D(row->clip, setting, pos, volume, formPitchRandomMultiplier, toPitchRandomMultiplier,
                                  minDistance, maxDistance);
}

SoundHandle SoundManager::PlaySoundRandomPitch3D(const engine::AudioClipPtr& sound, const AudioSetting& setting,
                                                 engine::Vector3 pos, float volume, float formPitchRandomMultiplier,
                                                 float toPitchRandomMultiplier, float minDistance, float maxDistance) {
    if (!CheckAlotSoundInRange3D(sound, pos)) return {};
    const float factor = engine::Random::Global().Range(formPitchRandomMultiplier, toPitchRandomMultiplier);
    return Play(sound, setting, volume, false, Spatial{pos, minDistance, maxDistance}, setting.pitch * factor);
}

void SoundManager::PlayUIClickSound() { PlaySound(SoundName::ButtonClick, AudioSetting::Default, 1); }

bool SoundManager::CheckAlotSoundInRange3D(const engine::AudioClipPtr& clip, engine::Vector3 playAudioPos) const {
    return std::none_of(allAudio.begin(), allAudio.end(), [&](const Tracked& tracked) {
        const engine::AudioSource* source = tracked.source.get();
        return source && source->clip() == clip && source->isPlaying() &&
               engine::Vector3::Distance(source->transform().position(), playAudioPos) < kNearbyDistance;
    });
}

// --- releasing ---

SoundManager::Tracked* SoundManager::Find(SoundHandle sound) {
    auto it = std::find_if(allAudio.begin(), allAudio.end(), [&](const Tracked& t) { return t.handle == sound; });
    return it == allAudio.end() ? nullptr : &*it;
}

SoundManager::Tracked* SoundManager::OldestPlaying(const engine::AudioClipPtr& clip) {
    auto it = std::find_if(allAudio.begin(), allAudio.end(),
                           [&](const Tracked& t) { return t.source && t.source->clip() == clip; });
    return it == allAudio.end() ? nullptr : &*it;
}

engine::AudioSource* SoundManager::SourceOf(SoundHandle sound) const {
    auto it = std::find_if(allAudio.begin(), allAudio.end(), [&](const Tracked& t) { return t.handle == sound; });
    return it == allAudio.end() ? nullptr : it->source.get();
}

void SoundManager::Release(SoundHandle sound) {
    auto it = std::find_if(allAudio.begin(), allAudio.end(), [&](const Tracked& t) { return t.handle == sound; });
    if (it == allAudio.end()) return;
    Tracked tracked = std::move(*it);
    allAudio.erase(it);
    if (tracked.release.IsRunning()) StopCoroutine(tracked.release);
    if (tracked.fade.IsRunning()) StopCoroutine(tracked.fade);
    if (tracked.object && pool) pool->Release(tracked.object);
}

engine::Routine SoundManager::ReleaseSound(engine::AudioClipPtr clip, SoundHandle sound) {
    co_await engine::Seconds(clip ? clip->length() : 0.0f);
    if (Tracked* tracked = Find(sound)) tracked->release = {};
    Release(sound);
}

void SoundManager::StopSound(SoundHandle sound) { Release(sound); }

void SoundManager::StopSound(SoundName sound) {
    if (const SoundData* row = Named(sound)) StopSound(row->clip);
}

void SoundManager::StopSound(const engine::AudioClipPtr& clip) {
    if (Tracked* tracked = OldestPlaying(clip)) Release(tracked->handle);
}

void SoundManager::StopSoundFade(const engine::AudioClipPtr& clip) {
    if (Tracked* tracked = OldestPlaying(clip)) StopSoundFade(tracked->handle);
}

void SoundManager::StopSoundFade(SoundHandle sound) {
    Tracked* tracked = Find(sound);
    if (!tracked) return;
    if (tracked->fade.IsRunning()) StopCoroutine(tracked->fade);
    engine::RoutineHandle fade = StartCoroutine(IFadeOut(sound));
    if ((tracked = Find(sound))) tracked->fade = fade;
}

void SoundManager::StartSourceFade(engine::RoutineHandle& slot, engine::Routine routine) {
    if (slot.IsRunning()) StopCoroutine(slot);
    slot = StartCoroutine(std::move(routine));
}

void SoundManager::FadeOutAudio(engine::AudioSource& audio) {
    StartSourceFade(freeSourceFades_[audio.GetInstanceID()], IFadeOutNoPool(&audio));
}

void SoundManager::FadeInAudio(engine::AudioSource& audio, float volume) {
    StartSourceFade(freeSourceFades_[audio.GetInstanceID()], IFadeIn(&audio, volume));
}

// --- fades: advanced by the smoothed frame time (game time); each ends at t >= 1 on its exact target ---

engine::Routine SoundManager::IFadeIn(engine::Ref<engine::AudioSource> audio, float volume) {
    const float target = std::clamp(volume, 0.0f, 1.0f);
    float t = 0;
    for (;;) {
        engine::AudioSource* source = audio.get();
        if (!source) co_return;
        t += engine::Time::smoothDeltaTime();
        if (t >= 1) {
            source->SetVolume(target);
            co_return;
        }
        source->SetVolume(std::clamp(t, 0.0f, 1.0f) * target);
        co_await engine::NextFrame{};
    }
}

engine::Routine SoundManager::IFadeOut(SoundHandle sound) {
    const engine::AudioSource* first = SourceOf(sound);
    const float start = first ? first->volume() : 0.0f;
    float t = start > 0 ? 0.0f : 1.0f;
    while (t < 1) {
        engine::AudioSource* source = SourceOf(sound);
        if (!source) co_return;
        t += engine::Time::smoothDeltaTime() / kFadeOutSeconds;
        source->SetVolume(start * (1 - std::clamp(t, 0.0f, 1.0f)));
        if (t < 1) co_await engine::NextFrame{};
    }
    if (Tracked* tracked = Find(sound)) tracked->fade = {};
    Release(sound);
}

engine::Routine SoundManager::IFadeOutNoPool(engine::Ref<engine::AudioSource> audio) {
    const float start = audio ? audio->volume() : 0.0f;
    float t = 0;
    while (start > 0 && t < 1) {
        engine::AudioSource* source = audio.get();
        if (!source) co_return;
        t += engine::Time::smoothDeltaTime() / kFadeOutSeconds;
        source->SetVolume(start * (1 - std::clamp(t, 0.0f, 1.0f)));
        if (t < 1) co_await engine::NextFrame{};
    }
}

engine::Routine SoundManager::IStopFade(Channel channel) {
    const float start = ChannelValue(channel);
    float t = 0;
    while (start > kSilence && t < 1) {
        t += engine::Time::smoothDeltaTime() / kFadeOutSeconds;
        SetChannel(channel, t >= 1 ? kSilence : start + (kSilence - start) * t);
        if (t < 1) co_await engine::NextFrame{};
    }
}

engine::Routine SoundManager::IStartFade(Channel channel) {
    const float saved = SavedValue(channel);
    const float start = ChannelValue(channel);
    float t = 0;
    while (start < saved && t < 1) {
        t += engine::Time::smoothDeltaTime();
        SetChannel(channel, t >= 1 ? saved : start + (saved - start) * t);
        if (t < 1) co_await engine::NextFrame{};
    }
}

bool SoundManager::isFading() const {
    if (sfxFade_.IsRunning() || musicFade_.IsRunning()) return true;
    for (const Tracked& tracked : allAudio)
        if (tracked.fade.IsRunning()) return true;
    for (const auto& [id, fade] : freeSourceFades_)
        if (fade.IsRunning()) return true;
    return false;
}

// --- channels ---

float SoundManager::SavedValue(Channel channel) const {
    return channel == Channel::Sfx ? GameDatas::SoundValue() : GameDatas::MusicValue();
}

float SoundManager::ChannelValue(Channel channel) const {
    float value = 0;
    if (GameAudioMixer) GameAudioMixer->GetFloat(ParameterOf(channel), value);
    return value;
}

void SoundManager::SetChannel(Channel channel, float decibels) {
    if (GameAudioMixer) GameAudioMixer->SetFloat(ParameterOf(channel), decibels);
}

float SoundManager::CurrentSfxValue() const { return ChannelValue(Channel::Sfx); }

float SoundManager::CurrentMusicValue() const { return ChannelValue(Channel::Music); }

void SoundManager::Mute(Channel channel, bool mute, bool fade) {
    if (!GameAudioMixer) return;
    engine::RoutineHandle& running = FadeOf(channel);
    if (running.IsRunning()) StopCoroutine(running);
    if (fade) {
        running = StartCoroutine(mute ? IStopFade(channel) : IStartFade(channel));
    } else {
        SetChannel(channel, mute ? kSilence : SavedValue(channel));
    }
}

void SoundManager::MuteSound(bool mute, bool fade) { Mute(Channel::Sfx, mute, fade); }

void SoundManager::MuteMusic(bool mute, bool fade) { Mute(Channel::Music, mute, fade); }

void SoundManager::MuteMusicAndSoundTemp(bool mute) {
    Mute(Channel::Sfx, mute, false);
    Mute(Channel::Music, mute, false);
}

void SoundManager::SetSliderValue(Channel channel, float value) {
    const float decibels = value < 0 ? kSliderFloor : std::min(value, 1.0f) * 45.0f + kSliderFloor;
    engine::RoutineHandle& running = FadeOf(channel);
    if (running.IsRunning()) StopCoroutine(running);
    SetChannel(channel, decibels);
    if (channel == Channel::Sfx) {
        GameDatas::SetSoundValue(decibels);
    } else {
        GameDatas::SetMusicValue(decibels);
    }
}

void SoundManager::SetMusicValue(float value) { SetSliderValue(Channel::Music, value); }

void SoundManager::SetSoundValue(float value) { SetSliderValue(Channel::Sfx, value); }

float SoundManager::SoundVolume() const { return engine::AudioListener::volume(); }

void SoundManager::SetSoundVolume(float value) {
    Volume = value;
    engine::AudioListener::SetVolume(value);
}

// --- background music ---

void SoundManager::PlayBGM(float volume) {
    StopBGM();
    waitBGMCour = StartCoroutine(BGMChain(volume));
}

void SoundManager::StopBGM() {
    if (waitBGMCour.IsRunning()) StopCoroutine(waitBGMCour);
    StopSoundFade(bgm_);
    bgm_ = {};
}

engine::Routine SoundManager::BGMChain(float volume) {
    for (;;) {
        // One draw among the tracks whose name differs from the last one played; any track when none differs.
        const std::string last = GameDatas::LastBGMName();
        std::vector<int> differing, all;
        for (int i = 0; i < static_cast<int>(BGMs.size()); ++i) {
            if (!BGMs[i]) continue;
            all.push_back(i);
            if (BGMs[i]->name() != last) differing.push_back(i);
        }
        const std::vector<int>& candidates = differing.empty() ? all : differing;
        if (candidates.empty()) co_return;
        currentBGM = candidates[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(candidates.size())))];
        const engine::AudioClipPtr track = BGMs[static_cast<size_t>(currentBGM)];
        GameDatas::SetLastBGMName(track->name());
        bgm_ = PlaySound(track, AudioSetting::MusicNoLoop, volume);

        co_await engine::Seconds(track->length() - 1.0f);
        StopSoundFade(bgm_);
        co_await engine::Seconds(2.5f);
    }
}

}  // namespace QuavGame::Ultilities
