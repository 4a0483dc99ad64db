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
// The opacity the object's own enabled groups leave of `fromAbove`, the opacity reaching it from its
// parents (a group that ignores its parents starts again from its own alpha).
float GroupAlphaThrough(const GameObject& object, float fromAbove);
// The opacity the groups on the object's ancestors leave, from the root down.
float GroupAlphaAbove(const GameObject& object);

bool GroupsBlockRaycasts(const GameObject& object);
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace engine
