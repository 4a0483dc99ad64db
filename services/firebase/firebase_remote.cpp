/*
 * Binds the game's tuning to the remote configuration in both directions. Defaults collects the
 * values in force under their remote keys, and Init passes them to the service. Get then starts a
 * fetch whose outcome goes to Apply, which reads the same keys back into the tuning record and the
 * stored settings. Both directions share the key names as plain text, so a key has to be spelled
 * alike in Defaults and in Apply. The tuning record must exist before either of them runs.
 */
#include "services/firebase/firebase_remote.h"

#include <exception>
#include <string>

#include "foundation/data/data_manager.h"
#include "foundation/records/game_config.h"
#include "foundation/settings/game_datas.h"
#include "platform/core/log.h"

namespace Base {

namespace {

using QuavGame::Ultilities::GameDatas;
using Remote = FirebaseManager;

}  // namespace

// Dereferenced without a test, so the data manager must have its record in place before this is
// called. The leading colons pick the global DataManager from inside this namespace.
GameConfig& FirebaseRemote::gameConfig() { return *::DataManager::GameConfig; }

// Takes a snapshot at the time of the call: later changes to the record don't reach a list already
// handed over. A new remote key needs an entry here and a matching read in Apply. The type of each
// value should fit that read, for example a whole number for RemoteGetValueInt.
RemoteDefaults FirebaseRemote::Defaults() {
    GameConfig& c = gameConfig();
    return {
        {"bundleVersion", c.bundleVersion},
        {"forceVersion", c.forceVersion},
        {"inAppUpdate", c.inAppUpdate},
        {"FTUE_Play", c.FTUE_Play},
        {"FTUE_Character", c.FTUE_Character()},
        {"FTUE_CharacterSelect", c.FTUE_CharacterSelect()},
        {"FTUE_Level", c.FTUE_Level()},
        {"FTUE_LevelVariant", c.FTUE_LevelVariant()},
        {"timePlayToShowAd", c.timePlayToShowAd()},
        {"timePlayToShowAdReduce", c.timePlayToShowAdReduce()},
        {"timePlayToShowOpenAd", c.timePlayToShowOpenAd()},
        {"timeToWaitOpenAd", c.timeToWaitOpenAd()},
        {"adShowInterFTUE", c.adShowInterFTUE},
        {"adShowFromLevel", c.adShowFromLevel()},
        {"adInterOnStart", c.adInterOnStart()},
        {"adInterOnComplete", c.adInterOnComplete()},
        {"adUseBackup", c.adUseBackup},
        {"adUseBackupRewardInter", c.adUseBackupRewardInter},
        {"adUseBackupBannerInter", c.adUseBackupBannerInter},
        {"adUseOpenBackup", c.adUseOpenBackup},
        {"adUseNative", c.adUseNative},
        {"adUseNativeClickReLoad", c.adUseNativeClickReLoad()},
        {"adUseNativeTimeReLoad", c.adUseNativeTimeReLoad()},
        {"adUseNativeBannerHeight", c.adUseNativeBannerHeight()},
        {"adUseInPlay", c.adUseInPlay},
        {"forceInterToReward", c.forceInterToReward},
        {"rewardLevel", c.rewardLevel()},
        {"rewardByAd", c.rewardByAd()},
        {"rewardLevelScale", c.rewardLevelScale()},
        {"firstTimeToShowPopup", GameDatas::FirstTimeShowPopUp()},
        {"timeToShowPopup", GameDatas::TimeShowPopUp()},
        {"tutorialTime", GameDatas::TutorialTime()},
        {"timeBreak", GameDatas::TimeBreak()},
        {"use_inter", GameDatas::UseInter()},
        {"use_native", GameDatas::UseNative()},
    };
}

// Defaults is evaluated when this routine runs, so the tuning has to be loaded by then.
engine::Routine FirebaseRemote::Init() { co_await FirebaseManager::DoCheckStatus(Defaults(), kTimeOut); }

// The fetch is refused unless RemoteStatus is Completed; Apply then hears Faulted and leaves the
// game as it is. When this routine ends Apply has already run, so a caller that awaits it can use
// the new values straight away. It waits about 2.5 s at most and accepts values cached for up to
// 12 hours, or none in debug mode.
engine::Routine FirebaseRemote::Get() {
    co_await FirebaseManager::DoFetchRemoteData(&FirebaseRemote::Apply, kCacheExpirationHours, kTimeOut);
}

void FirebaseRemote::Apply(FirebaseStatus status) {
    // The other outcomes, among them NoInternet and TimeOut, stop here before anything is read or
    // saved.
    if (status != FirebaseStatus::Success) return;
    try {
        GameConfig& c = gameConfig();
        // Each read takes the value in force as its default, so an unknown or unusable key writes
        // back what was already there. With a rewardLevel of 50 and the remote text "abc",
        // RemoteGetValueInt returns 50 and the setter stores 50 again.
        c.bundleVersion = Remote::RemoteGetValueInt("bundleVersion", c.bundleVersion);
        c.forceVersion = Remote::RemoteGetValueString("forceVersion", c.forceVersion);
        c.inAppUpdate = Remote::RemoteGetValueBoolean("inAppUpdate", c.inAppUpdate);
        c.FTUE_Play = Remote::RemoteGetValueBoolean("FTUE_Play", c.FTUE_Play);
        // These fields are reached through accessor pairs, so the new value goes through the
        // setter instead of straight into a field.
        c.SetFTUE_Level(Remote::RemoteGetValueString("FTUE_Level", c.FTUE_Level()));
        c.SetFTUE_LevelVariant(Remote::RemoteGetValueString("FTUE_LevelVariant", c.FTUE_LevelVariant()));
        c.SetFTUE_Character(Remote::RemoteGetValueString("FTUE_Character", c.FTUE_Character()));
        c.SetFTUE_CharacterSelect(Remote::RemoteGetValueBoolean("FTUE_CharacterSelect", c.FTUE_CharacterSelect()));
        // The float reads test only that a number is finite; no range is checked at this point.
        c.SettimePlayToShowAd(Remote::RemoteGetValueFloat("timePlayToShowAd", c.timePlayToShowAd()));
        c.SettimePlayToShowAdReduce(Remote::RemoteGetValueFloat("timePlayToShowAdReduce", c.timePlayToShowAdReduce()));
        c.SettimePlayToShowOpenAd(Remote::RemoteGetValueFloat("timePlayToShowOpenAd", c.timePlayToShowOpenAd()));
        c.SettimeToWaitOpenAd(Remote::RemoteGetValueFloat("timeToWaitOpenAd", c.timeToWaitOpenAd()));
        c.adShowInterFTUE = Remote::RemoteGetValueInt("adShowInterFTUE", c.adShowInterFTUE);
        c.SetadShowFromLevel(Remote::RemoteGetValueInt("adShowFromLevel", c.adShowFromLevel()));
        c.SetadInterOnStart(Remote::RemoteGetValueBoolean("adInterOnStart", c.adInterOnStart()));
        c.SetadInterOnComplete(Remote::RemoteGetValueBoolean("adInterOnComplete", c.adInterOnComplete()));
        c.adUseBackup = Remote::RemoteGetValueBoolean("adUseBackup", c.adUseBackup);
        c.adUseBackupRewardInter = Remote::RemoteGetValueBoolean("adUseBackupRewardInter", c.adUseBackupRewardInter);
        c.adUseBackupBannerInter = Remote::RemoteGetValueBoolean("adUseBackupBannerInter", c.adUseBackupBannerInter);
        c.adUseOpenBackup = Remote::RemoteGetValueBoolean("adUseOpenBackup", c.adUseOpenBackup);
        c.adUseNative = Remote::RemoteGetValueBoolean("adUseNative", c.adUseNative);
        c.SetadUseNativeClickReLoad(Remote::RemoteGetValueBoolean("adUseNativeClickReLoad", c.adUseNativeClickReLoad()));
        c.SetadUseNativeTimeReLoad(Remote::RemoteGetValueFloat("adUseNativeTimeReLoad", c.adUseNativeTimeReLoad()));
        c.SetadUseNativeBannerHeight(
            Remote::RemoteGetValueFloat("adUseNativeBannerHeight", c.adUseNativeBannerHeight()));
        c.adUseInPlay = Remote::RemoteGetValueBoolean("adUseInPlay", c.adUseInPlay);
        c.forceInterToReward = Remote::RemoteGetValueBoolean("forceInterToReward", c.forceInterToReward);
        c.SetrewardLevel(Remote::RemoteGetValueInt("rewardLevel", c.rewardLevel()));
        c.SetrewardLevelScale(Remote::RemoteGetValueFloat("rewardLevelScale", c.rewardLevelScale()));
        c.SetrewardByAd(Remote::RemoteGetValueInt("rewardByAd", c.rewardByAd()));
        // From here on the targets are the static settings of GameDatas, not fields of the tuning
        // record. Some key names differ from the accessor names, so take the key from Defaults and
        // not from the setter.
        GameDatas::SetFirstTimeShowPopUp(
            Remote::RemoteGetValueFloat("firstTimeToShowPopup", GameDatas::FirstTimeShowPopUp()));
        GameDatas::SetTimeShowPopUp(Remote::RemoteGetValueFloat("timeToShowPopup", GameDatas::TimeShowPopUp()));
        GameDatas::SetTutorialTime(Remote::RemoteGetValueFloat("tutorialTime", GameDatas::TutorialTime()));
        // Unlike the three times before it this is a whole number, so it goes through the 32-bit
        // check of RemoteGetValueInt.
        GameDatas::SetTimeBreak(Remote::RemoteGetValueInt("timeBreak", GameDatas::TimeBreak()));
        // The last two settings are text despite their names, so a known key's text is taken over
        // as it stands, without a check.
        GameDatas::SetUseInter(Remote::RemoteGetValueString("use_inter", GameDatas::UseInter()));
        GameDatas::SetUseNative(Remote::RemoteGetValueString("use_native", GameDatas::UseNative()));
        ::DataManager::Save();
    } catch (const std::exception& e) {
        // An exception leaves the keys before it changed and skips the ones after it as well as
        // the save. It stops here, so the fetch callback that called Apply carries on.
        engine::Log::Exception(e.what());
    }
    // Runs after a complete pass and after a caught exception alike, but not when the fetch
    // failed.
    FirebaseManager::LogStatus();
}

}  // namespace Base
