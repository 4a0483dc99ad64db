#pragma once
// Starts the game binary (or another program) as a child process and collects its exit status and
// output.
#include <filesystem>
#include <string>
#include <vector>

namespace acceptance {

struct GameRun {
    int exit_code = -1;   // -1 when killed by a signal
    int signal = 0;
    std::string out;
    std::string err;
};

// Runs a program with the arguments from the folder (the current one when empty) and waits for it
// to end.
GameRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& folder = {});
// Runs the built game with the arguments and waits for it to end.
GameRun RunGame(const std::vector<std::string>& args);
// Starts the game, waits until its stdout shows `marker`, sends `sig`, and waits for the end.
GameRun RunGameAndSignal(const std::vector<std::string>& args, const std::string& marker, int sig);

}  // namespace acceptance
