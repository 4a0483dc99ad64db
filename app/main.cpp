// The game executable: reads its command line, sets up the data folder and the settings store,
// registers the content, loads the first scene and runs frames until the game quits.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/host.h"
#include "app/session_log.h"
#include "content/content.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"

namespace {

// Engine log lines go to game.log in the data folder; warnings and errors also to stderr.
engine::LogSink FileSink(const std::filesystem::path& path) {
    auto file = std::make_shared<std::ofstream>(path, std::ios::app);
    return [file](const engine::LogLine& line) {
        if (*file) *file << '[' << engine::LogLevelName(line.level) << "] " << line.text << '\n' << std::flush;
        if (line.level != engine::LogLevel::Info)
            std::fprintf(stderr, "[%s] %s\n", std::string(engine::LogLevelName(line.level)).c_str(), line.text.c_str());
    };
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "game: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }

    engine::Application::Settings settings;
    settings.data_dir = options.data_dir;
    engine::Application::Configure(settings);
    std::filesystem::path data_dir = engine::Application::persistentDataPath();
    std::error_code ec;
    std::filesystem::create_directories(data_dir, ec);
    if (ec) {
        std::fprintf(stderr, "game: cannot create the data folder %s: %s\n", data_dir.c_str(), ec.message().c_str());
        return 1;
    }
    engine::Log::SetSink(FileSink(data_dir / "game.log"));
    engine::Prefs::Open(data_dir / "prefs.db");
    app::InstallSignalHandlers();

    long frames = 0;
    {
        engine::Engine engine;
        app::SessionLog session;
        content::RegisterScenes();
        app::SessionLog::Line("game " + engine::Application::version() + " starting, data in " + data_dir.string());
        engine::SceneManager::LoadSceneAsync(0);
        frames = app::RunFrames(engine, options);
        app::SessionLog::Line("quit after " + std::to_string(frames) + " frames");
    }
    engine::Prefs::Close();
    engine::Log::SetSink(nullptr);
    return 0;
}
