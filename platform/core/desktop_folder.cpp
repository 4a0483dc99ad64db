#include "platform/core/desktop_folder.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/application.h"

namespace engine {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// XDG_DESKTOP_DIR="$HOME/Desktop" or an absolute path; comments and other keys are skipped.
std::optional<std::filesystem::path> FromUserDirs(const std::string& home) {
    const std::string configHome = Env("XDG_CONFIG_HOME");
    const std::filesystem::path config =
        !configHome.empty() ? std::filesystem::path(configHome) : std::filesystem::path(home) / ".config";
    std::ifstream file(config / "user-dirs.dirs");
    const std::string key = "XDG_DESKTOP_DIR=";
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
        value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) return home + value.substr(5);
        if (!value.empty() && value.front() == '/') return value;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path DesktopFolder() {
    const std::string home = Env("HOME");
    std::optional<std::filesystem::path> desktop;
    if (const std::string direct = Env("XDG_DESKTOP_DIR"); !direct.empty()) desktop = direct;
    else if (auto configured = FromUserDirs(home)) desktop = configured;
    else if (!home.empty()) desktop = std::filesystem::path(home) / "Desktop";
    std::error_code ec;
    if (desktop && std::filesystem::is_directory(*desktop, ec)) return *desktop;
    return Application::persistentDataPath();
}

}  // namespace engine
