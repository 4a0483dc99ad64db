#pragma once
// The game's command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::filesystem::path data_dir;     // empty: the default data folder
    std::filesystem::path content_dir;  // empty: the one installed beside the binary, else the source tree's
    double seconds = 0;                 // game seconds to run; 0: until the game quits
    bool realtime = false;              // pace frames on the real clock instead of the virtual one
    std::filesystem::path script;       // session script to play; empty: none
    std::filesystem::path device;       // device profile of the simulated services; empty: the default one
    bool help = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
