#include "foundation/sound/sound_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/settings/game_datas.h"
#include "foundation/sound/sound_table.h"
#include "platform/core/time.h"
#include "tests/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

namespace Q = QuavGame::Ultilities;
using Q::AudioSetting;
using Q::SoundHandle;
using Q::SoundName;

class SoundManagerTest : public FoundationTest {
protected:
    // The content's sound service, or one with other background tracks.
    Q::SoundManager* Build(std::optional<std::vector<engine::AudioClipPtr>> tracks = std::nullopt) {
        Q::SoundSettings settings = Q::SoundSettings::Load(ContentData() / "sound.json");
        if (tracks) settings.BGMs = *tracks;
        engine::ConstructionScope scope;
        sound = engine::GameObject::Create("SoundManager")->AddComponent<Q::SoundManager>();
        settings.ApplyTo(*sound);
        return sound;
    }
    engine::AudioClipPtr Clip(SoundName name) const { return sound->dicSound.at(name).clip; }
    float Music() const { return sound->CurrentMusicValue(); }

    // Frames at 60 fps until the manager's fades are over, at most the given seconds; the time taken.
    float RunUntilFadesEnd(float limit) {
        float elapsed = 0;
        while (sound->isFading() && elapsed < limit) {
            Frames(1);
            elapsed += 1.0f / 60.0f;
        }
        return elapsed;
    }

    Q::SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, SliderValuesBecomeDecibelsOnTheChannelAndInTheStore) {
    Build();
    const std::vector<std::pair<float, float>> cases{{0.2f, -36}, {1.7f, 0}, {-1, -45}, {0.5f, -22.5f}, {0, -45}, {1, 0}};
    for (auto [slider, decibels] : cases) {
        sound->SetSoundValue(slider);
        sound->SetMusicValue(slider);
        EXPECT_FLOAT_EQ(sound->CurrentSfxValue(), decibels) << slider;
        EXPECT_FLOAT_EQ(Q::GameDatas::SoundValue(), decibels) << slider;
        EXPECT_FLOAT_EQ(Music(), decibels) << slider;
        EXPECT_FLOAT_EQ(Q::GameDatas::MusicValue(), decibels) << slider;
    }
}

TEST_F(SoundManagerTest, PlaysRouteToTheirChannelWithTheirSpace) {
    Build();
    const SoundHandle click = sound->PlaySound(SoundName::ButtonClick, AudioSetting::Default, 0.8f);
    engine::AudioSource* source = sound->SourceOf(click);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup(), sound->SFX);
    EXPECT_EQ(source->spatialBlend(), 0);
    EXPECT_EQ(source->minDistance(), 1);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    EXPECT_TRUE(source->isPlaying()) << "the pool exists before the service's first frame";

    const SoundHandle hit = sound->PlaySound3D(SoundName::HitPinatas, AudioSetting::Default, {1, 2, 3}, 1, 10, 500, true);
    engine::AudioSource* spatial = sound->SourceOf(hit);
    ASSERT_NE(spatial, nullptr);
    EXPECT_EQ(spatial->spatialBlend(), 1);
    EXPECT_EQ(spatial->maxDistance(), 500);
    EXPECT_EQ(spatial->transform().position(), (engine::Vector3{1, 2, 3}));

    const SoundHandle music = sound->PlaySound(sound->BGMs[0], AudioSetting::Music, 0.3f);
    EXPECT_EQ(sound->SourceOf(music)->outputAudioMixerGroup(), sound->Music);
    EXPECT_TRUE(sound->SourceOf(music)->loop());
    EXPECT_EQ(sound->SourceOf(music)->volume(), 0) << "music fades in";

    EXPECT_FALSE(sound->PlaySound(SoundName::None, AudioSetting::Default, 1));
    EXPECT_EQ(sound->TrackedCount(), 3u);
}

TEST_F(SoundManagerTest, AnEffectIsReleasedOneClipLengthAfterItStartedWhateverItsPitch) {
    Build();
    AudioSetting fast = AudioSetting::Default;
    fast.pitch = 2;
    const float length = Clip(SoundName::CheckPoint)->length();
    const SoundHandle sound1 = sound->PlaySound(SoundName::CheckPoint, fast, 1);
    Run(length - 0.1f);
    EXPECT_NE(sound->SourceOf(sound1), nullptr);
    Run(0.2f);
    EXPECT_EQ(sound->SourceOf(sound1), nullptr);
    EXPECT_EQ(sound->TrackedCount(), 0u);
}

TEST_F(SoundManagerTest, AStoppedEffectsPendingReleaseNeverTakesThePooledObjectOfALaterSound) {
    Build();
    const SoundHandle first = sound->PlaySound(SoundName::CrowdCheering, AudioSetting::Default, 1);
    engine::GameObject* object = &sound->SourceOf(first)->gameObject();
    sound->StopSound(first);
    sound->StopSound(first);
    EXPECT_FALSE(object->activeSelf()) << "returned to the pool";

    const SoundHandle second = sound->PlaySound(sound->BGMs[0], AudioSetting::Loop, 1);
    ASSERT_EQ(&sound->SourceOf(second)->gameObject(), object) << "the pooled object is reused";
    Run(Clip(SoundName::CrowdCheering)->length() + 0.5f);
    ASSERT_NE(sound->SourceOf(second), nullptr) << "the first sound's release ran for the second one";
    EXPECT_TRUE(sound->SourceOf(second)->isPlaying());

    const SoundHandle third = sound->PlaySound(SoundName::ButtonClick, AudioSetting::Default, 1);
    EXPECT_NE(&sound->SourceOf(third)->gameObject(), object) << "one object is never handed out twice";
    EXPECT_EQ(sound->PooledObjectCount(), 2u);
}

TEST_F(SoundManagerTest, SameClipSoundsNearAPlayingOneAreDroppedWhenAsked) {
    Build();
    struct Case {
        float apart;
        size_t played;
    };
    for (const Case& c : std::vector<Case>{{3, 1}, {6, 2}, {5, 2}}) {
        const size_t before = sound->TrackedCount();
        sound->PlaySound3D(SoundName::HitPinatas, AudioSetting::Default, {0, 0, 0}, 1, 10, 500, true);
        sound->PlaySound3D(SoundName::HitPinatas, AudioSetting::Default, {c.apart, 0, 0}, 1, 10, 500, true);
        EXPECT_EQ(sound->TrackedCount() - before, c.played) << c.apart << " units apart";
        Run(2);
    }
    sound->PlaySound3D(SoundName::HitPinatas, AudioSetting::Default, {0, 0, 0}, 1, 10, 500, false);
    sound->PlaySound3D(SoundName::HitPinatas, AudioSetting::Default, {0, 0, 0}, 1, 10, 500, false);
    EXPECT_EQ(sound->TrackedCount(), 2u) << "without the check both play";
}

TEST_F(SoundManagerTest, ChannelFadesEndOnTheirExactTargetInGameTime) {
    Build();
    Q::GameDatas::SetMusicValue(-10);
    sound->MuteMusic(false, false);
    ASSERT_FLOAT_EQ(Music(), -10);

    sound->MuteMusic(true, true);
    EXPECT_TRUE(sound->isFading());
    EXPECT_NEAR(RunUntilFadesEnd(5), 0.75f, 0.05f);
    EXPECT_EQ(Music(), -80);

    sound->MuteMusic(false, true);
    EXPECT_NEAR(RunUntilFadesEnd(5), 1.0f, 0.05f);
    EXPECT_EQ(Music(), -10) << "exactly the stored value";

    Q::GameDatas::SetMusicValue(-20);
    sound->MuteMusic(false, true);
    EXPECT_LT(RunUntilFadesEnd(5), 0.05f);
    EXPECT_EQ(Music(), -10) << "a channel above its stored value keeps its level";
}

TEST_F(SoundManagerTest, FadesFollowTheTimeScale) {
    Build();
    Q::GameDatas::SetSoundValue(0);
    sound->MuteSound(false, false);
    Frames(30);
    engine::Time::SetTimeScale(0.5f);
    Frames(30);
    sound->MuteSound(true, true);
    EXPECT_NEAR(RunUntilFadesEnd(5), 1.5f, 0.1f);
    EXPECT_EQ(sound->CurrentSfxValue(), -80);

    engine::Time::SetTimeScale(2);
    sound->MuteSound(false, true);
    EXPECT_NEAR(RunUntilFadesEnd(5), 0.5f, 0.1f);
    EXPECT_EQ(sound->CurrentSfxValue(), 0);
    engine::Time::SetTimeScale(1);
}

TEST_F(SoundManagerTest, ANewRequestCancelsTheRunningFadeOfItsChannel) {
    Build();
    Q::GameDatas::SetMusicValue(-5);
    sound->MuteMusic(false, false);
    sound->MuteMusic(true, true);
    Frames(10);
    sound->MuteMusic(false, true);
    RunUntilFadesEnd(5);
    Frames(60);
    EXPECT_EQ(Music(), -5) << "the mute fade stopped pulling the level down";

    sound->MuteMusic(true, true);
    Frames(10);
    sound->SetMusicValue(0.5f);
    Frames(60);
    EXPECT_FLOAT_EQ(Music(), -22.5f) << "the slider wins over a running fade";
    EXPECT_FALSE(sound->isFading());

    sound->MuteMusic(true, true);
    sound->MuteMusicAndSoundTemp(false);
    EXPECT_FALSE(sound->isFading());
    EXPECT_FLOAT_EQ(Music(), -22.5f);
}

TEST_F(SoundManagerTest, SourceFadeInsEndEvenForTargetsAboveOne) {
    Build();
    const SoundHandle loud = sound->PlaySound(Clip(SoundName::CrowdCheering), AudioSetting::DefaultFade, 1.5f);
    EXPECT_NEAR(RunUntilFadesEnd(5), 1.0f, 0.05f);
    EXPECT_EQ(sound->SourceOf(loud)->volume(), 1);
    EXPECT_FALSE(sound->isFading());
}

TEST_F(SoundManagerTest, StopSoundFadeFadesOutAndReleasesOnce) {
    Build();
    const SoundHandle loop = sound->PlaySound(Clip(SoundName::TireSkid), AudioSetting::Loop, 1);
    sound->StopSoundFade(Clip(SoundName::TireSkid));
    sound->StopSoundFade(Clip(SoundName::TireSkid));
    Run(0.4f);
    ASSERT_NE(sound->SourceOf(loop), nullptr);
    EXPECT_LT(sound->SourceOf(loop)->volume(), 0.6f);
    Run(0.5f);
    EXPECT_EQ(sound->SourceOf(loop), nullptr);
    EXPECT_FALSE(sound->isFading());
    EXPECT_EQ(sound->PooledObjectCount(), 1u);
}

TEST_F(SoundManagerTest, FreeSourcesFadeWithoutRelease) {
    Build();
    auto* source = engine::GameObject::Create("Engine")->AddComponent<engine::AudioSource>();
    source->SetVolume(0);
    sound->FadeInAudio(*source, 0.6f);
    RunUntilFadesEnd(5);
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);
    sound->FadeOutAudio(*source);
    RunUntilFadesEnd(5);
    EXPECT_EQ(source->volume(), 0);

    sound->FadeInAudio(*source, 1);
    engine::Destroy(&source->gameObject());
    Frames(3);
    EXPECT_FALSE(sound->isFading()) << "a fade of a destroyed source ends";
}

TEST_F(SoundManagerTest, TheMusicChainWithOneTrackKeepsPlayingIt) {
    Build(std::vector{engine::AudioClip::Create("BGM_Only", 3)});
    sound->PlayBGM(0.3f);
    EXPECT_EQ(Q::GameDatas::LastBGMName(), "BGM_Only");
    Run(1);
    EXPECT_EQ(sound->TrackedCount(), 1u);
    Run(2.5f);  // length - 1 s, then 0.75 s fade-out
    EXPECT_EQ(sound->TrackedCount(), 0u);
    Run(1.5f);  // 2.5 s after the fade-out started
    EXPECT_EQ(sound->TrackedCount(), 1u) << "the same track again";
    EXPECT_EQ(sound->currentBGM, 0);
}

TEST_F(SoundManagerTest, ConsecutiveTracksNeverShareAName) {
    Build(std::vector{engine::AudioClip::Create("A", 2), engine::AudioClip::Create("B", 2), engine::AudioClip::Create("C", 2)});
    Q::GameDatas::SetLastBGMName("A");
    std::vector<std::string> played;
    sound->PlayBGM(0.3f);
    for (int i = 0; i < 12; ++i) {
        played.push_back(Q::GameDatas::LastBGMName());
        Run(3.5f);  // one cycle: length - 1 + 2.5
    }
    EXPECT_NE(played.front(), "A");
    for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << i;
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), 3u);
}

TEST_F(SoundManagerTest, WithoutTracksTheChainDoesNothingAndStopBGMEndsIt) {
    Build(std::vector<engine::AudioClipPtr>{});
    sound->PlayBGM(0.3f);
    Frames(2);
    EXPECT_EQ(sound->TrackedCount(), 0u);

    Build(std::vector{engine::AudioClip::Create("A", 10)});
    sound->PlayBGM(0.3f);
    Run(2);
    sound->StopBGM();
    Run(1);
    EXPECT_EQ(sound->TrackedCount(), 0u);
    Run(20);
    EXPECT_EQ(sound->TrackedCount(), 0u) << "the chain is over";
}

TEST_F(SoundManagerTest, ADuplicateEffectRowEndsTheRegistration) {
    Q::SoundSettings settings = Q::SoundSettings::Load(ContentData() / "sound.json");
    settings.listSound.insert(settings.listSound.begin() + 2, settings.listSound[0]);
    engine::LogCapture capture;
    {
        engine::ConstructionScope scope;
        sound = engine::GameObject::Create("SoundManager")->AddComponent<Q::SoundManager>();
        settings.ApplyTo(*sound);
    }
    EXPECT_EQ(sound->dicSound.size(), 2u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "ButtonClick"));
}

TEST_F(SoundManagerTest, DestroyingTheServiceEndsItsSoundsAndFades) {
    Build();
    sound->PlaySound(SoundName::CheckPoint, AudioSetting::Default, 1);
    sound->PlaySound(SoundName::NitroBoost, AudioSetting::DefaultFade, 1);
    sound->MuteMusic(true, true);
    sound->PlayBGM(0.3f);
    engine::Destroy(&sound->gameObject());
    Run(5);
    EXPECT_EQ(engine::FindObjectsOfType<engine::AudioSource>().size(), 0u);
}

TEST_F(SoundManagerTest, AFreshServiceWithoutEditorDataStillPlaysFreeClips) {
    Q::SoundManager* fresh = Q::SoundManager::Instance();
    const SoundHandle played = fresh->PlaySound(engine::AudioClip::Create("Blip", 0.5f), AudioSetting::Default, 1);
    EXPECT_NE(fresh->SourceOf(played), nullptr);
    fresh->MuteMusic(true, true);
    EXPECT_FALSE(fresh->isFading());
    Run(1);
    EXPECT_EQ(fresh->TrackedCount(), 0u);
}

}  // namespace
}  // namespace foundation_test
