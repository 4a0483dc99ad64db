// The game executable: reads its command line (and the session script and device profile it names),
// finds the content folder, sets up the data folder and the settings store, registers the content,
// loads the first scene and runs frames until the game quits.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/ad_watcher.h"
#include "app/boot_watcher.h"
#include "app/car_watcher.h"
#include "app/damage_watcher.h"
#include "app/pickup_watcher.h"
#include "app/command_line.h"
#include "app/content_folder.h"
#include "app/host.h"
#include "app/script_runner.h"
#include "app/session_log.h"
#include "app/session_script.h"
#include "app/session_ui.h"
#include "content/content.h"
#include "foundation/settings/game_datas.h"
#include "platform/core/application.h"
#include "platform/core/data_table.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/render/device_info.h"
#include "platform/render/screen.h"
#include "platform/sdk/device_profile.h"
#include "platform/sdk/runtime.h"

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

int Fail(const std::string& message) {
    std::fprintf(stderr, "game: %s\n", message.c_str());
    return 2;
}

std::string StoredSummary() {
    namespace Q = QuavGame::Ultilities;
    return "stored money " + std::to_string(Q::GameDatas::Money()) + ", distance " +
           std::to_string(Q::GameDatas::Distance()) + " m";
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

    const auto content_dir = app::FindContentFolder(options.content_dir);
    if (!content_dir) return Fail(content_dir.error());

    std::optional<app::ParsedScript> script;
    if (!options.script.empty()) {
        auto text = engine::ReadTextFile(options.script);
        if (!text) return Fail(text.error());
        script = app::ParseSessionScript(*text);
        if (!script->error.empty()) return Fail(options.script.string() + ": " + script->error);
    }
    const std::filesystem::path device_file =
        options.device.empty() ? *content_dir / "data" / "device.json" : options.device;
    auto device = engine::sdk::LoadDeviceProfile(device_file);
    if (!device) return Fail(device.error());

    engine::Application::Settings settings;
    settings.data_dir = options.data_dir;
    settings.content_dir = *content_dir;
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

    int exit_code = 0;
    {
        engine::Engine engine;
        engine::sdk::Runtime::Get().UseProfile(*device);
        engine::Screen::SetNativeResolution(device->screen.width, device->screen.height);
        if (device->device) engine::SystemInfo::Simulate(*device->device);
        app::SessionLog session;
        try {
            content::Register();
        } catch (const engine::TableError& e) {
            std::fprintf(stderr, "game: %s\n", e.what());
            exit_code = 1;
        }
        if (exit_code == 0) {
            app::SessionLog::Line("game " + engine::Application::version() + " starting, data in " + data_dir.string() +
                                  ", content from " + content_dir->string());
            app::InstallSessionUi();
            app::CarWatcher::Create();
            app::BootWatcher::Create();
            app::DamageWatcher::Create();
            app::PickupWatcher::Create();
            if (script) app::ScriptRunner::Create(std::move(script->steps));
            const engine::Subscription ads = app::FollowAds();
            engine::SceneManager::LoadSceneAsync(0);
            const long frames = app::RunFrames(engine, options);
            // The session ends with the player leaving the game, which first loses the focus.
            engine.SetFocused(false);
            app::SessionLog::Line(StoredSummary());
            app::SessionLog::Line("quit after " + std::to_string(frames) + " frames");
        }
    }
    engine::Prefs::Close();
    engine::Log::SetSink(nullptr);
    return exit_code;
}
