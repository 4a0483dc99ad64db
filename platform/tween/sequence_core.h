#pragma once
// The timeline of a sequence: child tweens and callbacks placed at set times, driven by the
// sequence's own position. Children capture their start values when the playhead first reaches them.
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/tween_core.h"

namespace engine::detail {

class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // Places a new tween at the given time; false (with the reason in error) when it cannot be.
    bool AddTween(const std::shared_ptr<TweenCore>& child, double at, std::string& error);
    void AddCallback(double at, OwnerBound<void()> callback);
    void AddInterval(double seconds);
    // Start of the tween added last (where a joined tween goes).
    double lastStart() const { return last_start_; }
    double length() const { return length_; }

    bool LinksAlive() const override;

protected:
    void Begin() override { playhead_ = -1; }
    void Render(float fraction) override;
    void OnLoopRestart() override;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        OwnerBound<void()> callback;
        double last_local = -1;
    };
    void Insert(Item item);
    void Drive(Item& item, double t);

    std::vector<Item> items_;  // by time, in insertion order among equal times
    double length_ = 0;
    double last_start_ = 0;
    double playhead_ = -1;  // before the start
};

}  // namespace engine::detail
