#pragma once
// An event channel asset wired in the editor: listeners register with their channel while they
// exist, and raising the channel raises every registered listener's event list, in order.
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace QuavGame::Ultilities {

class GameEventsListener;

class GameEvents {
public:
    void Register(GameEventsListener& listener);
    void Deregister(GameEventsListener& listener);
    // The script argument is not used.
    void Invoke(const engine::Behaviour* script);

    size_t listenerCount() const;

private:
    std::vector<engine::Ref<GameEventsListener>> _listeners;
};

class GameEventsListener : public engine::Behaviour {
public:
    std::shared_ptr<GameEvents> _gameEvent;
    engine::Event<> _editorEvent;

    // The script argument is not used.
    void RaiseEvent(const engine::Behaviour* script);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace QuavGame::Ultilities
