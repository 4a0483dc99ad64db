#include "platform/tween/tween.h"

#include "platform/core/log.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (core_) core_->SetLoops(count, type);
    return *this;
}

Tween& Tween::SetId(int id) {
    if (core_) core_->id = id;
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (core_) core_->real_time = realTime;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (core_) core_->SetTarget(target);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->on_start = OwnerBound<void()>(std::move(fn));
    return *this;
}

Tween& Tween::OnStart(const Object& owner, std::function<void()> fn) {
    if (core_) core_->on_start = OwnerBound<void()>(owner, std::move(fn));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->on_update = OwnerBound<void()>(std::move(fn));
    return *this;
}

Tween& Tween::OnUpdate(const Object& owner, std::function<void()> fn) {
    if (core_) core_->on_update = OwnerBound<void()>(owner, std::move(fn));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->on_complete = OwnerBound<void()>(std::move(fn));
    return *this;
}

Tween& Tween::OnComplete(const Object& owner, std::function<void()> fn) {
    if (core_) core_->on_complete = OwnerBound<void()>(owner, std::move(fn));
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_) return;
    if (core_->nested()) {
        Log::Warning("Tweens: a tween inside a sequence is played and killed by its sequence");
        return;
    }
    core_->Kill(complete);
}

}  // namespace engine
