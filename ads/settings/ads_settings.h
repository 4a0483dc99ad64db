#pragma once
// The ads configuration: the networks in priority order, banner and medium-rectangle settings,
// retry budget, the interstitial-to-rewarded ratio, keys and the per-platform unit ids. It is editor
// data registered under the resource name "AdsSettingsAsset" (content reads content/data/ads.json).
// Keys and unit ids are settings and never appear in a log line in the clear.
#include <memory>
#include <string>
#include <vector>

#include "ads/settings/ad_unit_id.h"
#include "ads/types/ad_types.h"

namespace Base::Ads {

class AdsSettings {
public:
    static constexpr const char* ResourcesPath = "Assets/Resources";
    static constexpr const char* FileName = "AdsSettingsAsset";
    static constexpr const char* FileExtension = ".asset";

    AdMediation _flagsNetWork = AdMediation::NONE;
    std::vector<AdMediation> adsNetWork{AdMediation::IRON, AdMediation::ADMOB};
    std::string AppsFlyerDevKey;
    std::string AppleAppId;
    std::string urlPrivacyPolicyANDROID;
    std::string urlPrivacyPolicyIOS;
    AdMediation useBanner = AdMediation::IRON;
    BannerPos bannerPosition = BannerPos::BottomCenter;
    bool fixBannerSmallSize = false;
    int customSafeBannerArea = 50;
    AdMediation useMRec = AdMediation::ADMOB;
    int autoReLoadMax = 3;
    float ratioInterPerReward = 5;
    bool showIRON = false;
    std::string ironAndroidAppKey;
    std::string ironIOSAppKey;
    bool showMAX = false;
    std::string maxSdkKey;
    AdUnitIdBase MAX_Android;
    AdUnitIdBase MAX_iOS;
    bool showADMOB = false;
    bool useAdmobTestAdUnitId = false;
    AdUnitId ADMOB_Android;
    AdUnitId ADMOB_iOS;

    inline static std::shared_ptr<AdsSettings> instance;
    // The cached record, else the registered resource (cached); nothing when there is none.
    static std::shared_ptr<AdsSettings> Instance();

    // The combined network flag, derived from the shared record's list and cached once it matches
    // one of the supported combinations.
    AdMediation flagsNetWork();
    // The editor's network switch: replaces the shared record's list.
    void SetflagsNetWork(AdMediation value);

    // The AdMob and MAX records of the platform the game runs on.
    const AdUnitId& AdmobIds() const;
    const AdUnitIdBase& MaxIds() const;
};

}  // namespace Base::Ads
