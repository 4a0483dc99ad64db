#include <gtest/gtest.h>

#include "platform/audio/audio_mixer.h"
#include "platform/core/log.h"

using namespace engine;

namespace {

class Mixer : public ::testing::Test {
protected:
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("GameAudioMixer");
    std::shared_ptr<AudioMixerGroup> sfx = mixer->AddGroup("SFX");
    std::shared_ptr<AudioMixerGroup> music = mixer->AddGroup("Music");
    Mixer() {
        mixer->ExposeParameter("SFXVolume", sfx);
        mixer->ExposeParameter("MusicVolume", music);
    }
};

TEST_F(Mixer, ParametersClampToTheDecibelRangeAndReadBack) {
    struct Case {
        float set;
        float read;
    };
    const Case cases[] = {{0, 0}, {-36, -36}, {-22.5f, -22.5f}, {-80, -80}, {-200, -80}, {20, 20}, {35, 20}};
    for (const Case& c : cases) {
        EXPECT_TRUE(mixer->SetFloat("SFXVolume", c.set));
        float value = 123;
        EXPECT_TRUE(mixer->GetFloat("SFXVolume", value));
        EXPECT_EQ(value, c.read) << c.set;
        EXPECT_EQ(sfx->volume(), c.read);
    }
    float music_value = 123;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", music_value));
    EXPECT_EQ(music_value, 0);  // the other channel is untouched
}

TEST_F(Mixer, UnknownParametersAreRefusedAndLeaveTheOutputAlone) {
    LogCapture log;
    EXPECT_FALSE(mixer->SetFloat("Master", -10));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no exposed parameter Master"));
    float value = 7;
    EXPECT_FALSE(mixer->GetFloat("Master", value));
    EXPECT_EQ(value, 7);
}

TEST_F(Mixer, GroupsAreFoundByNameAndOnlyOwnGroupsCanBeExposed) {
    EXPECT_EQ(mixer->FindGroup("Music"), music);
    EXPECT_EQ(mixer->FindGroup("Voice"), nullptr);
    auto other = AudioMixer::Create("Other");
    LogCapture log;
    mixer->ExposeParameter("Foreign", other->AddGroup("Foreign"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "must drive a group of this mixer"));
    EXPECT_FALSE(mixer->SetFloat("Foreign", 0));
}

}  // namespace
