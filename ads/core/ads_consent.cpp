#include "ads/core/ads_consent.h"

#include <atomic>
#include <memory>

#include "platform/sdk/ump.h"

namespace Base::Ads {

namespace ump = engine::sdk::ump;

bool AdsConsent::CanRequestAds() { return ump::ConsentInformation::CanRequestAds(); }

engine::Routine AdsConsent::DOGatherConsent(std::function<void()> continuation, bool reset) {
    if (gather) {
        co_await gather(std::move(continuation), reset);
        co_return;
    }
    // No consent step in the scene: ask the consent service directly, the form included. Its answers
    // arrive on another thread and only raise a flag.
    if (reset) ump::ConsentInformation::Reset();
    auto answered = std::make_shared<std::atomic<bool>>(false);
    ump::ConsentInformation::Update({}, [answered](std::optional<ump::FormError>) { *answered = true; });
    auto updated = [answered] { return answered->load(); };
    co_await engine::Until{updated};
    *answered = false;
    ump::ConsentForm::LoadAndShowConsentFormIfRequired([answered](std::optional<ump::FormError>) { *answered = true; });
    co_await engine::Until{updated};
    if (continuation && CanRequestAds()) continuation();
}

}  // namespace Base::Ads
