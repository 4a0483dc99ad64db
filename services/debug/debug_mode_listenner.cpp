/*
 * Relays the switch to two events; subscribing in Awake lets it catch the state DebugMode::Start
 * announces.
 */
#include "services/debug/debug_mode_listenner.h"

#include "services/debug/debug_mode.h"

namespace Base {

void DebugModeListenner::Awake() {
    changed_ = DebugMode::OnChanged.Scoped([this](bool on) {
        if (on)
            debugIsOn();
        else
            debugIsOff();
    });
}

void DebugModeListenner::OnDestroy() { changed_.Reset(); }

}  // namespace Base
