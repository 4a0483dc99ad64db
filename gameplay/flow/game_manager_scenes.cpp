// The scene loader, the controllers found after each load, the arrival sequences and the
// first-start routines.
#include <stdexcept>

#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "foundation/sound/sound_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/links/loading_background.h"
#include "gameplay/links/quality_manager_link.h"
#include "gameplay/flow/game_mode_base.h"
#include "gameplay/flow/jump_challenge_game_mode.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/level_manager.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/owner_bound.h"
#include "platform/render/camera.h"
#include "platform/render/post_processing.h"

namespace QuavGame::Ultilities {

// An additive load goes straight to the scene manager and leaves the current scene in place, and
// onDoneLoad belongs to the single path alone. A single load runs as a routine on the manager,
// because it has to go on while the scene that asked for it is unloaded.
void GameManager::LoadScene(const std::string& scenePath, std::function<void()> onDoneLoad,
                            engine::LoadSceneMode mode) {
    switch (mode) {
        case engine::LoadSceneMode::Additive:
            engine::SceneManager::LoadSceneAsync(scenePath, engine::LoadSceneMode::Additive);
            return;
        case engine::LoadSceneMode::Single: {
            GameManager* manager = Instance();
            manager->StartCoroutine(manager->LoadSceneInternal(scenePath, std::move(onDoneLoad)));
            return;
        }
    }
    // Both known modes return above, so only a value outside the enumeration's cases gets here.
    throw std::invalid_argument("mode");
}

void GameManager::LoadScene(const engine::Object& owner, const std::string& scenePath,
                            std::function<void()> onDoneLoad, engine::LoadSceneMode mode) {
    LoadScene(scenePath, engine::OwnerBound<void()>(owner, std::move(onDoneLoad)), mode);
}

// Turns the index into a name so that loads by index and by name share one path and its checks.
void GameManager::LoadScene(int buildIndex, std::function<void()> onDoneLoad, engine::LoadSceneMode mode) {
    LoadScene(engine::SceneManager::NameOfBuildIndex(buildIndex), std::move(onDoneLoad), mode);
}

// Swaps scenes in stages: a nearly empty background scene takes over, the old scene and its assets
// go, then the target loads. The path is a copy because it is still needed after several
// suspensions. On failure onDoneLoad is not called and the player is sent home.
engine::Routine GameManager::LoadSceneInternal(std::string scenePath, std::function<void()> onDoneLoad) {
    // Checked before anything is unloaded, so a wrong name is caught while the old scene still
    // stands.
    if (!engine::SceneManager::IsInBuild(scenePath)) {
        engine::Log::Error("GameManager: the scene \"" + scenePath + "\" is not in the build");
        ReturnToHome();
        co_return;
    }
#ifndef NDEBUG
    engine::Log::Info("Loading Scene " + scenePath + " at Build Index " +
                      std::to_string(engine::SceneManager::BuildIndexOf(scenePath)));
#endif
    // Remembered before the active scene changes below; afterwards GetActiveScene would return the
    // background scene, and the wrong one would be unloaded.
    const engine::Scene previous = engine::SceneManager::GetActiveScene();
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(kLoadingBackgroundScene));
    co_await engine::SceneManager::UnloadSceneAsync(previous);
    // Has to run between the two scenes: assets used only by the old scene have lost their users,
    // and those of the new one are not loaded yet, so both sets need not be in memory together.
    co_await engine::Resources::UnloadUnusedAssets();
    engine::AsyncOperationPtr load = engine::SceneManager::LoadSceneAsync(scenePath, engine::LoadSceneMode::Single);
    co_await load;
    if (load->failed()) {
        engine::Log::Error("GameManager: the scene \"" + scenePath + "\" did not load: " + load->error());
        ReturnToHome();
        co_return;
    }
    if (onDoneLoad) onDoneLoad();
}

// The way out of a failed load. The sequences that normally close the loading background do not
// run after a failure, so it is closed here.
void GameManager::ReturnToHome() {
    CloseLoadingBackground();
    // Stops an endless round: loading a home scene that is not in the build would fail the same
    // check and come straight back here.
    if (!engine::SceneManager::IsInBuild(HOMESCENENAME)) return;
    // The last false tells the sequence that the background is already closed, so it skips its
    // opening waits.
    LoadHome(*this, [this] { StartCoroutine(IAfterLoadSceneHome(false, false, false)); });
}

// An empty name selects the free-roam scene. The car is spawned before onDone runs, so code in
// onDone can look up the player's vehicle.
void GameManager::LoadGame(const std::string& sceneName, std::function<void()> onDone) {
    const std::string scene = sceneName.empty() ? std::string(GAMESCENENAME) : sceneName;
    LoadScene(
        *this, scene,
        [this, scene, onDone] {
            engine::Transform* parent = nullptr;
            // Only the free-roam scene passes its spawn point as the parent. Level scenes pass
            // null, and so does a free-roam scene without a spawn point.
            if (scene == GAMESCENENAME && gameSceneData && gameSceneData->spawnPoint)
                parent = &gameSceneData->spawnPoint->transform();
            LevelManager::Instance()->SpawnVehicle(GUITEMPLATE::Game, parent);
            if (onDone) onDone();
        },
        engine::LoadSceneMode::Single);
}

void GameManager::LoadGame(const engine::Object& owner, const std::string& sceneName, std::function<void()> onDone) {
    LoadGame(sceneName, engine::OwnerBound<void()>(owner, std::move(onDone)));
}

void GameManager::LoadHome(std::function<void()> onDone) {
    LoadScene(
        *this, HOMESCENENAME,
        [this, onDone] {
            // The garage car comes before onDone, which usually starts the home sequence that
            // shows it.
            if (IHomeSceneData* home = homeSceneData.get()) home->VehicleSpawner();
            if (onDone) onDone();
        },
        engine::LoadSceneMode::Single);
}

void GameManager::LoadHome(const engine::Object& owner, std::function<void()> onDone) {
    LoadHome(engine::OwnerBound<void()>(owner, std::move(onDone)));
}

void GameManager::StackCameras() {
    IGUIManager* gui = GUIManagerInstance();
    engine::Camera* main = engine::Camera::main();
    // Both are needed: the overlay cameras are stacked on the main camera of the loaded scene, and
    // the manager supplies the UI one.
    if (!gui || !main) return;
    if (engine::Camera* ui = gui->cameraUI()) main->cameraStack().emplace_back(ui);
    if (cameraUIBaseAds) main->cameraStack().emplace_back(cameraUIBaseAds.get());
}

// Runs for each loaded scene and stores its controllers, which the load callbacks and the HUD
// commands then read. The UI part goes by the active scene and the rest by the name of the scene
// that has just loaded.
void GameManager::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (engine::SceneManager::GetActiveScene().name() != LOADINGSCENENAME) {
        StackCameras();
        if (IGUIManager* gui = GUIManagerInstance()) gui->LoadMultiSceneCanvas();
    }
    const std::string& name = scene.name();
    // Multi-touch is off in the home scene and on in the playable ones; the loading scene leaves
    // the setting as it was.
    if (name == HOMESCENENAME) {
        engine::Input::SetMultiTouchEnabled(false);
        homeSceneData = FindInScene<IHomeSceneData>(scene);
    } else if (name != LOADINGSCENENAME) {
        engine::Input::SetMultiTouchEnabled(true);
        if (name == GAMESCENENAME) {
            gameSceneData = FindInScene<GameSceneData>(scene);
            // The nitro effect starts switched off in a fresh free-roam scene, whatever state the
            // last drive left it in.
            if (IQualityManager* quality = QualityManagerInstance())
                if (engine::ChromaticAberration* nitro = quality->NitroVolume()) nitro->active = false;
        } else {
            // A scene that is neither home, loading nor free roam is treated as a challenge level.
            gameModeBase = FindInScene<GameModeBase>(scene);
            jumpChallengeGameMode = FindInScene<JumpChallengeGameMode>(scene);
        }
    }
    // The setting is stored as text, and only the exact value "true" counts as on.
    if (IGUIManager* gui = GUIManagerInstance()) gui->ShowNative(GameDatas::UseNative() == "true");
}

// Opens the home screen after first start, a trip home or a failed load. init marks the first
// start, initToCustomize picks the garage view instead of the start view, and background says that
// the loading background still covers the screen.
engine::Routine GameManager::IAfterLoadSceneHome(bool init, bool initToCustomize, bool background) {
    gameMode = GAMEMODE::FreeRoam;
    onEnableChallenge(true);
    if (background) {
        co_await engine::Seconds(1);
        CloseLoadingBackground();
        co_await engine::Seconds(0.5f);
    }
    QuavHelper::LogEvent("Home_Screen");
    // Built once and used on both paths below: the canvas switch receives it, and without a GUI
    // manager it runs directly, so music and garage camera are still set up.
    const std::function<void()> continuation = engine::OwnerBound<void()>(*this, [this, init, initToCustomize] {
        IGUIManager* gui = GUIManagerInstance();
        ICanvasHome* home = gui ? gui->canvasHome() : nullptr;
        // isInitGame stays false until IWait finishes, so this applies only during the first
        // start; IWait later makes the opposite call.
        if (!isInitGame && home) home->BlockCanvas(false);
        // The first start has no music to bring back and begins the track. Later arrivals undo the
        // mute that LoadingToHome applied.
        if (init) {
            SoundManager::Instance()->PlayBGM(0.3f);
        } else {
            SoundManager::Instance()->MuteMusic(false, true);
        }
        if (initToCustomize) {
            if (IHomeSceneData* scene = homeSceneData.get()) scene->ShowGarageCamera(true);
            if (home) home->ShowGarageHomeGUI(true, false);
        } else if (home) {
            home->ShowInitHomeGUI(true);
        }
        if (home) {
            home->ShowCurrencyGUI(true);
            home->ShowInfoMainGUI(true);
        }
    });
    if (IGUIManager* gui = GUIManagerInstance()) {
        co_await gui->ISwitchCanvas(GUITEMPLATE::Home, continuation);
    } else {
        continuation();
    }
}

// Waits a second under the loading background, closes it, and opens the game canvas half a second
// later. The music muted by LoadingToGame comes back in the continuation.
engine::Routine GameManager::IAfterLoadSceneGame() {
    co_await engine::Seconds(1);
    CloseLoadingBackground();
    co_await engine::Seconds(0.5f);
    const std::function<void()> continuation = engine::OwnerBound<void()>(*this, [this] {
        SoundManager::Instance()->MuteMusic(false, true);
        // The jump level's and the tutorial's intros open the HUD themselves when they end.
        if (gameMode != GAMEMODE::JumpChalenge && gameMode != GAMEMODE::Tutorial)
            if (ICanvasGame* hud = GameHud()) hud->ShowInitGameGUI(true, true);
        // Comes last, so a level starts with the canvas open. In its absence, as in plain free
        // roam, the step is skipped.
        if (GameModeBase* level = gameModeBase.get()) level->StartGameMode();
    });
    if (IGUIManager* gui = GUIManagerInstance()) {
        co_await gui->ISwitchCanvas(GUITEMPLATE::Game, continuation);
    } else {
        continuation();
    }
}

// Loads no scene: it works on the home scene already present, spawning the car before the home
// sequence shows it. The temporary mute set here is lifted by IWait.
engine::Routine GameManager::ILoadingInitGame() {
    co_await engine::Seconds(0.5f);
    SoundManager::Instance()->MuteMusicAndSoundTemp(true);
    if (IHomeSceneData* home = homeSceneData.get()) home->VehicleSpawner();
    co_await IAfterLoadSceneHome(true, false, false);
    co_await engine::Seconds(0.15f);
}

void GameManager::SetupInitUI() { StartCoroutine(IWait()); }

// Waits until the canvas for the current kind of scene exists, then finishes the first start.
// Whether this is the home scene is decided once, before the wait.
engine::Routine GameManager::IWait() {
    LinkRef<IGUIManager> gui = GUIManagerInstance();
    const bool home = IsInHomeScene();
    if (gui) {
        // Named, not written inside the await: GCC 12 destroys a capturing lambda there twice.
        engine::Until created([gui, home] {
            // A vanished GUI manager also ends the wait, otherwise the routine would hang; that is
            // why gui is tested again afterwards.
            return !gui || (home ? gui->canvasHome() != nullptr : gui->canvasGame() != nullptr);
        });
        co_await created;
        if (home && gui && gui->canvasHome()) gui->canvasHome()->BlockCanvas(true);
        if (!home && gui && gui->canvasGame()) gui->canvasGame()->BlockCanvas(true);
    }
    // Outside the GUI branch on purpose of order: sound returns and the start counts as finished
    // even without a GUI manager.
    SoundManager::Instance()->MuteMusicAndSoundTemp(false);
    isInitGame = true;
}

// Handles arguments that start with a dash and ignores the rest, so unknown options do no harm to
// the start.
void GameManager::CmdArgs(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg.empty() || arg.front() != '-') continue;
        // "-loadlevel:abc" splits into "-loadlevel" and "abc", and abc is loaded. A bare
        // "-loadlevel" gives one part and is skipped.
        const std::vector<std::string> parts = engine::text::Split(arg, ':');
        std::string scene;
        if (parts[0] == "-loadlevel") {
            if (parts.size() < 2) continue;
            scene = parts[1];
        } else if (parts[0] == "-benchmarkFlythrough") {
            scene = "benchmark_island-flythrough";
        } else {
            continue;
        }
        // Tested here as well as in LoadSceneInternal, so a mistyped name is logged and skipped
        // instead of sending the player home.
        if (!engine::SceneManager::IsInBuild(scene)) {
            engine::Log::Error("GameManager: " + parts[0] + " names \"" + scene + "\", which is not in the build");
            continue;
        }
        LoadScene(scene, {}, engine::LoadSceneMode::Single);
    }
}

void GameManager::RestartScene() {
    LoadScene(
        *this, GAMESCENENAME,
        [this] {
            // Looked up inside the callback because the old scene's spawn point goes with the
            // unload; the one read here belongs to the reloaded scene.
            engine::Transform* parent =
                gameSceneData && gameSceneData->spawnPoint ? &gameSceneData->spawnPoint->transform() : nullptr;
            LevelManager::Instance()->SpawnVehicle(GUITEMPLATE::Game, parent);
        },
        engine::LoadSceneMode::Single);
}

}  // namespace QuavGame::Ultilities
