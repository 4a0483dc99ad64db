#pragma once
// The ads core (AdsManager) as the earlier layers call it: the interstitials of the level ends and the
// menus, the rewarded videos (whose result callback receives each status with the kind of ad; callers
// grant the reward only on ShowSuccess) and the medium rectangle of the level-end screens. Without it
// no ad is shown and no reward is granted.
#include <functional>
#include <string>

#include "gameplay/links/link_ref.h"

namespace Base::Ads {

enum class AdType {
    Inter = 0, Reward = 1, Banner = 2, AppOpen = 3, Mrec = 4, RewardInter = 5, InterOpen = 6, MrecOpen = 7,
    MrecInter = 8, InGame = 9, Native = 10, NativeInter = 11
};

enum class AdEvent {
    None = 0, LoadRequest = 1, LoadAvaiable = 2, LoadNotAvaiable = 3, LoadNoInternet = 4, LoadTimeOut = 5, Offer = 6,
    ShowRequest = 7, Show = 8, ShowFailed = 9, ShowSuccess = 10, ShowNoInternet = 11, ShowNotAvailable = 12,
    ShowNotTime = 13, Click = 14, Close = 15, Cancel = 16, Exception = 17
};

using AdResult = std::function<void(AdEvent, AdType)>;

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    // The outcome is not needed by any caller: the sequences go on whatever it is.
    virtual void ShowInterstitial(const std::string& placement, const std::string& itemName, bool forceToShow) = 0;
    virtual void ShowVideoReward(AdResult status, const std::string& placement, const std::string& itemName) = 0;
    // The level-end medium rectangle, at the left centre of the screen.
    virtual void ShowMrec() = 0;
    virtual void HideMrec() = 0;
};

}  // namespace Base::Ads

namespace QuavGame::Ultilities {

// The ads core, or null while there is none.
inline Base::Ads::IAdsManager* AdsManagerInstance() { return CachedLink<Base::Ads::IAdsManager>(); }

}  // namespace QuavGame::Ultilities
