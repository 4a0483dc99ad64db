/*
 * Holds the shared UI root and works out where panels slide from and to. Awake registers the
 * newest manager and fills in the root where none is set; GetPosBy falls back on that manager if
 * the root is missing when a panel asks for a position.
 */
#include "ui/panels/ui_anim_manager.h"

#include "platform/core/log.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

engine::Vector2 UIAnimManager::GetPosBy(const engine::RectTransform& rect, MovePosition position) {
    if (!RootTransform && instance) RootTransform = &instance->transform();
    if (!RootRectTransform && instance) RootRectTransform = &engine::RectTransformOf(instance->gameObject());
    const engine::RectTransform* root = RootRectTransform.get();
    if (!root) {
        engine::Log::Error("[UIAnimaion] GetPosition: " + rect.gameObject().name() + " no UI root is registered");
        return {0, 0};
    }
    const engine::Rect own = rect.rect();
    const engine::Rect screen = root->rect();
    // Half the root plus the panel's share up to its pivot. A root 1080 wide and a panel 400 wide
    // with pivot 0.5 give 540 + 200 = 740, which puts the panel's near side on the edge when it is
    // anchored at the centre.
    const float w = screen.width * 0.5f + own.width * rect.pivot().x;
    const float h = screen.height * 0.5f + own.height * rect.pivot().y;
    switch (position) {
        case MovePosition::ParentPosition: return root->anchoredPosition();
        case MovePosition::TopScreenEdge: return {startAnchoredPosition2D.x, h};
        case MovePosition::BottomScreenEdge: return {startAnchoredPosition2D.x, -h};
        case MovePosition::RightScreenEdge: return {w, startAnchoredPosition2D.y};
        case MovePosition::LeftScreenEdge: return {-w, startAnchoredPosition2D.y};
    }
    engine::Log::Warning("[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
    return {0, 0};
}

void UIAnimManager::RunRoutine(std::function<engine::Routine()> routine) {
    if (UIAnimManager* manager = instance.get()) manager->StartCoroutine(std::move(routine));
}

void UIAnimManager::Awake() {
    // The newcomer wins, and the earlier manager goes with its whole object.
    if (UIAnimManager* other = instance.get(); other && other != this) engine::Destroy(&other->gameObject());
    instance = this;
    if (!RootTransform) RootTransform = &transform();
    if (!RootRectTransform) RootRectTransform = &engine::RectTransformOf(gameObject());
}
