#pragma once
// Writes to the session log when the player's car appears: which car, and where.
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
    engine::Ref<engine::vehicle::CarController> seen_;
};

}  // namespace app
