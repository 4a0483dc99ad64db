#include "gameplay/flow/event_delay_caller.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace QuavGame::Ultilities {

void EventDelayCaller::OnEnable() {
    for (const EventDelay& delay : eventDelays) StartCoroutine(Run(delay));
}

engine::Routine EventDelayCaller::Run(EventDelay delay) {
    co_await engine::Seconds(delay.timeDelay);
    if (delay.onDelay) delay.onDelay->Invoke();
    switch (delay.type) {
        case TYPEOFF::Destroy: engine::Destroy(&gameObject()); break;
        case TYPEOFF::Disable: gameObject().SetActive(false); break;
        case TYPEOFF::Call: break;
    }
    if (delay.disableAtEnd) SetEnabled(false);
}

}  // namespace QuavGame::Ultilities
