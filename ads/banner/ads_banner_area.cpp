/*
 * Keeps UI rects clear of the banner by moving their anchors. An area records its anchors and
 * joins the shared list in AdsManager::core when it wakes, asks the manager for an update when it
 * is enabled, and leaves the list when it is destroyed. SetArea starts from the recorded anchors,
 * not the current ones, so repeated calls do not add up.
 */
#include "ads/banner/ads_banner_area.h"

#include <algorithm>

#include "ads/core/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace Base::Ads {

void AdsBannerArea::Awake() {
    if (!rectTransform) rectTransform = &engine::RectTransformOf(gameObject());
    anchorMin = rectTransform->anchorMin();
    anchorMax = rectTransform->anchorMax();
    AdsManager::core.AdsBannerAreaList.emplace_back(this);
}

void AdsBannerArea::OnEnable() { AdsManager::StartBannerAreaUpdate(); }

void AdsBannerArea::OnDestroy() {
    // Empty references are dropped along with this one, so the list also sheds areas that are
    // already gone.
    std::erase_if(AdsManager::core.AdsBannerAreaList,
                  [this](const engine::Ref<AdsBannerArea>& area) { return !area || area.get() == this; });
}

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
    // With no banner network the anchors stay as they are; they are not reset.
    if (AdsManager::SettingsAds()->useBanner == AdMediation::NONE) return;
    if (!rectTransform) rectTransform = &engine::RectTransformOf(gameObject());
    engine::RectTransform* rect = rectTransform.get();
    if (!rect) {
        engine::Log::Error(gameObject().name() + " AdsBannerArea rectTransform NULL");
        return;
    }
    switch (bannerPos) {
        case BannerPos::TopCenter:
            // With a recorded top of 1 and newAnchor 0.1 the top edge lands at 0.9.
            rect->SetAnchors(anchorMin, {anchorMax.x, anchorMax.y - newAnchor});
            break;
        case BannerPos::BottomCenter:
            rect->SetAnchors({anchorMin.x, anchorMin.y + newAnchor}, anchorMax);
            break;
        default: rect->SetAnchors(anchorMin, anchorMax); break;
    }
}

}  // namespace Base::Ads
