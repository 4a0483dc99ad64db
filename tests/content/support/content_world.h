#pragma once
// The game as the executable boots it: the real content registered on an engine with a virtual
// clock, an in-memory store and a temporary data folder, the real UI root and canvases, and the first
// scene loaded.
// Helpers go from the home scene to free roam by its drive button and back by the flow's own transitions.
#include <functional>
#include <optional>
#include <string>

#include "content/content.h"
#include "content/prefabs/prefabs.h"
#include "foundation/sound/sound_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/prefs.h"
#include "platform/core/scene.h"
#include "platform/ui/scripted_tap.h"
#include "platform/vehicle/vehicle_manager.h"
#include "tests/support/ads_state.h"
#include "tests/support/test_world.h"
#include "ui/canvas/canvas_game.h"

namespace content_test {

namespace Q = QuavGame::Ultilities;

class ContentWorld : public testing_support::TestWorld {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kFinger = 9;
    static constexpr float kBootSeconds = 30;

    ContentWorld() {
        engine::Prefs::UseMemory();
        content::Register();
        engine::SceneManager::LoadSceneAsync(0);
    }
    ~ContentWorld() override { engine::Prefabs::Clear(); }

    // Runs frames until `done` holds, `each` running after every frame; false when `seconds` of game
    // time pass first.
    bool RunUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& each = {}) {
        for (int frame = 0; frame * kFrame < seconds; ++frame) {
            if (done()) return true;
            Frames(1, kFrame);
            if (each) each();
        }
        return done();
    }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    static Q::GameManager* Flow() { return Q::GameManager::Instance(); }

    // The start-up up to the home screen with the garage car: the splash with its opening ads, the
    // birth-year picker's countdown included.
    bool Boot(const std::function<void()>& each = {}) {
        return RunUntil([] { return Flow()->isInitGame && ActiveScene() == "Home"; }, kBootSeconds, each);
    }

    // A tap on the home screen's drive button: off to free roam, until the car is on the road and the
    // game canvas is up.
    bool DriveOff(const std::function<void()>& each = {}) {
        const std::optional<engine::Vector2> drive = engine::ScreenPointOf("Drive");
        if (!drive) return false;
        engine::Input::InjectPointer(kFinger, engine::PointerPhase::Began, *drive);
        Frames(1, kFrame);
        engine::Input::InjectPointer(kFinger, engine::PointerPhase::Ended, *drive);
        return RunUntil([this] { return ActiveScene() == "Dock" && ArrivedOn(Q::GUITEMPLATE::Game); }, 10, each);
    }

    // The way back to the home scene as the flow's transitions take it: the music fades out behind
    // the loading background, "Home" is loaded with its garage car and the home arrival runs.
    bool BackHome(const std::function<void()>& each = {}) {
        Q::SoundManager::Instance()->MuteMusic(true, true);
        engine::Ref<Q::GameManager> flow(Flow());
        flow->LoadHome([flow] {
            if (flow) flow->StartCoroutine(flow->IAfterLoadSceneHome(false, false, true));
        });
        return RunUntil([this] { return ActiveScene() == "Home" && ArrivedOn(Q::GUITEMPLATE::Home); }, 10, each);
    }

    // The HUD of the game canvas on screen, or null.
    static Q::CanvasGame* Hud() { return dynamic_cast<Q::CanvasGame*>(Q::GameHud()); }

private:
    // The canvas is up and the arrival has ended (the music is back at its stored level).
    bool ArrivedOn(Q::GUITEMPLATE canvas) const {
        Q::IGUIManager* gui = Q::GUIManagerInstance();
        const bool up =
            gui && (canvas == Q::GUITEMPLATE::Home ? gui->canvasHome() != nullptr : gui->canvasGame() != nullptr);
        return up && engine::vehicle::VehicleManager::Get().activePlayerVehicle() &&
               !Q::SoundManager::Instance()->isFading();
    }
};

}  // namespace content_test
