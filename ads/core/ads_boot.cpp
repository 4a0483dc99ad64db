/*
 * Runs one coroutine that holds back the ad networks until data and consent are done.
 */
#include "ads/core/ads_boot.h"

#include "services/consent/ump.h"
#include "ads/core/ads_manager.h"
#include "foundation/data/data_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace Base::Ads {

void AdsBoot::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void AdsBoot::Start() { StartCoroutine(Boot()); }

engine::Routine AdsBoot::Boot() {
    auto loaded = [] { return DataManager::IsLoaded; };
    co_await engine::Until{loaded};
    co_await UMP::DOGatherConsent(nullptr, false);
    AdsManager::Init(true);
    // Init only starts its coroutine on the manager's object, so destroying this one does not cut
    // it short.
    engine::Destroy(&gameObject());
}

}  // namespace Base::Ads
