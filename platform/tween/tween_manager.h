#pragma once
// The engine service that plays every top-level tween once per frame, at the tween step: game-time
// tweens by the frame's game delta, real-time ones by its unscaled delta. A tween created during the
// frame before this step plays from this frame on; one created by a tween callback, from the next.
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/tween/tween_core.h"

namespace engine {

class TweenManager : public EngineService {
public:
    void Add(std::shared_ptr<detail::TweenCore> tween);
    void OnTweens() override;

    // Kill the top-level tweens with the id, or with the target; returns how many were killed.
    int Kill(int id, bool complete);
    int KillTarget(const Object& target, bool complete);
    // Top-level tweens with the id that wait out their delay or play (a sequence counts once).
    int PlayingCount(int id) const;

private:
    template <class Pred>
    int KillWhere(Pred pred, bool complete);

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
