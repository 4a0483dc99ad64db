#pragma once
// The canvas shared by all scenes, re-created by the UI root after every scene load. Its two reference
// rectangles sit under the safe-area fitting element, so how far they moved from where they were
// created is how far the device's safe area pushes the UI in.
#include <string>

#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/canvas/canvas_base.h"

namespace QuavGame::Ultilities {

class CanvasMultiScene : public CanvasBase {
public:
    engine::Ref<engine::RectTransform> offsetReffrenceVertical;
    engine::Ref<engine::RectTransform> offsetReffrenceHorizontal;
    float initOffsetReffrenceVertical = 0;
    float initOffsetReffrenceHorizontal = 0;
    engine::Ref<engine::Text> nextRewardAfterText;
    engine::Ref<engine::Transform> targetMoney;

    float SafeAreaOffsetVertical() const;
    float SafeAreaOffsetHorizontal() const;
    void UpdateRewardText(const std::string& text);

protected:
    void Awake() override;
};

}  // namespace QuavGame::Ultilities
