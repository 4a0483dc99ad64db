#pragma once
// The ads layer (AdsManager) as the gameplay flow and the HUD call it: the interstitials of the level
// ends and the menus, the rewarded videos of the repairs and the free diamonds, and the medium
// rectangle of the level-end screens. Without it no ad is shown and no reward is granted.
#include <functional>
#include <string>

#include "gameplay/links/link_ref.h"

namespace QuavGame::Ultilities {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    // The outcome is not needed by any caller: the sequences go on whatever it is.
    virtual void ShowInterstitial(const std::string& placement, const std::string& item, bool forceToShow) = 0;
    // onRewarded runs only when the video reports it was watched to the end.
    virtual void ShowVideoReward(std::function<void()> onRewarded, const std::string& placement,
                                 const std::string& item) = 0;
    // The level-end medium rectangle, at the left centre of the screen.
    virtual void ShowMrec() = 0;
    virtual void HideMrec() = 0;
};

inline IAdsManager* AdsManagerInstance() { return CachedLink<IAdsManager>(); }

}  // namespace QuavGame::Ultilities
