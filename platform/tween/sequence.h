#pragma once
// Handle of a sequence: tweens and callbacks on one timeline. The tweens must be new (not played
// yet); from then on the sequence plays them, on its own clock, and they leave the top-level list.
#include <functional>

#include "platform/tween/sequence_core.h"
#include "platform/tween/tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(core) {}

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the start of the tween appended or inserted last.
    Sequence& Join(const Tween& tween);
    // At a set time from the sequence's start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& AppendCallback(const Object& owner, std::function<void()> fn);

    // Seconds of one loop of the timeline.
    float Length() const;

private:
    detail::SequenceCore* sequence() const { return static_cast<detail::SequenceCore*>(core().get()); }
    void Place(double at, const Tween& tween);
};

}  // namespace engine
