#pragma once
// Writes to the session log when the car takes a money pickup: what it paid and the money after it.
#include <utility>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace QuavGame::Ultilities {
class Money;
}

namespace app {

class PickupWatcher : public engine::Behaviour {
public:
    // Watches the pickups of every scene loaded from now on; survives scene loads.
    static PickupWatcher* Create();

    void Awake() override;
    void LateUpdate() override;

private:
    // Each pickup of the loaded scene with whether it was armed at the last look.
    std::vector<std::pair<engine::Ref<QuavGame::Ultilities::Money>, bool>> pickups_;
    engine::Subscription sceneLoaded_;
};

}  // namespace app
