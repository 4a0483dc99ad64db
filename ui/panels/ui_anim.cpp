/*
 * Drives a panel through hidden, showing, shown and hiding, with a tween's completion making the
 * step out of each moving state. Show places the panel at its start position, activates it and
 * starts a fade or slide; Hide first completes whatever is running, then plays the way out and
 * deactivates the object. Screen and popup panels also enter a shared registry, which Show
 * consults so that two of the same kind do not animate in together. Children follow through the
 * same Show and Hide.
 */
#include "ui/panels/ui_anim.h"

#include <algorithm>

#include "foundation/core/enum_names.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_tweens.h"
#include "ui/panels/ui_anim_manager.h"

namespace {

// Null for None: such a panel is not registered and is not held back by others.
std::vector<engine::Ref<UIAnim>>* RegistryOf(NavigationType navigation) {
    switch (navigation) {
        case NavigationType::Screen: return &UIAnimManager::ScreenList;
        case NavigationType::Popup: return &UIAnimManager::PopupList;
        case NavigationType::None: break;
    }
    return nullptr;
}

}  // namespace

void UIAnim::Setstatus(UIAnimStatus value) {
    if (value == _status) return;
    _status = value;
    OnAnimStatusChanged.Invoke(value);
}

void UIAnim::Awake() { Prepare(); }

void UIAnim::Prepare() {
    // A set rectangle marks the panel as prepared, so repeated calls from Awake, Show and Hide
    // cost nothing.
    if (rectTransform) return;
    rectTransform = &engine::RectTransformOf(gameObject());
    if (animationIn == AnimType::FadeIn || animationOut == AnimType::FadeOut) {
        canvasGroup = GetComponent<engine::CanvasGroup>();
        if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    }
    Setstatus(UIAnimStatus::IsHide);
}

void UIAnim::Start() {
    if (playAnimAtStart) Show();
    else if (_status == UIAnimStatus::IsHide) SetActive(false);  // a panel already being shown stays
}

void UIAnim::OnDestroy() {
    // Clears out dead entries along with this panel's own.
    if (auto* registry = RegistryOf(navigation))
        std::erase_if(*registry, [this](const engine::Ref<UIAnim>& entry) { return !entry || entry.get() == this; });
}

bool UIAnim::ShowRefused() const {
    if (_status != UIAnimStatus::IsHide) return true;
    const auto* registry = RegistryOf(navigation);
    if (!registry) return false;
    // Only a panel still animating in blocks; one that is fully shown does not.
    return std::ranges::any_of(*registry, [this](const engine::Ref<UIAnim>& entry) {
        return entry && entry.get() != this && entry->status() == UIAnimStatus::IsShowing;
    });
}

void UIAnim::Show(std::function<void()> actionOnShowStart, std::function<void()> actionOnShowCompleted,
                  std::function<void()> onHideCompleted) {
    Prepare();
    // A refused call drops its callbacks. The log gives this panel's own state, so IsHide there
    // means another panel was in the way.
    if (ShowRefused()) {
        engine::Log::Warning(gameObject().name() + " Show " + Base::EnumName(_status));
        return;
    }
    // Set before the object is activated: Start deactivates a panel that is still IsHide, and
    // would undo a first show.
    Setstatus(UIAnimStatus::IsShowing);
    if (auto* registry = RegistryOf(navigation); registry && std::ranges::find(*registry, this) == registry->end())
        registry->emplace_back(this);
    engine::CanvasGroup* group = canvasGroup.get();
    // Made transparent before activation, so a fading panel does not appear at full strength
    // during its delay.
    if (group) group->SetAlpha(0);
    SetActive(true);
    engine::RectTransform& rect = *rectTransform;
    // Old tweens are finished before the position is set; ending them afterwards could move the
    // panel off its start position.
    engine::Tweens::KillTarget(rect, true);
    rect.SetAnchoredPosition(UIAnimManager::GetPosBy(rect, positionStart));

    engine::Tween tween;
    if (group) {
        engine::Tweens::KillTarget(*group, true);
        tween = engine::UiTweens::Fade(*group, 1, timeAnimationIn);
    } else {
        tween = engine::UiTweens::AnchoredMove(rect, {0, 0}, timeAnimationIn);
    }
    tween.SetDelay(timeDelayIn).SetEase(easeIn).SetUpdate(true);
    tween.OnStart(*this, [this, actionOnShowStart = std::move(actionOnShowStart)] {
        if (actionOnShowStart) actionOnShowStart();
        onShowStart.Invoke();
    });
    tween.OnComplete(*this, [this, actionOnShowCompleted = std::move(actionOnShowCompleted)] {
        // Children begin while this panel still counts as IsShowing; the state changes next, then
        // the caller's action and the event run.
        ShowChilds();
        Setstatus(UIAnimStatus::IsShow);
        if (actionOnShowCompleted) actionOnShowCompleted();
        onShowCompleted.Invoke();
    });
    // Replaces any action left from an earlier show, also when the new one is empty.
    actionOnHideCompleted = std::move(onHideCompleted);
}

void UIAnim::FinishTweens() {
    engine::Tweens::KillTarget(*rectTransform, true);
    if (engine::CanvasGroup* group = canvasGroup.get()) engine::Tweens::KillTarget(*group, true);
}

void UIAnim::Hide(std::function<void()> onCompleted, bool force) {
    // Without force, a hide of a hidden or already hiding panel is ignored and its onCompleted is
    // not called.
    if (!force && _status != UIAnimStatus::IsShowing && _status != UIAnimStatus::IsShow) return;
    Prepare();
    // A show (or an earlier hide) still running ends now, its completion included, so the states
    // follow each other in order and the hide starts from where that animation ends.
    FinishTweens();
    Setstatus(UIAnimStatus::IsHiding);
    engine::RectTransform& rect = *rectTransform;
    engine::Tween tween;
    if (engine::CanvasGroup* group = canvasGroup.get())
        tween = engine::UiTweens::Fade(*group, 0, timeAnimationOut);
    else
        tween = engine::UiTweens::AnchoredMove(rect, UIAnimManager::GetPosBy(rect, positionOut), timeAnimationOut);
    tween.SetDelay(timeDelayOut).SetEase(easeOut).SetUpdate(true);
    // Runs once timeDelayOut has passed, so the children stay up during the delay.
    tween.OnStart(*this, [this] { HideChilds(); });
    tween.OnComplete(*this, [this, onCompleted = std::move(onCompleted)] {
        Setstatus(UIAnimStatus::IsHide);
        // Emptied before it is called, so a later hide without a new Show does not run it again.
        if (auto action = std::exchange(actionOnHideCompleted, nullptr)) action();
        onHideCompleted.Invoke();
        if (onCompleted) onCompleted();
        SetActive(false);
    });
}

void UIAnim::SetActive(bool active) { gameObject().SetActive(active); }

// The search is repeated only while the list is empty, so a child added after the first find is
// not picked up.
const std::vector<engine::Ref<UIAnim>>& UIAnim::Childs() {
    std::erase_if(listAnimation, [](const engine::Ref<UIAnim>& entry) { return !entry; });
    if (listAnimation.empty()) {
        for (engine::Transform* child : transform().children())
            if (auto* anim = child->gameObject().GetComponent<UIAnim>(); anim && anim->playWithParent)
                listAnimation.emplace_back(anim);
    }
    return listAnimation;
}

void UIAnim::ShowChilds() {
    // Walks a copy, because a child's callbacks may come back to Childs and change the list.
    for (const engine::Ref<UIAnim>& child : std::vector(Childs()))
        if (child) child->Show();
}

void UIAnim::HideChilds() {
    for (const engine::Ref<UIAnim>& child : std::vector(Childs()))
        if (child) child->Hide();
}
