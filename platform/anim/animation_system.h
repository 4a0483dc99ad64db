#pragma once
// The engine service that steps animators and timeline players once per frame, by game time, after
// the routines and before LateUpdate (the frame's tween step), so parameters and plays set during
// Update take effect in the same frame.
#include <vector>

#include "platform/core/engine.h"

namespace engine {

class Animator;
class PlayableDirector;

class AnimationSystem : public EngineService {
public:
    // Enabled components register themselves; disabled or destroyed ones are skipped and dropped.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(PlayableDirector& director);
    void Remove(PlayableDirector& director);

    void OnTweens() override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<PlayableDirector>> directors_;
};

}  // namespace engine
