#pragma once
// The game's real save: one typed property per global key of the settings store. The key text is the
// property name; a key never written reads its default; a set is stored at once. Flags are the texts
// "true" and "false" and their readers compare exactly, so any other text counts as the other value.
#include <string>
#include <string_view>

namespace QuavGame::Ultilities {

// How a key is kept in the store: the value its reader returns, what its setter takes, and the typed
// store entry both go through.
namespace stored {
template <class V, class A = V>
struct Form {
    using Value = V;
    using Argument = A;
    static Value Read(std::string_view key, Argument fallback);
    static void Write(std::string_view key, Argument value);
};
using Int = Form<int>;
using Float = Form<float>;
using Text = Form<std::string, std::string_view>;
}  // namespace stored

// Every stored key once, in declaration order: name (also the key text), storage form, default.
// MusicValue and SoundValue are volumes in decibels, -45 (lowest) to 0 (full); CurrentVehicle is the
// asset label of the car the player drives; Distance is whole metres driven in all runs;
// CurrentLevelMountian is the index of the next highway level.
#define QUAV_GAME_DATAS_KEYS(KEY)                         \
    KEY(Shadow, Text, "false")                            \
    KEY(LastBGMName, Text, "")                            \
    KEY(CheckQualityFirstTime, Text, "false")             \
    KEY(MusicValue, Float, 0.0f)                          \
    KEY(SoundValue, Float, 0.0f)                          \
    KEY(CurrentVehicle, Text, "2018_Bmw_M5_Vehicle")      \
    KEY(FirstTimePlaying, Text, "false")                  \
    KEY(Money, Int, 0)                                    \
    KEY(Distance, Int, 0)                                 \
    KEY(Diamond, Int, 0)                                  \
    KEY(CurrentLevelJump, Int, 0)                         \
    KEY(CurrentLevelMegaRamp, Int, 0)                     \
    KEY(Nitro, Int, 1)                                    \
    KEY(TimeShowPopUp, Float, 60.0f)                      \
    KEY(QualitySettingIndex, Int, 0)                      \
    KEY(QualityCheckFirstTime, Text, "false")             \
    KEY(CurrentLevelHighway, Int, 0)                      \
    KEY(FirstTimeShowPopUp, Float, 10.0f)                 \
    KEY(HasShowFirstTimePopUp, Text, "false")             \
    KEY(CurrentUnlockVehicleCheck, Int, 0)                \
    KEY(FirstTimeToGame, Text, "false")                   \
    KEY(HandTutorial, Text, "false")                      \
    KEY(NitroPressCount, Int, 0)                          \
    KEY(FreeRoamCount, Int, 0)                            \
    KEY(CurrentLevelHunting, Int, 0)                      \
    KEY(Rated, Text, "false")                             \
    KEY(TutorialFirstime, Text, "false")                  \
    KEY(TutorialTime, Float, 90.0f)                       \
    KEY(CurrentLevelClimb1, Int, 1)                       \
    KEY(CurrentLevelClimb2, Int, 1)                       \
    KEY(TimeBreak, Int, 10)                               \
    KEY(PlayerCount, Int, 0)                              \
    KEY(CurrentLevelMountian, Int, 0)                     \
    KEY(UseInter, Text, "true")                           \
    KEY(UseNative, Text, "true")

class GameDatas {
public:
#define QUAV_GAME_DATAS_DECLARE(name, form, fallback) \
    static stored::form::Value name();                 \
    static void Set##name(stored::form::Argument value);
    QUAV_GAME_DATAS_KEYS(QUAV_GAME_DATAS_DECLARE)
#undef QUAV_GAME_DATAS_DECLARE
};

}  // namespace QuavGame::Ultilities
