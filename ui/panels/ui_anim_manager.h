#pragma once
// The root component of the UI that panels measure against and register with: the one registered
// manager, the UI root and its rectangle, and the registries of navigation panels.
#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/ui/rect_transform.h"
#include "ui/panels/ui_anim_types.h"

class UIAnim;

class UIAnimManager : public engine::Behaviour {
public:
    inline static engine::Ref<UIAnimManager> instance;
    inline static engine::Ref<engine::Transform> RootTransform;
    inline static engine::Ref<engine::RectTransform> RootRectTransform;
    // Panels of navigation Screen / Popup that have been shown; a panel leaves its list when destroyed.
    inline static std::vector<engine::Ref<UIAnim>> ScreenList;
    inline static std::vector<engine::Ref<UIAnim>> PopupList;
    inline static engine::Vector2 startAnchoredPosition2D{0, 0};

    // The anchored position of a panel at that position: a screen edge puts it just outside the edge
    // (with the default zero offset). Without a UI root it logs an error and gives (0, 0).
    static engine::Vector2 GetPosBy(const engine::RectTransform& rect, MovePosition position);
    // Runs the routine on the registered manager; nothing happens when none is registered.
    static void RunRoutine(std::function<engine::Routine()> routine);

    // Replaces an earlier registered manager (destroying its object) and becomes the UI root where
    // none is set.
    void Awake() override;
};
