#pragma once
// The shared vocabulary of the ads layer: the kinds of ad, the statuses every request passes through,
// the networks, the banner positions and the callback through which every show request answers.
#include <array>
#include <functional>
#include <utility>

#include "foundation/core/enum_names.h"

namespace Base::Ads {

enum class AdType {
    Inter = 0,
    Reward = 1,
    Banner = 2,
    AppOpen = 3,
    Mrec = 4,
    RewardInter = 5,
    InterOpen = 6,
    MrecOpen = 7,
    MrecInter = 8,
    InGame = 9,
    Native = 10,
    NativeInter = 11,
};

enum class AdEvent {
    None = 0,
    LoadRequest = 1,
    LoadAvaiable = 2,
    LoadNotAvaiable = 3,
    LoadNoInternet = 4,
    LoadTimeOut = 5,
    Offer = 6,
    ShowRequest = 7,
    Show = 8,
    ShowFailed = 9,
    ShowSuccess = 10,
    ShowNoInternet = 11,
    ShowNotAvailable = 12,
    ShowNotTime = 13,
    Click = 14,
    Close = 15,
    Cancel = 16,
    Exception = 17,
};

// Bit flags; the combined values occur only in the settings' derived network flag.
enum class AdMediation { NONE = 0, IRON = 1, MAX = 2, ADMOB = 4 };

enum class BannerPos { None = 0, Center = 1, TopCenter = 2, BottomCenter = 3, LeftCenter = 4, RightCenter = 5 };

// The answer to a show request: the status and the kind that answered. A reward is due only on
// ShowSuccess.
using AdResult = std::function<void(AdEvent, AdType)>;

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
