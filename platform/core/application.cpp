#include "platform/core/application.h"

#include <cstdlib>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

namespace {

struct State {
    Application::Settings settings;
    std::string data_path;
    std::string content_path;
    int target_frame_rate = -1;
};

State& S() {
    static State state = [] {
        State s;
        Application::Settings defaults;
        s.settings = defaults;
        return s;
    }();
    return state;
}

void Resolve(State& s) {
    s.data_path = ResolveDataFolder(s.settings.data_dir, s.settings.identifier).string();
    s.content_path = s.settings.content_dir.string();
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::filesystem::path& explicit_dir, const std::string& app_id) {
    if (!explicit_dir.empty()) return explicit_dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / app_id;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / app_id;
}

void Application::Configure(const Settings& settings) {
    S().settings = settings;
    Resolve(S());
}

const Application::Settings& Application::settings() { return S().settings; }
const std::string& Application::identifier() { return S().settings.identifier; }
const std::string& Application::version() { return S().settings.version; }
int Application::bundleVersion() { return S().settings.bundle_version; }
RuntimePlatform Application::platform() { return S().settings.platform; }
bool Application::isMobilePlatform() {
    return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer;
}

const std::string& Application::persistentDataPath() {
    if (S().data_path.empty()) Resolve(S());
    return S().data_path;
}

const std::string& Application::contentPath() { return S().content_path; }

bool Application::isPlaying() { return Engine::Current() != nullptr; }
bool Application::isFocused() { return Engine::Current() && Engine::Get().focused(); }
int Application::targetFrameRate() { return S().target_frame_rate; }
void Application::SetTargetFrameRate(int fps) { S().target_frame_rate = fps; }
void Application::Quit() { Engine::Get().Quit(); }

void Application::OpenURL(const std::string& url) { Log::Info("OpenURL: " + url); }

}  // namespace engine
