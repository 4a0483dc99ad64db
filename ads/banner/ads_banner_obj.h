#pragma once
// The banner placeholder: measures how tall the banner strip must be on this screen (the short side
// of its parent divided by the banner's aspect ratio) and writes it into the shared ads settings in
// memory.
#include <utility>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/size_fitters.h"

namespace Base::Ads {

class AdsBannerObj : public engine::Behaviour {
public:
    engine::Ref<engine::AspectRatioFitter> aspectRatioFitter;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> parent;
    float defaultScreenWidth = 480;
    float defaultAspectRatio = 6.8f;
    float aspectRatio = 6.8f;
    engine::Vector2 parentSizeDelta{0, 0};
    bool isDebug = false;

    void SetActive(bool active);

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Base::Ads
