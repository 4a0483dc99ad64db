// The game's one sound service across scene loads: the music chain started at the first home arrival
// plays on through free roam and back home.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/settings/game_datas.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "tests/content/support/content_world.h"

namespace content_test {
namespace {

using MusicAcrossScenesTest = ContentWorld;

// The sources playing on the music channel.
std::vector<engine::AudioSource*> PlayingMusic() {
    std::vector<engine::AudioSource*> playing;
    Q::SoundManager* sound = Q::SoundManager::Instance();
    for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>())
        if (source->isPlaying() && source->outputAudioMixerGroup() == sound->Music) playing.push_back(source);
    return playing;
}

TEST_F(MusicAcrossScenesTest, TheMusicStartedAtTheFirstHomeArrivalPlaysOnThroughFreeRoamAndBackHome) {
    ASSERT_TRUE(Boot());
    Q::SoundManager* service = Q::SoundManager::Instance();
    ASSERT_EQ(PlayingMusic().size(), 1u);
    const engine::AudioClipPtr track = PlayingMusic().front()->clip();

    int silentFrames = 0;
    auto listen = [&] { silentFrames += PlayingMusic().empty(); };
    ASSERT_TRUE(DriveOff(listen));
    EXPECT_EQ(Q::SoundManager::Instance(), service);
    EXPECT_EQ(service->CurrentMusicValue(), Q::GameDatas::MusicValue()) << "unmuted on arrival";
    ASSERT_TRUE(BackHome(listen));
    ASSERT_TRUE(DriveOff(listen));
    ASSERT_TRUE(BackHome(listen));

    EXPECT_EQ(silentFrames, 0);
    EXPECT_EQ(engine::FindObjectsOfType<Q::SoundManager>().size(), 1u);
    EXPECT_EQ(Q::SoundManager::Instance(), service);
    ASSERT_EQ(PlayingMusic().size(), 1u);
    EXPECT_EQ(PlayingMusic().front()->clip(), track) << "the same track plays on";
    EXPECT_EQ(service->CurrentMusicValue(), Q::GameDatas::MusicValue());
}

}  // namespace
}  // namespace content_test
