#pragma once
// The start-up of the first scene until the start-up splash with its ads lands: it loads the data,
// runs the services' start-up when there is one, loads the home scene (build index 1), waits for the
// flow singleton to find the home controller, runs its first-start routine and removes itself,
// which finishes the first UI set-up.
#include "platform/core/behaviour.h"
#include "platform/core/routine.h"

namespace QuavGame::Ultilities {

class StartupSequence : public engine::Behaviour {
public:
    static constexpr float kShortWait = 0.125f;
    static constexpr float kRemovalDelay = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Boot();
    bool booted_ = false;
};

}  // namespace QuavGame::Ultilities
