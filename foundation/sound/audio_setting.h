#pragma once
// How one sound is played, with the five presets (all at priority 128, pitch 1, volume 1).
#include <cstdint>

#include "foundation/sound/sound_name.h"

namespace QuavGame::Ultilities {

struct AudioSetting {
    // Start silent and fade in.
    bool fade = false;
    bool loop = false;
    int32_t priority = 128;
    float pitch = 1;
    // Carried but not used: the play operations take the volume as an argument.
    float volume = 1;
    AudioType audioType = AudioType::Sound;
    // The source is not released by itself when the clip ends.
    bool noneSeamlessly = false;

    static const AudioSetting Default;
    static const AudioSetting DefaultFade;
    static const AudioSetting Loop;
    static const AudioSetting Music;
    static const AudioSetting MusicNoLoop;
};

inline constexpr AudioSetting AudioSetting::Default{false, false, 128, 1, 1, AudioType::Sound, false};
inline constexpr AudioSetting AudioSetting::DefaultFade{true, false, 128, 1, 1, AudioType::Sound, false};
inline constexpr AudioSetting AudioSetting::Loop{false, true, 128, 1, 1, AudioType::Sound, false};
inline constexpr AudioSetting AudioSetting::Music{true, true, 128, 1, 1, AudioType::Music, false};
inline constexpr AudioSetting AudioSetting::MusicNoLoop{true, false, 128, 1, 1, AudioType::Music, true};

}  // namespace QuavGame::Ultilities
