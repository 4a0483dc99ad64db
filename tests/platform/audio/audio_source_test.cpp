#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class Sources : public testing_support::TestWorld {
protected:
    GameObject* speaker = GameObject::Create("speaker");
    AudioSource* source = speaker->AddComponent<AudioSource>();
    AudioClipPtr clip = AudioClip::Create("TireSkid", 1.5f);
};

TEST_F(Sources, SettingsReadBackWithVolumeAndBlendClamped) {
    auto mixer = AudioMixer::Create("mixer");
    auto sfx = mixer->AddGroup("SFX");
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetPriority(128);
    source->SetPitch(1.2f);
    source->SetVolume(1.7f);
    source->SetSpatialBlend(1);
    source->SetMinDistance(2);
    source->SetMaxDistance(40);
    source->SetOutputAudioMixerGroup(sfx);
    EXPECT_EQ(source->clip()->name(), "TireSkid");
    EXPECT_EQ(source->clip()->length(), 1.5f);
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(source->priority(), 128);
    EXPECT_EQ(source->pitch(), 1.2f);
    EXPECT_EQ(source->volume(), 1);
    EXPECT_EQ(source->spatialBlend(), 1);
    EXPECT_EQ(source->minDistance(), 2);
    EXPECT_EQ(source->maxDistance(), 40);
    EXPECT_EQ(source->outputAudioMixerGroup(), sfx);
    source->SetVolume(-1);
    source->SetSpatialBlend(3);
    EXPECT_EQ(source->volume(), 0);
    EXPECT_EQ(source->spatialBlend(), 1);
}

TEST_F(Sources, PlaybackEndsAfterLengthOverAbsolutePitchOfGameTime) {
    struct Case {
        float pitch;
        int frames;  // 1.5 s / |pitch| at 60 frames a second
    };
    const Case cases[] = {{1, 90}, {2, 45}, {0.5f, 180}, {-1, 90}, {1.5f, 60}};
    for (const Case& c : cases) {
        source->SetClip(clip);
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        Frames(c.frames - 1);
        EXPECT_TRUE(source->isPlaying()) << c.pitch;
        Frames(2);
        EXPECT_FALSE(source->isPlaying()) << c.pitch;
        EXPECT_EQ(source->time(), 0);
    }
}

TEST_F(Sources, PlaybackFollowsGameTimeAndTheListenersPause) {
    source->SetClip(clip);
    source->Play();
    Time::SetTimeScale(0);
    Frames(200);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    Time::SetTimeScale(1);
    AudioListener::SetPause(true);
    Frames(200);
    EXPECT_EQ(source->time(), 0);
    AudioListener::SetPause(false);
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
}

TEST_F(Sources, ALoopingClipWrapsAndNeverEnds) {
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    Frames(120);  // 2 s into a 1.5 s clip
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
}

TEST_F(Sources, PauseHoldsTheTimeStopRewindsAndPlayRestarts) {
    source->SetClip(clip);
    source->Play();
    Frames(30);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    source->UnPause();
    Frames(30);
    EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
    source->Play();
    EXPECT_EQ(source->time(), 0);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    Frames(1);
    EXPECT_EQ(source->time(), 0);
}

TEST_F(Sources, ASourceWithoutAClipOrOnAnInactiveObjectDoesNotPlay) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(clip);
    speaker->SetActive(false);
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled source cannot play"));
}

TEST_F(Sources, DeactivatingTheObjectStopsPlayback) {
    source->SetClip(clip);
    source->Play();
    Frames(10);
    speaker->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    speaker->SetActive(true);
    Frames(10);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sources, ListenerVolumeIsClampedAndReadsBack) {
    EXPECT_EQ(AudioListener::volume(), 1);
    AudioListener::SetVolume(0.4f);
    EXPECT_EQ(AudioListener::volume(), 0.4f);
    AudioListener::SetVolume(2);
    EXPECT_EQ(AudioListener::volume(), 1);
    AudioListener::SetVolume(-1);
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
