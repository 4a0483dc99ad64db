#pragma once
// One row of the effect table: the effect's name and its clip.
#include <string>

#include "platform/audio/audio_clip.h"

namespace QuavGame::Ultilities {

struct SoundData {
    std::string soundName;
    engine::AudioClipPtr clip;
};

}  // namespace QuavGame::Ultilities
