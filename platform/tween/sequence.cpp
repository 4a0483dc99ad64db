#include "platform/tween/sequence.h"

#include <string>

#include "platform/core/log.h"

namespace engine {

void Sequence::Place(double at, const Tween& tween) {
    if (!sequence()) return;
    std::string error;
    if (!sequence()->AddTween(tween.core(), at, error)) Log::Error("Tweens: " + error);
}

Sequence& Sequence::Append(const Tween& tween) {
    if (sequence()) Place(sequence()->length(), tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (sequence()) Place(sequence()->lastStart(), tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Place(at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (sequence()) sequence()->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (sequence()) sequence()->AddCallback(sequence()->length(), OwnerBound<void()>(std::move(fn)));
    return *this;
}

Sequence& Sequence::AppendCallback(const Object& owner, std::function<void()> fn) {
    if (sequence()) sequence()->AddCallback(sequence()->length(), OwnerBound<void()>(owner, std::move(fn)));
    return *this;
}

float Sequence::Length() const { return sequence() ? static_cast<float>(sequence()->length()) : 0.0f; }

}  // namespace engine
