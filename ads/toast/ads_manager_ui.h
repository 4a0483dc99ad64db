#pragma once
// One control of the ads debug panel: a toggle or a button naming a switch of the ads core, flipped
// through the core's switchboard. The panel can remove ads, so it exists only in debug mode: a
// control that wakes while debug mode is off removes its object.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace Base::Ads {

class AdsManagerUI : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Button> button;
    std::string eventName;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace Base::Ads
