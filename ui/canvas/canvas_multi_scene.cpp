#include "ui/canvas/canvas_multi_scene.h"

#include <cmath>

namespace QuavGame::Ultilities {

namespace {

// A missing reference rectangle reads as one that never moved.
float LocalY(const engine::Ref<engine::RectTransform>& rect) { return rect ? rect->localPosition().y : 0.0f; }
float LocalX(const engine::Ref<engine::RectTransform>& rect) { return rect ? rect->localPosition().x : 0.0f; }

}  // namespace

void CanvasMultiScene::Awake() {
    CanvasBase::Awake();
    initOffsetReffrenceVertical = LocalY(offsetReffrenceVertical);
    initOffsetReffrenceHorizontal = LocalX(offsetReffrenceHorizontal);
}

float CanvasMultiScene::SafeAreaOffsetVertical() const {
    return offsetReffrenceVertical ? std::fabs(initOffsetReffrenceVertical - LocalY(offsetReffrenceVertical)) : 0.0f;
}

float CanvasMultiScene::SafeAreaOffsetHorizontal() const {
    return offsetReffrenceHorizontal ? std::fabs(initOffsetReffrenceHorizontal - LocalX(offsetReffrenceHorizontal))
                                     : 0.0f;
}

void CanvasMultiScene::UpdateRewardText(const std::string& text) {
    if (engine::Text* label = nextRewardAfterText.get()) label->SetText(text);
}

}  // namespace QuavGame::Ultilities
