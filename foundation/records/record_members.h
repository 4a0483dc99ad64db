#pragma once
// The stored members of the records, in declaration order, under their field names. One list serves
// every place that moves a whole record in or out (the data file and the editor's template), so they
// can never disagree. A visitor is called as visit(name, field) with the field's own storage, which
// bypasses the setters' rules and reports, as loading a saved record does.
#include "foundation/records/game_config.h"
#include "foundation/records/level_data.h"
#include "foundation/records/user_data.h"

namespace Base {

struct RecordMembers {
    template <class Config, class Visit>
    static void OfGameConfig(Config& c, Visit&& visit) {
        visit("bundleVersion", c.bundleVersion);
        visit("forceVersion", c.forceVersion);
        visit("inAppUpdate", c.inAppUpdate);
        visit("FTUE_Play", c.FTUE_Play);
        visit("FTUE_Character", c._FTUE_Character);
        visit("FTUE_CharacterSelect", c._FTUE_CharacterSelect);
        visit("FTUE_Level", c._FTUE_Level);
        visit("FTUE_LevelVariant", c._FTUE_LevelVariant);
        visit("timePlayToShowAd", c._timePlayToShowAd);
        visit("timePlayToShowAdReduce", c._timePlayToShowAdReduce);
        visit("timeToWaitOpenAd", c._timeToWaitOpenAd);
        visit("timePlayToShowOpenAd", c._timePlayToShowOpenAd);
        visit("adShowFromLevel", c._adShowFromLevel);
        visit("adInterOnStart", c._adInterOnStart);
        visit("adInterOnComplete", c._adInterOnComplete);
        visit("adShowInterFTUE", c.adShowInterFTUE);
        visit("adUseBackup", c.adUseBackup);
        visit("adUseBackupRewardInter", c.adUseBackupRewardInter);
        visit("adUseBackupBannerInter", c.adUseBackupBannerInter);
        visit("adUseOpenBackup", c.adUseOpenBackup);
        visit("adUseNative", c.adUseNative);
        visit("adUseNativeClickReLoad", c._adUseNativeClickReLoad);
        visit("adUseNativeTimeReLoad", c._adUseNativeTimeReLoad);
        visit("adUseNativeBannerHeight", c._adUseNativeBannerHeight);
        visit("adUseInPlay", c.adUseInPlay);
        visit("forceInterToReward", c.forceInterToReward);
        visit("rewardLevel", c._rewardLevel);
        visit("rewardByAd", c._rewardByAd);
        visit("rewardLevelScale", c._rewardLevelScale);
        visit("reviceCountDown", c._reviceCountDown);
        visit("reviceCountMax", c._reviceCountMax);
        visit("reviceNoThankCountDown", c._reviceNoThankCountDown);
        visit("reviceFree", c._reviceFree);
        visit("reviceType", c._reviceType);
        visit("addMoreHere", c.addMoreHere);
    }

    template <class User, class Visit>
    static void OfUserData(User& u, Visit&& visit) {
        visit("id", u.id);
        visit("name", u.name);
        visit("countryCode", u.countryCode);
        visit("isNew", u._isNew);
        visit("isRemovedAds", u._isRemovedAds);
        visit("isVIP", u._isVIP);
        visit("totalSoftCurrency", u._totalSoftCurrency);
        visit("totalHardCurrency", u._totalHardCurrency);
        visit("totalSoftEarn", u._totalSoftEarn);
        visit("totalSoftSpend", u._totalSoftSpend);
        visit("totalHardEarn", u._totalHardEarn);
        visit("totalHardSpend", u._totalHardSpend);
        visit("versionInstall", u._versionInstall);
        visit("versionCurrent", u._versionCurrent);
        visit("session", u._session);
        visit("totalPlay", u._totalPlay);
        visit("totalTimePlay", u._totalTimePlay);
        visit("adInterstitial", u._adInterstitial);
        visit("adRewarded", u._adRewarded);
        visit("adBanner", u._adBanner);
        visit("abTesting", u._abTesting);
        visit("user_id", u.user_id);
        visit("advertising_id", u.advertising_id);
        visit("appsflyer_id", u.appsflyer_id);
        visit("ironSource_id", u.ironSource_id);
        visit("totalWin", u.totalWin);
        visit("totalComplete", u.totalComplete);
        visit("isFirstTime", u.isFirstTime);
        visit("levelPoint", u._levelPoint);
        visit("winPoint", u._winPoint);
        visit("losePoint", u._losePoint);
        visit("winStreak", u._winStreak);
        visit("loseStreak", u._loseStreak);
        visit("levelData", u.levelData);
        visit("shield", u.shield);
        visit("nitro", u.nitro);
    }

    template <class Level, class Visit>
    static void OfLevelData(Level& l, Visit&& visit) {
        visit("process", l._process);
        visit("level", l._level);
        visit("levelMax", l.levelMax);
        visit("processBase", l.processBase);
        visit("processStep", l.processStep);
        visit("processScale", l.processScale);
    }
};

}  // namespace Base
