#include "app/command_line.h"

#include "platform/core/text.h"

namespace app {

std::string Usage() {
    return "usage: game [options]\n"
           "  --data-dir DIR     folder for saved progress and records (default: $XDG_DATA_HOME/<app id>)\n"
           "  --content-dir DIR  folder of the game's tables and scripts (default: ../share/<app id>/content\n"
           "                     beside the binary, else the source tree's content/)\n"
           "  --seconds N        run N seconds of game time, then quit (default: until the game quits)\n"
           "  --realtime         pace frames on the real clock (default: a virtual 60 fps clock)\n"
           "  --script FILE      play a session script (timed taps, driving and waits), then quit\n"
           "  --device FILE      device profile of the simulated services (default: the content's\n"
           "                     data/device.json)\n"
           "  --help             show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    auto value_of = [&](size_t& i, const std::string& flag, std::string& error) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string error;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--data-dir" || arg == "--content-dir") {
            auto v = value_of(i, arg, error);
            if (!v) return {std::nullopt, error};
            if (v->empty()) return {std::nullopt, arg + " needs a folder"};
            (arg == "--data-dir" ? options.data_dir : options.content_dir) = *v;
        } else if (arg == "--script" || arg == "--device") {
            auto v = value_of(i, arg, error);
            if (!v) return {std::nullopt, error};
            if (v->empty()) return {std::nullopt, arg + " needs a file"};
            (arg == "--script" ? options.script : options.device) = *v;
        } else if (arg == "--seconds") {
            auto v = value_of(i, arg, error);
            if (!v) return {std::nullopt, error};
            auto seconds = engine::text::ParseDouble(*v);
            if (!seconds || !(*seconds >= 0 && *seconds <= 1e7))
                return {std::nullopt, "--seconds needs a number of seconds from 0 to 10000000, not '" + *v + "'"};
            options.seconds = *seconds;
        } else {
            return {std::nullopt, "unknown argument '" + arg + "'"};
        }
    }
    return {options, {}};
}

}  // namespace app
