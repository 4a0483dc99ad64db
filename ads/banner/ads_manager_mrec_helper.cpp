/*
 * Listens to the panel's animation status only while enabled, and hides the medium rectangle both
 * when the panel starts to show and when it is shown; closing the panel does not bring it back.
 */
#include "ads/banner/ads_manager_mrec_helper.h"

#include "ads/core/ads_manager.h"

namespace Base::Ads {

void AdsManagerMrecHelper::Awake() {
    if (!uiAnim) uiAnim = GetComponent<UIAnim>();
}

void AdsManagerMrecHelper::OnEnable() {
    if (!uiAnim) uiAnim = GetComponent<UIAnim>();
    if (!uiAnim) return;
    statusChanged_ = uiAnim->OnAnimStatusChanged.Scoped([](UIAnimStatus status) {
        if (status == UIAnimStatus::IsShowing || status == UIAnimStatus::IsShow) AdsManager::HideMrec();
    });
}

void AdsManagerMrecHelper::OnDisable() { statusChanged_.Reset(); }

}  // namespace Base::Ads
