#pragma once
// The named sound effects of the effect table, and the two mixer channels.
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"

namespace QuavGame::Ultilities {

enum class SoundName {
    None = 0,
    ButtonClick = 1,
    ColorChange = 2,
    TireAndRimChange = 3,
    TireSkid = 4,
    NitroBoost = 5,
    MoneyHit = 6,
    CheckPoint = 7,
    HitPinatas = 8,
    CrowdCheering = 9,
    PassJump = 10,
};

// Sound: the effects channel; Music: the music channel.
enum class AudioType { Sound = 0, Music = 1 };

}  // namespace QuavGame::Ultilities

template <>
struct Base::EnumTable<QuavGame::Ultilities::SoundName> {
    using E = QuavGame::Ultilities::SoundName;
    using N = std::string_view;
    static constexpr std::array entries{
        std::pair{E::None, N("None")},
        std::pair{E::ButtonClick, N("ButtonClick")},
        std::pair{E::ColorChange, N("ColorChange")},
        std::pair{E::TireAndRimChange, N("TireAndRimChange")},
        std::pair{E::TireSkid, N("TireSkid")},
        std::pair{E::NitroBoost, N("NitroBoost")},
        std::pair{E::MoneyHit, N("MoneyHit")},
        std::pair{E::CheckPoint, N("CheckPoint")},
        std::pair{E::HitPinatas, N("HitPinatas")},
        std::pair{E::CrowdCheering, N("CrowdCheering")},
        std::pair{E::PassJump, N("PassJump")},
    };
};

template <>
struct Base::EnumTable<QuavGame::Ultilities::AudioType> {
    using E = QuavGame::Ultilities::AudioType;
    static constexpr std::array entries{std::pair{E::Sound, std::string_view("Sound")},
                                        std::pair{E::Music, std::string_view("Music")}};
};
