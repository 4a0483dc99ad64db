#pragma once
// The session script: a JSON list of timed steps that stands in for a player's touches.
//   {"wait": 2}                                  let 2 s of game time pass
//   {"tap": "Drive"} / {"tap": [540, 960]}       touch and release a UI element by name, or a screen point
//   {"press": "Nitro", "for": 0.5}               touch, hold for the time, release
//   {"hold": {"throttle": 1, "steer": -1}, "for": 3}
//                                                hold the on-screen driving controls for the time: throttle,
//                                                brake, handbrake and nitro are 0 or 1, steer is -1, 0 or 1
//   {"drag": [960, 540], "by": [400, 0], "for": 1}
//                                                touch a screen point (or an element), move the finger by
//                                                the offset in pixels over the time, release
//   {"screen": true}                             write the visible UI to the session log
//   {"background": 2}                            the app goes to the background for 2 s of real time and back
//   {"screenshot": "home.png"}                   write a capture of the screen as a PNG file into the data folder
//   {"quit": true}                               end the session
// A step may carry "note" (text written to the session log when the step starts).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/vehicle/driver_inputs.h"

namespace app {

struct ScriptStep {
    enum class Kind { Wait, Tap, Press, Hold, Drag, Screen, Screenshot, Background, Quit };
    Kind kind = Kind::Wait;
    int number = 0;        // 1-based, for messages
    double seconds = 0;    // wait, press, hold, drag and background
    std::string element;   // tap and press by name
    std::optional<engine::Vector2> point;  // tap, press and drag at a screen point
    engine::Vector2 by;                    // drag
    engine::vehicle::DriverInputs inputs;  // hold
    std::string file;      // screenshot: a plain file name ending in ".png"
    std::string note;
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::string error;  // "step 3: ..." when the script does not parse; steps are then empty
};

ParsedScript ParseSessionScript(std::string_view text);

}  // namespace app
