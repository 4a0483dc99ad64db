#pragma once
// A UI panel that slides or fades in and out and reports its state. Without a canvas group the panel
// slides between a screen edge and its place; with one it stays at its start position and fades.
// Every tween runs in real time, so a paused game still animates its panels. Children that play with
// their parent are shown once the panel is shown and hidden as it starts to hide.
#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/tween/ease.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/panels/ui_anim_types.h"

class UIAnim : public engine::Behaviour {
public:
    NavigationType navigation = NavigationType::None;
    bool playWithParent = true;
    bool playAnimAtStart = false;
    // Raised with the new state whenever it changes.
    engine::Event<UIAnimStatus> OnAnimStatusChanged;

    AnimType animationIn = AnimType::SlideIn;
    engine::Ease easeIn = engine::Ease::OutCubic;
    MovePosition positionStart = MovePosition::BottomScreenEdge;
    float timeAnimationIn = 0.25f;
    float timeDelayIn = 0;
    engine::Event<> onShowStart;
    engine::Event<> onShowCompleted;

    AnimType animationOut = AnimType::SlideOut;
    engine::Ease easeOut = engine::Ease::InCubic;
    MovePosition positionOut = MovePosition::BottomScreenEdge;
    float timeAnimationOut = 0.175f;
    float timeDelayOut = 0;
    engine::Event<> onHideCompleted;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Handed to Show; called once at the end of the next hide.
    std::function<void()> actionOnHideCompleted;
    // Direct children that play with this panel, found on first use.
    std::vector<engine::Ref<UIAnim>> listAnimation;

    UIAnimStatus status() const { return _status; }
    void Setstatus(UIAnimStatus value);
    bool isAnimation() const { return _status == UIAnimStatus::IsShowing || _status == UIAnimStatus::IsHiding; }

    // Refused (with a warning) unless hidden, and while another panel of the same navigation registry
    // is still showing.
    void Show(std::function<void()> actionOnShowStart = {}, std::function<void()> actionOnShowCompleted = {},
              std::function<void()> actionOnHideCompleted = {});
    void SetShow() { Show(); }
    // Hides a showing or shown panel, or any panel with force. A show still running completes first.
    void Hide(std::function<void()> onCompleted = {}, bool force = false);
    void SetHide(bool force) { Hide({}, force); }
    void SetActive(bool active);
    void ShowChilds();
    void HideChilds();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Takes the rectangle and, for a fading panel, the canvas group. A panel that starts inactive
    // wakes only when first shown, so Show and Hide prepare it themselves.
    void Prepare();
    bool ShowRefused() const;
    // Stops the panel's running tweens, running their completion at once.
    void FinishTweens();
    const std::vector<engine::Ref<UIAnim>>& Childs();

    UIAnimStatus _status = UIAnimStatus::IsHide;
};
