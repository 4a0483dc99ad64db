/*
 * Ties the visibility of a panel's contents to the value of an animator state. Add wires up the
 * animator, the shared controller and the component; after that, LateUpdate reads the state value
 * and switches the contents to match. Triggers therefore act on the animator, not on the contents
 * directly.
 */
#include "content/prefabs/animated_panel.h"

#include <memory>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"

namespace content {

namespace {

// Built on the first call and then shared by every panel; it is const, so no panel can alter
// another's states.
std::shared_ptr<const engine::AnimatorController> ShowCloseController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        using Type = engine::AnimatorParameterType;
        made->parameters = {{"Show", Type::Trigger}, {"Close", Type::Trigger}};
        made->states = {{"Hidden", 0.0f}, {"Shown", 1.0f}};
        made->transitions = {{"", "Shown", {{"Show"}}}, {"", "Hidden", {{"Close"}}}};
        return made;
    }();
    return controller;
}

}  // namespace

engine::Animator* AnimatedPanel::Add(engine::GameObject& object, engine::GameObject& contents) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(ShowCloseController());
    auto* panel = object.AddComponent<AnimatedPanel>();
    panel->animator = animator;
    panel->contents = &contents;
    contents.SetActive(false);
    return animator;
}

void AnimatedPanel::LateUpdate() {
    const engine::Animator* anim = animator.get();
    engine::GameObject* shown = contents.get();
    if (!anim || !shown) return;
    // The states hold 0 and 1, so 0.5 splits them; no value at all counts as hidden.
    const bool up = anim->stateValue().value_or(0) > 0.5f;
    if (shown->activeSelf() != up) shown->SetActive(up);
}

}  // namespace content
