#pragma once
// A UI rect that gives up a strip of the screen for the banner: a bottom banner lifts its bottom
// edge by the banner's share of the UI root's height, a top banner lowers its top edge, anything else
// puts its anchors back to where they were at creation.
#include "ads/types/ad_types.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/ui/rect_transform.h"

namespace Base::Ads {

class AdsBannerArea : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 anchorMin{0, 0};
    engine::Vector2 anchorMax{0, 0};

    void SetArea(float newAnchor, BannerPos bannerPos);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace Base::Ads
