#pragma once
// The timing of one tween: delay, duration, loops, ease, clock, id, target and callbacks. Subclasses
// say what a point of a loop looks like on their target (a property value, an offset curve, the
// children of a sequence).
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/object.h"
#include "platform/core/owner_bound.h"
#include "platform/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

class TweenCore {
public:
    enum class Phase { Delayed, Running, Completed, Killed };

    virtual ~TweenCore() = default;

    // Settings, written by the handle's fluent setters.
    float duration = 0;  // of one loop, in seconds
    float delay = 0;     // before the first loop only
    Ease ease = Ease::Unset;
    int loops = 1;  // -1: endless
    LoopType loop_type = LoopType::Restart;
    std::optional<int> id;
    bool real_time = false;  // unscaled clock instead of game time
    // Each one bound to an owner does nothing once the owner is gone.
    OwnerBound<void()> on_start, on_update, on_complete;

    void SetLoops(int count, LoopType type);
    // Ties the tween to an object: it is dropped silently once the object is gone.
    void SetTarget(const Object& target) { target_ = target.AliveSlot(); }
    bool IsTarget(const Object& object) const { return target_ && *target_ == &object; }
    // False once the target (for a sequence, also a child's target) is destroyed.
    virtual bool LinksAlive() const { return !target_ || *target_; }

    Phase phase() const { return phase_; }
    bool active() const { return phase_ == Phase::Delayed || phase_ == Phase::Running; }
    bool started() const { return started_; }
    bool nested() const { return nested_; }
    void MarkNested() { nested_ = true; }
    // Seconds played after the delay, over all loops.
    double elapsed() const { return position_; }
    int completedLoops() const;
    // Duration of all loops; infinite for endless loops.
    double TotalDuration() const;

    // One frame of the top-level clock: the delay, then the loops, with the callbacks.
    void Advance(double dt);
    // Stops the tween; with complete, it first jumps to its end (starting it if it never ran) and runs
    // its completion. A tween whose target is gone is dropped without calls.
    void Kill(bool complete);
    // For a sequence: puts the tween pos seconds into its loops (its delay is the sequence's business),
    // starting it on first use and completing it when pos reaches the end.
    void Goto(double pos);

protected:
    // Captures the start values when the tween first plays.
    virtual void Begin() = 0;
    // Shows the given point of one loop, 0 = start value, 1 = end value (yoyo already applied).
    virtual void Render(float fraction) = 0;
    // A restart loop begins again from its start.
    virtual void OnLoopRestart() {}

private:
    bool StartOnce();
    void MoveTo(double pos);
    int LoopAt(double pos) const;
    float EndFraction(int loop) const;
    float FractionAt(double pos, int loop) const;

    std::shared_ptr<Object*> target_;
    Phase phase_ = Phase::Delayed;
    double delay_elapsed_ = 0;
    double position_ = 0;
    int rendered_loop_ = 0;
    bool started_ = false;
    bool nested_ = false;
};

// A tween of one value: Begin asks the starter for a renderer that has captured the start value.
class ActionTween : public TweenCore {
public:
    using Renderer = std::function<void(float eased)>;
    using Starter = std::function<Renderer()>;
    explicit ActionTween(Starter starter) : starter_(std::move(starter)) {}

protected:
    void Begin() override { renderer_ = starter_(); }
    void Render(float fraction) override {
        if (renderer_) renderer_(EaseProgress(ease, fraction));
    }

private:
    Starter starter_;
    Renderer renderer_;
};

}  // namespace detail
}  // namespace engine
