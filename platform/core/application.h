#pragma once
// Facts about the running application, its data folder and its notifications.
#include <filesystem>
#include <string>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsEditor };

class Application {
public:
    static const std::string& identifier();
    static const std::string& version();
    static int bundleVersion();
    static RuntimePlatform platform();
    static bool isMobilePlatform();
    static bool isEditor() { return false; }
    // The persistent data folder, as a path without a trailing separator.
    static const std::string& persistentDataPath();
    // The folder of the shipped editor data, as the host set it; empty when it set none.
    static const std::string& contentPath();
    static bool isPlaying();
    static bool isFocused();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Asks the host loop to stop after this frame; quit notifications run once.
    static void Quit();
    static void OpenURL(const std::string& url);

    struct Settings {
        std::string identifier = "com.quav.carstunt";
        std::string version = "1.2.0";
        int bundle_version = 120;
        RuntimePlatform platform = RuntimePlatform::Android;
        std::filesystem::path data_dir;     // empty: resolved from the environment
        std::filesystem::path content_dir;  // where the host found the shipped content; empty: none
    };
    // Set once by the host before the game starts (tests set their own).
    static void Configure(const Settings& settings);
    static const Settings& settings();
};

// The data folder: the explicit one, else $XDG_DATA_HOME/<id>, else ~/.local/share/<id>.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& explicit_dir, const std::string& app_id);

}  // namespace engine
