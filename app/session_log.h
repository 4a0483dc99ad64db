#pragma once
// The session log on stdout: what a player would see, one line per happening.
#include <string>

#include "platform/core/event.h"

namespace app {

class SessionLog {
public:
    // Follows scene loads of the current engine.
    SessionLog();
    static void Line(const std::string& text);

private:
    engine::Subscription scene_loaded_;
};

}  // namespace app
