#pragma once
// The game's real save: one typed property per global key of the settings store. The key text is the
// property name; a key never written reads its default; a set is stored at once. Flags are the texts
// "true" and "false" and their readers compare exactly, so any other text counts as the other value.
#include <string>
#include <string_view>

namespace QuavGame::Ultilities {

class GameDatas {
public:
    static std::string Shadow();
    static void SetShadow(std::string_view value);
    static std::string LastBGMName();
    static void SetLastBGMName(std::string_view value);
    static std::string CheckQualityFirstTime();
    static void SetCheckQualityFirstTime(std::string_view value);
    // Volumes in decibels, -45 (lowest) to 0 (full).
    static float MusicValue();
    static void SetMusicValue(float value);
    static float SoundValue();
    static void SetSoundValue(float value);
    // Asset label of the car the player drives.
    static std::string CurrentVehicle();
    static void SetCurrentVehicle(std::string_view value);
    static std::string FirstTimePlaying();
    static void SetFirstTimePlaying(std::string_view value);
    static int Money();
    static void SetMoney(int value);
    // Whole metres driven in all runs.
    static int Distance();
    static void SetDistance(int value);
    static int Diamond();
    static void SetDiamond(int value);
    static int CurrentLevelJump();
    static void SetCurrentLevelJump(int value);
    static int CurrentLevelMegaRamp();
    static void SetCurrentLevelMegaRamp(int value);
    static int Nitro();
    static void SetNitro(int value);
    static float TimeShowPopUp();
    static void SetTimeShowPopUp(float value);
    static int QualitySettingIndex();
    static void SetQualitySettingIndex(int value);
    static std::string QualityCheckFirstTime();
    static void SetQualityCheckFirstTime(std::string_view value);
    static int CurrentLevelHighway();
    static void SetCurrentLevelHighway(int value);
    static float FirstTimeShowPopUp();
    static void SetFirstTimeShowPopUp(float value);
    static std::string HasShowFirstTimePopUp();
    static void SetHasShowFirstTimePopUp(std::string_view value);
    static int CurrentUnlockVehicleCheck();
    static void SetCurrentUnlockVehicleCheck(int value);
    static std::string FirstTimeToGame();
    static void SetFirstTimeToGame(std::string_view value);
    static std::string HandTutorial();
    static void SetHandTutorial(std::string_view value);
    static int NitroPressCount();
    static void SetNitroPressCount(int value);
    static int FreeRoamCount();
    static void SetFreeRoamCount(int value);
    static int CurrentLevelHunting();
    static void SetCurrentLevelHunting(int value);
    static std::string Rated();
    static void SetRated(std::string_view value);
    static std::string TutorialFirstime();
    static void SetTutorialFirstime(std::string_view value);
    static float TutorialTime();
    static void SetTutorialTime(float value);
    static int CurrentLevelClimb1();
    static void SetCurrentLevelClimb1(int value);
    static int CurrentLevelClimb2();
    static void SetCurrentLevelClimb2(int value);
    static int TimeBreak();
    static void SetTimeBreak(int value);
    static int PlayerCount();
    static void SetPlayerCount(int value);
    // Index of the next highway level.
    static int CurrentLevelMountian();
    static void SetCurrentLevelMountian(int value);
    static std::string UseInter();
    static void SetUseInter(std::string_view value);
    static std::string UseNative();
    static void SetUseNative(std::string_view value);
};

}  // namespace QuavGame::Ultilities
