#pragma once
// Writes the start-up splash to the session log: the status text of each step with the progress the
// overlay's bar moves to, the birth-year picker coming on screen and going, and, once the splash is done,
// how analytics and the remote configuration came out.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace app {

class BootWatcher : public engine::Behaviour {
public:
    // Watches from the next frame on; survives scene loads and removes itself after the boot.
    static BootWatcher* Create();

    void Awake() override;
    void Update() override;

private:
    engine::Subscription progress_;
    float lastProgress_ = -1;
    bool splashSeen_ = false;
    bool pickerShown_ = false;
};

}  // namespace app
