#pragma once
// The framework's tuning record: versions, ad timings and switches, rewards and revive values. Starts
// from these defaults and is overwritten in memory by the remote configuration. Several getters repair
// an invalid value: they store the fallback back into the member and return it; the reward setters
// ignore values of 0 or less.
#include <string>

#include "foundation/records/currency_type.h"

namespace Base {

struct RecordMembers;

class GameConfigBase {
public:
    int bundleVersion = 999999999;
    std::string forceVersion = "0.0.0";
    bool inAppUpdate = true;
    bool FTUE_Play = true;

    const std::string& FTUE_Character() const { return _FTUE_Character; }
    void SetFTUE_Character(std::string value) { _FTUE_Character = std::move(value); }
    bool FTUE_CharacterSelect() const { return _FTUE_CharacterSelect; }
    void SetFTUE_CharacterSelect(bool value) { _FTUE_CharacterSelect = value; }
    const std::string& FTUE_Level() const { return _FTUE_Level; }
    void SetFTUE_Level(std::string value) { _FTUE_Level = std::move(value); }
    const std::string& FTUE_LevelVariant() const { return _FTUE_LevelVariant; }
    void SetFTUE_LevelVariant(std::string value) { _FTUE_LevelVariant = std::move(value); }

    // Seconds.
    float timePlayToShowAd() const { return _timePlayToShowAd; }
    void SettimePlayToShowAd(float value) { _timePlayToShowAd = value; }
    float timePlayToShowAdReduce() const { return _timePlayToShowAdReduce; }
    void SettimePlayToShowAdReduce(float value) { _timePlayToShowAdReduce = value; }
    float timeToWaitOpenAd() const { return _timeToWaitOpenAd; }
    void SettimeToWaitOpenAd(float value) { _timeToWaitOpenAd = value; }
    float timePlayToShowOpenAd() const { return _timePlayToShowOpenAd; }
    void SettimePlayToShowOpenAd(float value) { _timePlayToShowOpenAd = value; }

    // Below 0 reads 0.
    int adShowFromLevel();
    void SetadShowFromLevel(int value) { _adShowFromLevel = value; }
    bool adInterOnStart() const { return _adInterOnStart; }
    void SetadInterOnStart(bool value) { _adInterOnStart = value; }
    bool adInterOnComplete() const { return _adInterOnComplete; }
    void SetadInterOnComplete(bool value) { _adInterOnComplete = value; }

    int adShowInterFTUE = 1;
    bool adUseBackup = false;
    bool adUseBackupRewardInter = false;
    bool adUseBackupBannerInter = false;
    bool adUseOpenBackup = false;
    bool adUseNative = false;

    bool adUseNativeClickReLoad() const { return _adUseNativeClickReLoad; }
    void SetadUseNativeClickReLoad(bool value) { _adUseNativeClickReLoad = value; }
    float adUseNativeTimeReLoad() const { return _adUseNativeTimeReLoad; }
    void SetadUseNativeTimeReLoad(float value) { _adUseNativeTimeReLoad = value; }
    float adUseNativeBannerHeight() const { return _adUseNativeBannerHeight; }
    void SetadUseNativeBannerHeight(float value) { _adUseNativeBannerHeight = value; }

    bool adUseInPlay = false;
    bool forceInterToReward = false;

    // 0 or less reads 10; values of 0 or less are ignored.
    int rewardLevel();
    void SetrewardLevel(int value);
    // 0 or less reads 100; values of 0 or less are ignored.
    int rewardByAd();
    void SetrewardByAd(int value);
    // 0 or less reads 0.05; values of 0 or less are ignored.
    float rewardLevelScale();
    void SetrewardLevelScale(float value);

    // Below 0 reads 5.
    int reviceCountDown();
    void SetreviceCountDown(int value) { _reviceCountDown = value; }
    // Below 0 reads 0.
    int reviceCountMax();
    void SetreviceCountMax(int value) { _reviceCountMax = value; }
    // Below 0 reads 2.
    int reviceNoThankCountDown();
    void SetreviceNoThankCountDown(int value) { _reviceNoThankCountDown = value; }
    int reviceFree() const { return _reviceFree; }
    void SetreviceFree(int value) { _reviceFree = value; }
    CurrencyType reviceType() const { return _reviceType; }
    void SetreviceType(CurrencyType value) { _reviceType = value; }

private:
    friend struct RecordMembers;

    std::string _FTUE_Character = "masarati";
    bool _FTUE_CharacterSelect = false;
    std::string _FTUE_Level;
    std::string _FTUE_LevelVariant;
    float _timePlayToShowAd = 15;
    float _timePlayToShowAdReduce = 15;
    float _timeToWaitOpenAd = 8.6f;
    float _timePlayToShowOpenAd = 8.6f;
    int _adShowFromLevel = 0;
    bool _adInterOnStart = true;
    bool _adInterOnComplete = true;
    bool _adUseNativeClickReLoad = true;
    float _adUseNativeTimeReLoad = 15;
    float _adUseNativeBannerHeight = 140;
    int _rewardLevel = 50;
    int _rewardByAd = 500;
    float _rewardLevelScale = 0.05f;
    int _reviceCountDown = 5;
    int _reviceCountMax = 3;
    int _reviceNoThankCountDown = 2;
    int _reviceFree = 1;
    CurrencyType _reviceType = CurrencyType::Level;
};

}  // namespace Base
