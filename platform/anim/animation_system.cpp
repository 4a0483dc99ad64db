#include "platform/anim/animation_system.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/anim/playable_director.h"
#include "platform/core/time.h"

namespace engine {
namespace {

template <class T>
void Enlist(std::vector<Ref<T>>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(&item);
}

template <class T>
void Delist(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& ref) { return ref == &item || !ref; });
}

// Steps a snapshot: a step may enable, disable or destroy others (timeline activation tracks do).
template <class T>
void StepAll(std::vector<Ref<T>>& list, float dt) {
    const std::vector<Ref<T>> snapshot = list;
    for (const Ref<T>& ref : snapshot)
        if (T* item = ref.get(); item && item->isActiveAndEnabled()) item->Step(dt);
    std::erase_if(list, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace

void AnimationSystem::Add(Animator& animator) { Enlist(animators_, animator); }
void AnimationSystem::Remove(Animator& animator) { Delist(animators_, animator); }
void AnimationSystem::Add(PlayableDirector& director) { Enlist(directors_, director); }
void AnimationSystem::Remove(PlayableDirector& director) { Delist(directors_, director); }

void AnimationSystem::OnTweens() {
    const float dt = Time::deltaTime();
    StepAll(animators_, dt);
    StepAll(directors_, dt);
}

}  // namespace engine
