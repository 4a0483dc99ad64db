#include "platform/tween/sequence_core.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine::detail {

bool SequenceCore::AddTween(const std::shared_ptr<TweenCore>& child, double at, std::string& error) {
    if (started()) {
        error = "a sequence that has started takes no more tweens";
    } else if (!child || child.get() == this) {
        error = "a sequence cannot hold itself or an empty tween";
    } else if (child->nested()) {
        error = "the tween already belongs to a sequence";
    } else if (child->started() || !child->active()) {
        error = "only a tween that has not played yet can join a sequence";
    }
    if (!error.empty()) return false;
    if (child->loops < 0) {
        Log::Warning("Tweens: endless loops inside a sequence play once");
        child->loops = 1;
    }
    child->MarkNested();
    at = std::max(0.0, at);
    last_start_ = at;
    length_ = std::max(length_, at + child->delay + child->TotalDuration());
    duration = static_cast<float>(length_);
    Insert({at, child, {}});
    return true;
}

void SequenceCore::AddCallback(double at, OwnerBound<void()> callback) {
    at = std::max(0.0, at);
    length_ = std::max(length_, at);
    duration = static_cast<float>(length_);
    Insert({at, nullptr, std::move(callback)});
}

void SequenceCore::AddInterval(double seconds) {
    length_ += std::max(0.0, seconds);
    duration = static_cast<float>(length_);
}

void SequenceCore::Insert(Item item) {
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double at, const Item& other) { return at < other.at; });
    items_.insert(pos, std::move(item));
}

bool SequenceCore::LinksAlive() const {
    if (!TweenCore::LinksAlive()) return false;
    return std::all_of(items_.begin(), items_.end(), [](const Item& i) { return !i.tween || i.tween->LinksAlive(); });
}

void SequenceCore::Render(float fraction) {
    const double t = static_cast<double>(EaseProgress(ease, fraction)) * length_;
    const double from = playhead_;
    const bool forward = t >= from;
    playhead_ = t;
    // Callbacks and children may add to nothing here (a started sequence is closed), so indices hold.
    const size_t count = items_.size();
    for (size_t k = 0; k < count && phase() != Phase::Killed; ++k) {
        Item& item = items_[forward ? k : count - 1 - k];
        if (item.tween) {
            Drive(item, t);
        } else if (forward ? (item.at > from && item.at <= t) : (item.at >= t && item.at < from)) {
            item.callback();
        }
    }
}

void SequenceCore::Drive(Item& item, double t) {
    TweenCore& child = *item.tween;
    const double begin = item.at + child.delay;
    if (t < begin && !child.started()) return;  // not reached yet
    const double local = std::clamp(t - begin, 0.0, child.TotalDuration());
    if (local == item.last_local) return;
    item.last_local = local;
    child.Goto(local);
}

void SequenceCore::OnLoopRestart() {
    // Rewind the later children first, so earlier ones on the same target end up showing their start.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->tween || !it->tween->started() || it->last_local == 0) continue;
        it->last_local = 0;
        it->tween->Goto(0);
    }
    playhead_ = -1;
}

}  // namespace engine::detail
