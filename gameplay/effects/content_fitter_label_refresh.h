#pragma once
// Keeps a text box's layout in step with its text: whenever the text's layout changes (and when the
// component is enabled) the subtree's layout groups and content fitters are run again, children first.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class ContentFitterLabelRefresh : public engine::Behaviour {
public:
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::RectTransform> rectTransform;

    void RefreshContentFitters();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh(engine::RectTransform* rect);

    engine::EventHandle dirtyCallback_ = 0;
};
