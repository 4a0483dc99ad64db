#pragma once
// The start-up's tracking-authorisation step: the game shows no prompt of its own; the step waits,
// starts the attribution service (which waits for the platform's answer itself) and waits again.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "services/attribution/apps_flyer_helper.h"

namespace Base {

class ATTHelper : public engine::Behaviour {
public:
    static constexpr float kWait = 0.1f;

    // The last one created.
    inline static engine::Ref<ATTHelper> instance;
    // When not set, the attribution component on the same object.
    engine::Ref<Base::AppsFlyerHelper> appsFlyerHelper;

    static Base::AppsFlyerHelper* AppsFlyerHelper();
    // At least 0.2 s of game time, whether or not the service starts.
    static engine::Routine DOCheckATT();

    void Awake() override;
};

}  // namespace Base
