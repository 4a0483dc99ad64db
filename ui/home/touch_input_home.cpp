/*
 * Turns touches into camera axis values, into the switch to inspect mode and, with the test switch
 * on, into canvas toggling. Pointer events store the press state and the last drag delta, and the
 * camera system reads them later through the axis source installed at start. HomeWithoutInspect
 * gates both ends: while it holds, drags are only measured against the press position and the axes
 * read zero. Once a drag is long enough, ToInpsectCar swaps the current panel's widgets for the
 * inspect ones and the same finger begins to orbit.
 */
#include "ui/home/touch_input_home.h"

#include "foundation/core/enum_names.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/world/axis_provider.h"
#include "ui/canvas/canvas_game.h"
#include "ui/garage/canvas_home.h"
#include "ui/home/home_scene_data.h"
#include "ui/root/gui_manager.h"

namespace Q = QuavGame::Ultilities;

void TouchInputHome::Start() {
    // Bound to this component: once it is gone the cameras read the default axes again.
    engine::AxisProvider::SetSource(*this, [this](const std::string& axis) { return HandleAxisInputDelegate(axis); });
}

bool TouchInputHome::HomeWithoutInspect() {
    if (!Q::GameManager::Instance()->IsInHomeScene()) return false;
    const Q::CanvasHome* home = Q::HomeCanvas();
    // A missing home canvas counts as inspect mode being off, so the axes stay at zero until the
    // canvas exists.
    return !home || !home->isIspectMode;
}

float TouchInputHome::HandleAxisInputDelegate(const std::string& axisName) const {
    if (HomeWithoutInspect() || !isPress) return 0;
    const bool touching = engine::Input::touchCount() > 0;
    // Pixels are divided by the sensitivity, so a larger value turns the camera less: a 30 pixel
    // delta at 10 gives 3.
    if (axisName == "Mouse X") return touching ? deltaPos.x / TouchSensitivity_x : 0.0f;
    if (axisName == "Mouse Y") return touching ? deltaPos.y / TouchSensitivity_y : 0.0f;
    engine::Log::Error("Input <" + axisName + "> not recognyzed.");
    return 0;
}

void TouchInputHome::OnPointerDown(const engine::PointerEventData& data) {
    if (Q::DataManager::Instance()->unlockAll) {
        ++totalPress;
        if (totalPress >= 2) ToggleCanvas();
        // Each press restarts the countdown, so the count falls back to zero only after a full
        // second without a press.
        StopCoroutine(checkPressCour);
        checkPressCour = StartCoroutine(IResetPresses());
    }
    isPress = true;
    // Left alone during inspect mode, where the drag distance is not measured.
    if (!Q::GameManager::Instance()->IsInHomeScene() || HomeWithoutInspect()) pressPos = data.position;
}

void TouchInputHome::ToggleCanvas() {
    Q::GUIManager* root = Q::UIRoot();
    if (!root) return;
    engine::Log::Info(Base::EnumName(root->currentGUI));
    if (root->currentGUI == Q::GUITEMPLATE::Home) {
        if (Q::CanvasHome* home = Q::HomeCanvas()) home->ShowCanvasHome(!home->IsCanvas());
    } else if (auto* hud = dynamic_cast<Q::CanvasGame*>(Q::GameHud())) {
        hud->ShowCanvasGame(!hud->IsCanvas());
    }
}

engine::Routine TouchInputHome::IResetPresses() {
    co_await engine::Seconds(kDoubleTapSeconds);
    totalPress = 0;
}

void TouchInputHome::OnPointerUp(const engine::PointerEventData&) { isPress = false; }

void TouchInputHome::OnDrag(const engine::PointerEventData& data) {
    if (HomeWithoutInspect()) {
        Q::CanvasHome* home = Q::HomeCanvas();
        // The distance is a straight line from the press and must exceed the limit: a drag of (90,
        // 120) is exactly 150 and does nothing yet, while (100, 120) is about 156 and switches.
        if (home && (data.position - pressPos).Magnitude() > kInspectDragPixels) {
            home->isIspectMode = true;
            ToInpsectCar();
        }
        // Asked again because the block above may just have switched inspect mode on; the drag
        // event that did so then already feeds the axes.
        if (HomeWithoutInspect()) return;
    }
    deltaPos = data.delta;
}

void TouchInputHome::ToInpsectCar() {
    Q::CanvasHome* home = Q::HomeCanvas();
    Q::GUIManager* root = Q::UIRoot();
    if (!home || !root) return;
    auto* scene = Q::HomeScene();
    home->ShowInfoInspectorGUI(true);
    switch (root->currentPanel) {
        case Q::PANEL::Customize:
            home->ShowInfoGarageGUI(false);
            home->ShowAdvanceGUI(false, false, true);
            home->ShowCurrencyGUI(false);
            break;
        case Q::PANEL::Garage:
            home->ShowInfoGarageGUI(false);
            home->ShowGarageHomeGUI(false, true);
            home->ShowCurrencyGUI(false);
            break;
        case Q::PANEL::Main:
            // Main is the only case that switches its camera off here; the other two only change
            // widgets.
            if (scene) scene->ShowInitCamera(false);
            home->ShowInitHomeGUI(false);
            home->ShowInfoMainGUI(false);
            home->ShowCurrencyGUI(false);
            break;
        default: break;
    }
    // Called before the switch, while the root has not yet been told to leave the old panel.
    root->SetLastUsePanel();
    root->SwitchPanel(Q::PANEL::Inspect);
    if (scene) scene->ShowFreeLookCamera(true);
}
