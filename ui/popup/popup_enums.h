#pragma once
// The choices a designer makes for a popup member and its steps, with their names as the popup
// tables write them.
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"

namespace QuavGame::Ultilities {

enum class EFFECT { Move = 0, Rotate = 1, Scale = 2, Shake = 3, Punch = 4, Fade = 5, Nothing = 6 };
enum class MOVEEFFECT { Custom = 0, FromBelow = 1, FromAbove = 2, FromLeft = 3, FromRight = 4 };
// What a step waits for before the next one: its tween (Sequence), its delay (Delay) or one frame.
enum class ACTIVATETYPE { Sequence = 0, Delay = 1, Continuously = 2 };
// Same: one sound for show and close; Seperate: a show sound and a close sound.
enum class SOUNDTRIGGER { None = 0, Same = 1, Seperate = 2 };
// SeperateDelay: the member's own sound delays; SameAsPopup: its show or close delay.
enum class SOUNDDELAY { SeperateDelay = 0, SameAsPopup = 1 };
enum class KEEPPOSATINIT { No = 0, Yes = 1 };
enum class SAFREAREA { No = 0, Yes = 1 };
// Whether a call's listed members run one of their alternative step lists.
enum class MULTIEFFECT { No = 0, Yes = 1 };

}  // namespace QuavGame::Ultilities

template <>
struct Base::EnumTable<QuavGame::Ultilities::EFFECT> {
    using E = QuavGame::Ultilities::EFFECT;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::Move, N("Move")},   std::pair{E::Rotate, N("Rotate")},
                                        std::pair{E::Scale, N("Scale")}, std::pair{E::Shake, N("Shake")},
                                        std::pair{E::Punch, N("Punch")}, std::pair{E::Fade, N("Fade")},
                                        std::pair{E::Nothing, N("Nothing")}};
};

template <>
struct Base::EnumTable<QuavGame::Ultilities::MOVEEFFECT> {
    using E = QuavGame::Ultilities::MOVEEFFECT;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::Custom, N("Custom")}, std::pair{E::FromBelow, N("FromBelow")},
                                        std::pair{E::FromAbove, N("FromAbove")},
                                        std::pair{E::FromLeft, N("FromLeft")},
                                        std::pair{E::FromRight, N("FromRight")}};
};

template <>
struct Base::EnumTable<QuavGame::Ultilities::ACTIVATETYPE> {
    using E = QuavGame::Ultilities::ACTIVATETYPE;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::Sequence, N("Sequence")}, std::pair{E::Delay, N("Delay")},
                                        std::pair{E::Continuously, N("Continuously")}};
};

template <>
struct Base::EnumTable<QuavGame::Ultilities::SOUNDTRIGGER> {
    using E = QuavGame::Ultilities::SOUNDTRIGGER;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::None, N("None")}, std::pair{E::Same, N("Same")},
                                        std::pair{E::Seperate, N("Seperate")}};
};

template <>
struct Base::EnumTable<QuavGame::Ultilities::SOUNDDELAY> {
    using E = QuavGame::Ultilities::SOUNDDELAY;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::SeperateDelay, N("SeperateDelay")},
                                        std::pair{E::SameAsPopup, N("SameAsPopup")}};
};

template <>
struct Base::EnumTable<QuavGame::Ultilities::KEEPPOSATINIT> {
    using E = QuavGame::Ultilities::KEEPPOSATINIT;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::No, N("No")}, std::pair{E::Yes, N("Yes")}};
};

template <>
struct Base::EnumTable<QuavGame::Ultilities::SAFREAREA> {
    using E = QuavGame::Ultilities::SAFREAREA;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::No, N("No")}, std::pair{E::Yes, N("Yes")}};
};

template <>
struct Base::EnumTable<QuavGame::Ultilities::MULTIEFFECT> {
    using E = QuavGame::Ultilities::MULTIEFFECT;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::No, N("No")}, std::pair{E::Yes, N("Yes")}};
};
