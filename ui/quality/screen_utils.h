#pragma once
// Fits the UI to the screen's shape: after each frame's work it checks the UI rectangle and, when that
// changed, sets the canvas scaler's width/height match from the ratio table and raises one of four
// aspect-band events (about 4:3, 16:9, 18:9 and 21:9) that content resizes elements by.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "ui/quality/screen_ratio_table.h"

struct UIScreenRect {
    engine::Vector2 size;
    engine::Vector2 position;
    engine::Vector2 ratio;  // the screen's reduced aspect ratio, longer side first
};

class ScreenUtils : public engine::Behaviour {
public:
    enum class Orientation { Portrait = 0, Landscape = 1 };

    inline static Orientation currentOrientation = Orientation::Portrait;
    inline static UIScreenRect uiScreenRect;

    // Watched rectangle; unset: the own rectangle, else the first rectangle among the children.
    engine::Ref<engine::RectTransform> uiRectTransform;
    // Unset: the own object's scaler.
    engine::Ref<engine::CanvasScaler> canvasScaler;
    std::vector<DeviceScreenRatioScale> deviceScreenRatioScales;
    engine::Event<float, float> onSizeChanged;
    engine::Event<float> is129, is159, is189, is219;
    engine::Rect uiRect;
    float screenRatio = 1.78f;

    // Greatest common divisor (Euclid); 1 when it comes out 0.
    static int Factor(int a, int b);

    void UpdateUIScreenRect();
    void CheckScaleRatio();

    void Awake() override;
    void LateUpdate() override;
};
