#pragma once
// Keeps the layout of a branch up to date with a text: when the text's layout changes, the content
// size fitters and layout groups below its own rectangle are laid out again, children first.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Base {

class ContentFitterRefresh : public engine::Behaviour {
public:
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::RectTransform> rectTransform;

    void RefreshContentFitters();
    // Skips an absent or inactive rectangle and everything below it.
    void RefreshContentFitter(engine::RectTransform* rect);

    void Awake() override;
    void Start() override;
    void OnEnable() override { RefreshContentFitters(); }
    void OnDestroy() override;

private:
    engine::EventHandle callback_ = 0;
};

}  // namespace Base
