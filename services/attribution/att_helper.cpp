#include "services/attribution/att_helper.h"

#include "platform/core/game_object.h"

namespace Base {

void ATTHelper::Awake() {
    instance = this;
    if (!appsFlyerHelper) appsFlyerHelper = gameObject().GetComponent<Base::AppsFlyerHelper>();
}

Base::AppsFlyerHelper* ATTHelper::AppsFlyerHelper() {
    ATTHelper* live = instance.get();
    return live ? live->appsFlyerHelper.get() : nullptr;
}

engine::Routine ATTHelper::DOCheckATT() {
    co_await engine::Seconds(kWait);
    if (Base::AppsFlyerHelper* helper = AppsFlyerHelper()) helper->StartSDK();
    co_await engine::Seconds(kWait);
}

}  // namespace Base
