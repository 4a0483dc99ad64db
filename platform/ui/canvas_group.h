#pragma once
// Settings shared by a whole UI subtree: its opacity, whether its controls react and whether it
// catches pointer events at all. Groups combine down the hierarchy until one ignores its parents.
#include "platform/core/behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    // Kept within [0, 1].
    void SetAlpha(float alpha);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

private:
    float alpha_ = 1;
};

// The enabled groups on the object and its ancestors, combined.
bool GroupsBlockRaycasts(const GameObject& object);
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace engine
