#pragma once
// Runs the engine frame by frame until the game quits, the time is up or a signal asks to stop.
#include <atomic>

#include "app/command_line.h"

namespace engine {
class Engine;
}

namespace app {

// Set by the SIGINT and SIGTERM handlers; the loop turns it into an orderly quit.
extern std::atomic<bool> g_stop_requested;
void InstallSignalHandlers();

// Returns the number of frames run.
long RunFrames(engine::Engine& engine, const Options& options);

}  // namespace app
