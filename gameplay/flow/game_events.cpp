#include "gameplay/flow/game_events.h"

#include <algorithm>

namespace QuavGame::Ultilities {

void GameEvents::Register(GameEventsListener& listener) {
    const bool known = std::any_of(_listeners.begin(), _listeners.end(),
                                   [&](const engine::Ref<GameEventsListener>& l) { return l.get() == &listener; });
    if (!known) _listeners.emplace_back(&listener);
}

void GameEvents::Deregister(GameEventsListener& listener) {
    std::erase_if(_listeners, [&](const engine::Ref<GameEventsListener>& l) { return !l || l.get() == &listener; });
}

void GameEvents::Invoke(const engine::Behaviour*) {
    // A snapshot: listeners may come and go while the lists run.
    const std::vector<engine::Ref<GameEventsListener>> snapshot = _listeners;
    for (const auto& listener : snapshot)
        if (listener) listener->RaiseEvent(nullptr);
}

size_t GameEvents::listenerCount() const {
    return static_cast<size_t>(std::count_if(_listeners.begin(), _listeners.end(),
                                             [](const engine::Ref<GameEventsListener>& l) { return bool(l); }));
}

void GameEventsListener::RaiseEvent(const engine::Behaviour*) { _editorEvent.Invoke(); }

void GameEventsListener::Awake() {
    if (_gameEvent) _gameEvent->Register(*this);
}

void GameEventsListener::OnDestroy() {
    if (_gameEvent) _gameEvent->Deregister(*this);
}

}  // namespace QuavGame::Ultilities
