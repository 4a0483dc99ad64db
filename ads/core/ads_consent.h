#pragma once
// The consent gate of every ad request, as the ads layer meets it: whether ads may be requested now,
// and the gathering sequence (with the stored consent reset first when asked). The consent step of
// the services sets the gathering sequence when it wakes; without one, the consent service is asked
// directly (information update, then the form when one is required).
#include <functional>

#include "platform/core/routine.h"

namespace Base::Ads {

struct AdsConsent {
    static bool CanRequestAds();
    // The gathering sequence; `continuation` (may be empty) runs when ads may then be requested.
    inline static std::function<engine::Routine(std::function<void()> continuation, bool reset)> gather;
    static engine::Routine DOGatherConsent(std::function<void()> continuation, bool reset);
};

}  // namespace Base::Ads
