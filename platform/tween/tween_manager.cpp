#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {
namespace {

bool Live(const detail::TweenCore& tween) { return !tween.nested() && tween.active() && tween.LinksAlive(); }

// A throwing callback is reported and ends its own tween; the others play on.
template <class F>
void Guarded(detail::TweenCore& tween, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Tweens: callback failed: ") + e.what());
        tween.Kill(false);
    }
}

}  // namespace

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::OnTweens() {
    const double game_dt = Time::deltaTime();
    const double real_dt = Time::unscaledDeltaTime();
    const size_t count = tweens_.size();  // tweens added by callbacks wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> tween = tweens_[i];
        if (tween->nested() || !tween->active()) continue;
        Guarded(*tween, [&] { tween->Advance(tween->real_time ? real_dt : game_dt); });
    }
    std::erase_if(tweens_, [](const auto& t) { return t->nested() || !t->active(); });
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
    const auto snapshot = tweens_;  // completion callbacks may create or kill tweens
    int killed = 0;
    for (const auto& tween : snapshot) {
        if (!Live(*tween) || !pred(*tween)) continue;
        Guarded(*tween, [&] { tween->Kill(complete); });
        ++killed;
    }
    return killed;
}

int TweenManager::Kill(int id, bool complete) {
    return KillWhere([id](const detail::TweenCore& t) { return t.id == id; }, complete);
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    return KillWhere([&target](const detail::TweenCore& t) { return t.IsTarget(target); }, complete);
}

int TweenManager::PlayingCount(int id) const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [id](const auto& t) { return Live(*t) && t->id == id; }));
}

}  // namespace engine
