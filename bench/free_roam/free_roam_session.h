#pragma once
// A free-roam session on the real content for the benchmarks: the player's car driving on the "Dock"
// scene's road, its chase camera and the free-look camera rig, the effects, the flow singleton and
// the session's user interface, booted as the game executable boots them (the content registered,
// the "Loading" scene first, the home screen, then off to free roam). Once booted the car circles at
// full right lock, the gas held below a cruising speed.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/session_ui.h"
#include "content/content.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/scene.h"
#include "platform/render/screen.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/ui_pedal.h"
#include "platform/vehicle/vehicle_manager.h"
#include "ui/canvas/canvas_game.h"

namespace bench_support {

namespace Q = QuavGame::Ultilities;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLongestBootSeconds = 60;
constexpr float kSettleSeconds = 2;
constexpr float kCruiseSpeed = 20;  // km/h: slow enough for a full-lock circle to stay on the road

// The data folder of one run: made, given to the application before the engine starts, removed
// afterwards.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "free-roam-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder in " + pattern);
        path_ = pattern;
        engine::Application::Settings settings;
        settings.data_dir = path_;
        settings.content_dir = STUNT_CONTENT_DIR;
        engine::Application::Configure(settings);
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::filesystem::path path_;
};

// The engine's log lines are dropped while a session runs (the game writes them to a file).
class QuietLog {
public:
    QuietLog() : previous_(engine::Log::SetSink([](const engine::LogLine&) {})) {}
    ~QuietLog() { engine::Log::SetSink(std::move(previous_)); }

private:
    engine::LogSink previous_;
};

class FreeRoamSession {
public:
    // `screen` is the device's screen when given (the engine's default otherwise).
    explicit FreeRoamSession(std::optional<engine::Resolution> screen = std::nullopt) {
        if (screen) engine::Screen::SetNativeResolution(screen->width, screen->height);
        engine::Prefs::UseMemory();
        content::Register();
        app::InstallSessionUi();
        engine::SceneManager::LoadSceneAsync(0);
        if (!RunUntil([] { return Q::GUIManagerInstance() && Q::GUIManagerInstance()->canvasHome(); })) {
            error_ = "the home screen never came up";
            return;
        }
        Q::GameManager::Instance()->ToGame(true);
        if (!RunUntil([this] { return car() && app::HudOnScreen() && !Q::GameManager::Instance()->isLoading; })) {
            error_ = "free roam never started";
            return;
        }
        RunFor(kSettleSeconds);
        gas_ = app::HudOnScreen()->gasPedal();
        if (engine::GameObject* steer = engine::GameObject::Find("SteerRight"))
            if (auto* pedal = steer->GetComponent<engine::vehicle::UIPedal>()) pedal->OnPointerDown();
        RunFor(kSettleSeconds);
    }

    const std::string& error() const { return error_; }
    engine::vehicle::CarController* car() const {
        return engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    }
    // Round and round on the road at full right lock, the gas held below the cruising speed.
    void Frame() {
        if (engine::vehicle::UIPedal* gas = gas_.get()) gas->pressing = car() && car()->speed < kCruiseSpeed;
        engine_.Tick(kFrame);
    }

private:
    bool RunUntil(const std::function<bool()>& done) {
        for (float t = 0; t < kLongestBootSeconds; t += kFrame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) Frame();
    }

    DataFolder data_;
    QuietLog quiet_;
    engine::Engine engine_;
    engine::Ref<engine::vehicle::UIPedal> gas_;
    std::string error_;
};

}  // namespace bench_support
