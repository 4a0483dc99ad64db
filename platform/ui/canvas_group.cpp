#include "platform/ui/canvas_group.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"

namespace engine {
namespace {

// Calls visit for every enabled group from the object upwards, stopping after a group that ignores
// its parents or when visit returns false.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float GroupAlphaThrough(const GameObject& object, float fromAbove) {
    float opacity = fromAbove;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        opacity = group->ignoreParentGroups ? group->alpha() : opacity * group->alpha();
    }
    return opacity;
}

float GroupAlphaAbove(const GameObject& object) {
    std::vector<const GameObject*> above;
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) above.push_back(&t->gameObject());
    float opacity = 1;
    for (auto it = above.rbegin(); it != above.rend(); ++it) opacity = GroupAlphaThrough(**it, opacity);
    return opacity;
}

bool GroupsBlockRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return blocks = group.blocksRaycasts; });
    return blocks;
}

bool GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.interactable; });
    return allowed;
}

}  // namespace engine
