#pragma once
// Handle of a running tween, with the fluent settings. Copies share one tween; a handle outliving its
// tween reads as inactive and its calls do nothing.
#include <functional>
#include <memory>
#include <optional>

#include "platform/tween/tween_core.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count -1 (or any negative count) loops endlessly; 0 plays once, like 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetId(int id);
    // True: advances by the unscaled clock (runs while the time scale is 0).
    Tween& SetUpdate(bool realTime);
    // Ties the tween to an object: dropped silently once it is gone, and found by Tweens::KillTarget.
    // Tweens of a transform or UI element have it as their target already.
    Tween& SetTarget(const Object& target);
    // Callbacks; the forms with an owner do nothing once the owner is gone.
    Tween& OnStart(std::function<void()> fn);
    Tween& OnStart(const Object& owner, std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnUpdate(const Object& owner, std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnComplete(const Object& owner, std::function<void()> fn);

    // Stops the tween; with complete, it jumps to its end and runs its completion first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    // Waiting out its delay or playing.
    bool IsActive() const { return core_ && core_->active(); }
    bool IsComplete() const { return core_ && core_->phase() == detail::TweenCore::Phase::Completed; }
    bool IsStarted() const { return core_ && core_->started(); }
    bool IsNested() const { return core_ && core_->nested(); }
    // Seconds played after the delay, over all loops.
    float Elapsed() const { return core_ ? static_cast<float>(core_->elapsed()) : 0.0f; }
    int CompletedLoops() const { return core_ ? core_->completedLoops() : 0; }
    float Duration() const { return core_ ? core_->duration : 0.0f; }
    float Delay() const { return core_ ? core_->delay : 0.0f; }
    Ease GetEase() const { return core_ ? core_->ease : Ease::Unset; }
    int Loops() const { return core_ ? core_->loops : 0; }
    LoopType GetLoopType() const { return core_ ? core_->loop_type : LoopType::Restart; }
    std::optional<int> Id() const { return core_ ? core_->id : std::nullopt; }
    bool IsRealTime() const { return core_ && core_->real_time; }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

private:
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
