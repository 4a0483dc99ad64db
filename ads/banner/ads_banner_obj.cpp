/*
 * Sizes the banner strip from its parent and publishes the height in the shared settings.
 * LateUpdate finds the parent on first need, compares its size with the one last handled, and does
 * the work only when that size has changed. The remembered size starts at zero, so the first real
 * layout counts as a change.
 */
#include "ads/banner/ads_banner_obj.h"

#include "ads/core/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Base::Ads {

void AdsBannerObj::Awake() {
    if (!aspectRatioFitter) aspectRatioFitter = GetComponent<engine::AspectRatioFitter>();
    rectTransform = &engine::RectTransformOf(gameObject());
}

void AdsBannerObj::SetActive(bool active) { gameObject().SetActive(active); }

void AdsBannerObj::LateUpdate() {
    if (!parent && aspectRatioFitter) {
        if (engine::Transform* up = transform().parent())
            if (auto* rect = dynamic_cast<engine::RectTransform*>(up)) parent = rect;
    }
    if (!parent || !rectTransform) return;
    const engine::Rect area = parent->rect();
    const engine::Vector2 size{area.width, area.height};
    const float dx = size.x - parentSizeDelta.x;
    const float dy = size.y - parentSizeDelta.y;
    // Compares squared lengths, so no root is needed; the limit equals a move of 0.00001 units.
    if (dx * dx + dy * dy < 1e-10f) return;
    parentSizeDelta = size;
    const float shortSide = size.x < size.y ? size.x : size.y;
    aspectRatio = shortSide / defaultScreenWidth;
    // For a 1080 by 1920 parent the short side is 1080, aspectRatio becomes 2.25 and the height
    // about 158.8.
    const float height = shortSide / defaultAspectRatio;
    rectTransform->SetSizeDelta({shortSide, height});
    // The cast drops the fraction, so 158.8 is stored as 158.
    AdsManager::SettingsAds()->customSafeBannerArea = static_cast<int>(height);
    if (isDebug)
        engine::Log::Info("customSafeBannerArea Changed: " + engine::text::Int(static_cast<int>(height)) +
                          " aspectRatio: " + engine::text::Format(aspectRatio, "#0.000"));
}

}  // namespace Base::Ads
