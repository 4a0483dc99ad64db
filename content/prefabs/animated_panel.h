#pragma once
// A panel shown and hidden by its animator, as an editor animation would: the "Show" trigger brings
// the panel's contents up, "Close" puts them away. Headless, the contents are simply active or not.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace content {

class AnimatedPanel : public engine::Behaviour {
public:
    // Adds the animator with its two states and the panel on `object`; `contents` starts hidden.
    static engine::Animator* Add(engine::GameObject& object, engine::GameObject& contents);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> contents;

    void LateUpdate() override;
};

}  // namespace content
