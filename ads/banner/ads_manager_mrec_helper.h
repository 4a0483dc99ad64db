#pragma once
// The medium-rectangle guard of a UI panel: opening the panel hides the medium rectangle.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "ui/panels/ui_anim.h"

namespace Base::Ads {

class AdsManagerMrecHelper : public engine::Behaviour {
public:
    engine::Ref<UIAnim> uiAnim;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription statusChanged_;
};

}  // namespace Base::Ads
