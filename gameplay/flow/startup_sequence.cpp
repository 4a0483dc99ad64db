#include "gameplay/flow/startup_sequence.h"

#include "foundation/data/data_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/startup_services_link.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace QuavGame::Ultilities {

void StartupSequence::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void StartupSequence::Start() { StartCoroutine(Boot()); }

engine::Routine StartupSequence::Boot() {
    engine::Log::Info("Data manager initialize....");
    co_await ::DataManager::DOLoad();
    if (IStartupServices* services = FindLink<IStartupServices>()) co_await services->DOStartServices();
    engine::AsyncOperationPtr home = engine::SceneManager::LoadSceneAsync(1);
    co_await home;
    if (home->failed()) {
        engine::Log::Error("StartupSequence: the home scene did not load: " + home->error());
        co_return;
    }
    co_await engine::Until([] { return bool(GameManager::Instance()->homeSceneData); });
    co_await GameManager::Instance()->ILoadingInitGame();
    co_await engine::Seconds(kShortWait);
    booted_ = true;
    engine::Destroy(&gameObject(), kRemovalDelay);
}

void StartupSequence::OnDestroy() {
    if (booted_) GameManager::Instance()->SetupInitUI();
}

}  // namespace QuavGame::Ultilities
