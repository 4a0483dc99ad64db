/*
 * Maps an ad kind to a fixed unit id through one switch, where each case that has ids picks
 * between an iPhone value and one for everything else. It keeps no state, so it can be called at
 * any time.
 */
#include "ads/adapters/admob_test_ids.h"

#include "platform/core/application.h"

namespace Base::Ads {

std::string AdmobTestUnitId(AdType kind) {
    // Any platform other than IPhonePlayer takes the second id of a pair, not just Android.
    const bool iphone = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    switch (kind) {
        case AdType::Reward: return iphone ? "ca-app-pub-3940256099942544/1712485313" : "ca-app-pub-3940256099942544/5224354917";
        // Both interstitial kinds share one pair of ids.
        case AdType::Inter:
        case AdType::InterOpen: return iphone ? "ca-app-pub-3940256099942544/4411468910" : "ca-app-pub-3940256099942544/1033173712";
        case AdType::RewardInter: return iphone ? "ca-app-pub-3940256099942544/6978759866" : "ca-app-pub-3940256099942544/5354046379";
        case AdType::AppOpen: return iphone ? "ca-app-pub-3940256099942544/5575463023" : "ca-app-pub-3940256099942544/9257395921";
        case AdType::Banner:
        case AdType::Mrec:
        case AdType::MrecOpen:
        case AdType::MrecInter: return iphone ? "ca-app-pub-3940256099942544/2934735716" : "ca-app-pub-3940256099942544/6300978111";
        case AdType::Native: return iphone ? "ca-app-pub-3940256099942544/3986624511" : "ca-app-pub-3940256099942544/2247696110";
        default: return "";
    }
}

}  // namespace Base::Ads
