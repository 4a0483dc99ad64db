#include "platform/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

void TweenCore::SetLoops(int count, LoopType type) {
    loops = count < 0 ? -1 : std::max(1, count);
    loop_type = type;
}

double TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

int TweenCore::completedLoops() const {
    if (duration <= 0) return phase_ == Phase::Completed ? std::max(loops, 0) : 0;
    const int done = static_cast<int>(std::floor(position_ / duration));
    return loops < 0 ? done : std::min(done, loops);
}

void TweenCore::Advance(double dt) {
    if (!active()) return;
    if (!LinksAlive()) {
        phase_ = Phase::Killed;
        return;
    }
    if (phase_ == Phase::Delayed) {
        delay_elapsed_ += dt;
        if (delay_elapsed_ < delay) return;
        dt = delay_elapsed_ - delay;
        phase_ = Phase::Running;
    }
    if (!StartOnce()) return;
    MoveTo(position_ + dt);
}

void TweenCore::Kill(bool complete) {
    if (!active()) return;
    if (!complete || !LinksAlive()) {
        phase_ = Phase::Killed;
        return;
    }
    phase_ = Phase::Running;
    if (!StartOnce()) return;
    if (loops >= 0) {
        MoveTo(TotalDuration());
        return;
    }
    // Endless loops complete at the end of the loop they are in.
    Render(EndFraction(LoopAt(position_)));
    if (!active()) return;
    on_update();
    phase_ = Phase::Completed;
    on_complete();
}

void TweenCore::Goto(double pos) {
    if (phase_ == Phase::Killed) return;
    if (phase_ == Phase::Delayed) phase_ = Phase::Running;
    if (!StartOnce()) return;
    MoveTo(pos);
}

bool TweenCore::StartOnce() {
    if (started_) return true;
    started_ = true;
    Begin();
    on_start();
    return active() && LinksAlive();
}

void TweenCore::MoveTo(double pos) {
    if (!LinksAlive()) {
        phase_ = Phase::Killed;
        return;
    }
    const double total = TotalDuration();
    const bool done = pos >= total;
    const bool was_done = phase_ == Phase::Completed;
    position_ = std::clamp(pos, 0.0, total);
    if (!done) phase_ = Phase::Running;

    const int loop = LoopAt(position_);
    if (loop > rendered_loop_) {
        // Show the end of the loop that was left before the next one begins.
        Render(EndFraction(rendered_loop_));
        if (loop_type == LoopType::Restart) OnLoopRestart();
    }
    rendered_loop_ = loop;
    Render(FractionAt(position_, loop));
    if (phase_ == Phase::Killed) return;  // a sequence's callback killed it
    on_update();
    if (done && !was_done && phase_ != Phase::Killed) {
        phase_ = Phase::Completed;
        on_complete();
    }
}

int TweenCore::LoopAt(double pos) const {
    const int last = loops < 0 ? std::numeric_limits<int>::max() : loops - 1;
    if (duration <= 0) return loops < 0 ? 0 : last;
    const double index = std::floor(pos / duration);
    return index >= last ? last : static_cast<int>(index);
}

float TweenCore::EndFraction(int loop) const { return loop_type == LoopType::Yoyo && loop % 2 == 1 ? 0.0f : 1.0f; }

float TweenCore::FractionAt(double pos, int loop) const {
    if (duration <= 0 || pos >= TotalDuration()) return EndFraction(loop);
    const double local = std::clamp(pos / duration - loop, 0.0, 1.0);
    const float f = static_cast<float>(local);
    return loop_type == LoopType::Yoyo && loop % 2 == 1 ? 1 - f : f;
}

}  // namespace engine::detail
