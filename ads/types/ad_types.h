#pragma once
// The shared vocabulary of the ads layer: the networks and the banner positions, beside the kinds of
// ad, the statuses and the answer callback that the earlier layers share (ads_manager_link.h).
#include <array>
#include <functional>
#include <utility>

#include "foundation/core/enum_names.h"
#include "gameplay/links/ads_manager_link.h"

namespace Base::Ads {

// Bit flags; the combined values occur only in the settings' derived network flag.
enum class AdMediation { NONE = 0, IRON = 1, MAX = 2, ADMOB = 4 };

enum class BannerPos { None = 0, Center = 1, TopCenter = 2, BottomCenter = 3, LeftCenter = 4, RightCenter = 5 };

// The kinds that take the whole screen: only they update the core's last status and can make it busy.
constexpr bool IsFullScreen(AdType type) {
    switch (type) {
        case AdType::Inter:
        case AdType::Reward:
        case AdType::AppOpen:
        case AdType::RewardInter:
        case AdType::InterOpen:
        case AdType::MrecInter:
        case AdType::NativeInter: return true;
        default: return false;
    }
}

}  // namespace Base::Ads

template <>
struct Base::EnumTable<Base::Ads::AdType> {
    using E = Base::Ads::AdType;
    static constexpr std::array entries{
        std::pair{E::Inter, "Inter"},           std::pair{E::Reward, "Reward"},       std::pair{E::Banner, "Banner"},
        std::pair{E::AppOpen, "AppOpen"},       std::pair{E::Mrec, "Mrec"},           std::pair{E::RewardInter, "RewardInter"},
        std::pair{E::InterOpen, "InterOpen"},   std::pair{E::MrecOpen, "MrecOpen"},   std::pair{E::MrecInter, "MrecInter"},
        std::pair{E::InGame, "InGame"},         std::pair{E::Native, "Native"},       std::pair{E::NativeInter, "NativeInter"},
    };
};

template <>
struct Base::EnumTable<Base::Ads::AdEvent> {
    using E = Base::Ads::AdEvent;
    static constexpr std::array entries{
        std::pair{E::None, "None"},
        std::pair{E::LoadRequest, "LoadRequest"},
        std::pair{E::LoadAvaiable, "LoadAvaiable"},
        std::pair{E::LoadNotAvaiable, "LoadNotAvaiable"},
        std::pair{E::LoadNoInternet, "LoadNoInternet"},
        std::pair{E::LoadTimeOut, "LoadTimeOut"},
        std::pair{E::Offer, "Offer"},
        std::pair{E::ShowRequest, "ShowRequest"},
        std::pair{E::Show, "Show"},
        std::pair{E::ShowFailed, "ShowFailed"},
        std::pair{E::ShowSuccess, "ShowSuccess"},
        std::pair{E::ShowNoInternet, "ShowNoInternet"},
        std::pair{E::ShowNotAvailable, "ShowNotAvailable"},
        std::pair{E::ShowNotTime, "ShowNotTime"},
        std::pair{E::Click, "Click"},
        std::pair{E::Close, "Close"},
        std::pair{E::Cancel, "Cancel"},
        std::pair{E::Exception, "Exception"},
    };
};

template <>
struct Base::EnumTable<Base::Ads::AdMediation> {
    using E = Base::Ads::AdMediation;
    static constexpr std::array entries{std::pair{E::NONE, "NONE"}, std::pair{E::IRON, "IRON"},
                                        std::pair{E::MAX, "MAX"}, std::pair{E::ADMOB, "ADMOB"}};
};

template <>
struct Base::EnumTable<Base::Ads::BannerPos> {
    using E = Base::Ads::BannerPos;
    static constexpr std::array entries{std::pair{E::None, "None"},
                                        std::pair{E::Center, "Center"},
                                        std::pair{E::TopCenter, "TopCenter"},
                                        std::pair{E::BottomCenter, "BottomCenter"},
                                        std::pair{E::LeftCenter, "LeftCenter"},
                                        std::pair{E::RightCenter, "RightCenter"}};
};
