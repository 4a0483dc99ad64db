#include "platform/tween/tweens.h"

namespace engine {

Tween Tweens::Register(std::shared_ptr<detail::TweenCore> core, float duration) {
    core->duration = duration > 0 ? duration : 0;
    Engine::Get().Service<TweenManager>().Add(core);
    return Tween(std::move(core));
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onStep) {
    return Value<float>(from, to, duration, std::move(onStep));
}

Tween Tweens::Int(int from, int to, float duration, std::function<void(int)> onStep) {
    return Value<int>(from, to, duration, std::move(onStep));
}

Tween Tweens::Vector(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onStep) {
    return Value<Vector3>(from, to, duration, std::move(onStep));
}

Sequence Tweens::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    Engine::Get().Service<TweenManager>().Add(core);
    return Sequence(std::move(core));
}

int Tweens::Kill(int id, bool complete) { return Engine::Get().Service<TweenManager>().Kill(id, complete); }

int Tweens::KillTarget(const Object& target, bool complete) {
    return Engine::Get().Service<TweenManager>().KillTarget(target, complete);
}

int Tweens::PlayingCount(int id) { return Engine::Get().Service<TweenManager>().PlayingCount(id); }

}  // namespace engine
