#pragma once
// Plays a session script: one step after the other, in game time, then ends the session.
#include <cstdint>
#include <vector>

#include "app/session_script.h"
#include "platform/core/behaviour.h"
#include "platform/core/routine.h"

namespace app {

class ScriptRunner : public engine::Behaviour {
public:
    // The game's random numbers start from this in a scripted session, again as each scene loads, so
    // that a scene's draws (where the challenge zones stand, which one is offered) repeat whatever the
    // scenes before it drew, and a script finds them where it expects.
    static constexpr uint64_t kSeed = 183;

    // Plays the steps from the next frame on, touching the HUD's controls by name; survives scene
    // loads.
    static ScriptRunner* Create(std::vector<ScriptStep> steps);

    void Start() override;

private:
    engine::Routine Play();
    engine::Routine Hold(const ScriptStep& step);
    engine::Routine Drag(const ScriptStep& step);
    engine::Routine Press(const ScriptStep& step, float seconds);
    // The app leaves for the background for the step's time and comes back.
    engine::Routine Background(const ScriptStep& step);

    std::vector<ScriptStep> steps_;
};

}  // namespace app
