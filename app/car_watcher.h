#pragma once
// Writes to the session log when the player's car appears: which car, and where; then its look once
// its parts are fitted.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace engine::vehicle {
class CarController;
}

namespace app {

class CarWatcher : public engine::Behaviour {
public:
    // Watches from the next frame on; survives scene loads.
    static CarWatcher* Create();

    void Update() override;

private:
    void ShowLook(const engine::vehicle::CarController& car);

    engine::Ref<engine::vehicle::CarController> seen_;
    bool lookShown_ = false;
};

}  // namespace app
