#include "foundation/settings/game_datas.h"

#include "platform/core/prefs.h"

namespace QuavGame::Ultilities {

// Each property reads and writes the key of its own name.
std::string GameDatas::Shadow() { return engine::Prefs::GetString("Shadow", "false"); }
void GameDatas::SetShadow(std::string_view value) { engine::Prefs::SetString("Shadow", value); }
std::string GameDatas::LastBGMName() { return engine::Prefs::GetString("LastBGMName", ""); }
void GameDatas::SetLastBGMName(std::string_view value) { engine::Prefs::SetString("LastBGMName", value); }
std::string GameDatas::CheckQualityFirstTime() { return engine::Prefs::GetString("CheckQualityFirstTime", "false"); }
void GameDatas::SetCheckQualityFirstTime(std::string_view value) { engine::Prefs::SetString("CheckQualityFirstTime", value); }
float GameDatas::MusicValue() { return engine::Prefs::GetFloat("MusicValue", 0.0f); }
void GameDatas::SetMusicValue(float value) { engine::Prefs::SetFloat("MusicValue", value); }
float GameDatas::SoundValue() { return engine::Prefs::GetFloat("SoundValue", 0.0f); }
void GameDatas::SetSoundValue(float value) { engine::Prefs::SetFloat("SoundValue", value); }
std::string GameDatas::CurrentVehicle() { return engine::Prefs::GetString("CurrentVehicle", "2018_Bmw_M5_Vehicle"); }
void GameDatas::SetCurrentVehicle(std::string_view value) { engine::Prefs::SetString("CurrentVehicle", value); }
std::string GameDatas::FirstTimePlaying() { return engine::Prefs::GetString("FirstTimePlaying", "false"); }
void GameDatas::SetFirstTimePlaying(std::string_view value) { engine::Prefs::SetString("FirstTimePlaying", value); }
int GameDatas::Money() { return engine::Prefs::GetInt("Money", 0); }
void GameDatas::SetMoney(int value) { engine::Prefs::SetInt("Money", value); }
int GameDatas::Distance() { return engine::Prefs::GetInt("Distance", 0); }
void GameDatas::SetDistance(int value) { engine::Prefs::SetInt("Distance", value); }
int GameDatas::Diamond() { return engine::Prefs::GetInt("Diamond", 0); }
void GameDatas::SetDiamond(int value) { engine::Prefs::SetInt("Diamond", value); }
int GameDatas::CurrentLevelJump() { return engine::Prefs::GetInt("CurrentLevelJump", 0); }
void GameDatas::SetCurrentLevelJump(int value) { engine::Prefs::SetInt("CurrentLevelJump", value); }
int GameDatas::CurrentLevelMegaRamp() { return engine::Prefs::GetInt("CurrentLevelMegaRamp", 0); }
void GameDatas::SetCurrentLevelMegaRamp(int value) { engine::Prefs::SetInt("CurrentLevelMegaRamp", value); }
int GameDatas::Nitro() { return engine::Prefs::GetInt("Nitro", 1); }
void GameDatas::SetNitro(int value) { engine::Prefs::SetInt("Nitro", value); }
float GameDatas::TimeShowPopUp() { return engine::Prefs::GetFloat("TimeShowPopUp", 60.0f); }
void GameDatas::SetTimeShowPopUp(float value) { engine::Prefs::SetFloat("TimeShowPopUp", value); }
int GameDatas::QualitySettingIndex() { return engine::Prefs::GetInt("QualitySettingIndex", 0); }
void GameDatas::SetQualitySettingIndex(int value) { engine::Prefs::SetInt("QualitySettingIndex", value); }
std::string GameDatas::QualityCheckFirstTime() { return engine::Prefs::GetString("QualityCheckFirstTime", "false"); }
void GameDatas::SetQualityCheckFirstTime(std::string_view value) { engine::Prefs::SetString("QualityCheckFirstTime", value); }
int GameDatas::CurrentLevelHighway() { return engine::Prefs::GetInt("CurrentLevelHighway", 0); }
void GameDatas::SetCurrentLevelHighway(int value) { engine::Prefs::SetInt("CurrentLevelHighway", value); }
float GameDatas::FirstTimeShowPopUp() { return engine::Prefs::GetFloat("FirstTimeShowPopUp", 10.0f); }
void GameDatas::SetFirstTimeShowPopUp(float value) { engine::Prefs::SetFloat("FirstTimeShowPopUp", value); }
std::string GameDatas::HasShowFirstTimePopUp() { return engine::Prefs::GetString("HasShowFirstTimePopUp", "false"); }
void GameDatas::SetHasShowFirstTimePopUp(std::string_view value) { engine::Prefs::SetString("HasShowFirstTimePopUp", value); }
int GameDatas::CurrentUnlockVehicleCheck() { return engine::Prefs::GetInt("CurrentUnlockVehicleCheck", 0); }
void GameDatas::SetCurrentUnlockVehicleCheck(int value) { engine::Prefs::SetInt("CurrentUnlockVehicleCheck", value); }
std::string GameDatas::FirstTimeToGame() { return engine::Prefs::GetString("FirstTimeToGame", "false"); }
void GameDatas::SetFirstTimeToGame(std::string_view value) { engine::Prefs::SetString("FirstTimeToGame", value); }
std::string GameDatas::HandTutorial() { return engine::Prefs::GetString("HandTutorial", "false"); }
void GameDatas::SetHandTutorial(std::string_view value) { engine::Prefs::SetString("HandTutorial", value); }
int GameDatas::NitroPressCount() { return engine::Prefs::GetInt("NitroPressCount", 0); }
void GameDatas::SetNitroPressCount(int value) { engine::Prefs::SetInt("NitroPressCount", value); }
int GameDatas::FreeRoamCount() { return engine::Prefs::GetInt("FreeRoamCount", 0); }
void GameDatas::SetFreeRoamCount(int value) { engine::Prefs::SetInt("FreeRoamCount", value); }
int GameDatas::CurrentLevelHunting() { return engine::Prefs::GetInt("CurrentLevelHunting", 0); }
void GameDatas::SetCurrentLevelHunting(int value) { engine::Prefs::SetInt("CurrentLevelHunting", value); }
std::string GameDatas::Rated() { return engine::Prefs::GetString("Rated", "false"); }
void GameDatas::SetRated(std::string_view value) { engine::Prefs::SetString("Rated", value); }
std::string GameDatas::TutorialFirstime() { return engine::Prefs::GetString("TutorialFirstime", "false"); }
void GameDatas::SetTutorialFirstime(std::string_view value) { engine::Prefs::SetString("TutorialFirstime", value); }
float GameDatas::TutorialTime() { return engine::Prefs::GetFloat("TutorialTime", 90.0f); }
void GameDatas::SetTutorialTime(float value) { engine::Prefs::SetFloat("TutorialTime", value); }
int GameDatas::CurrentLevelClimb1() { return engine::Prefs::GetInt("CurrentLevelClimb1", 1); }
void GameDatas::SetCurrentLevelClimb1(int value) { engine::Prefs::SetInt("CurrentLevelClimb1", value); }
int GameDatas::CurrentLevelClimb2() { return engine::Prefs::GetInt("CurrentLevelClimb2", 1); }
void GameDatas::SetCurrentLevelClimb2(int value) { engine::Prefs::SetInt("CurrentLevelClimb2", value); }
int GameDatas::TimeBreak() { return engine::Prefs::GetInt("TimeBreak", 10); }
void GameDatas::SetTimeBreak(int value) { engine::Prefs::SetInt("TimeBreak", value); }
int GameDatas::PlayerCount() { return engine::Prefs::GetInt("PlayerCount", 0); }
void GameDatas::SetPlayerCount(int value) { engine::Prefs::SetInt("PlayerCount", value); }
int GameDatas::CurrentLevelMountian() { return engine::Prefs::GetInt("CurrentLevelMountian", 0); }
void GameDatas::SetCurrentLevelMountian(int value) { engine::Prefs::SetInt("CurrentLevelMountian", value); }
std::string GameDatas::UseInter() { return engine::Prefs::GetString("UseInter", "true"); }
void GameDatas::SetUseInter(std::string_view value) { engine::Prefs::SetString("UseInter", value); }
std::string GameDatas::UseNative() { return engine::Prefs::GetString("UseNative", "true"); }
void GameDatas::SetUseNative(std::string_view value) { engine::Prefs::SetString("UseNative", value); }

}  // namespace QuavGame::Ultilities
