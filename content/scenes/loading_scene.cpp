// "Loading" (build index 0): the managers that survive scene loads and the start-up splash.
#include "ads/core/ads_manager.h"
#include "ads/splash/ads_splash.h"
#include "content/prefabs/prefabs.h"
#include "content/scenes/scenes.h"
#include "foundation/data/data_manager.h"
#include "foundation/state/game_state_manager.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/post_processing.h"
#include "services/attribution/att_helper.h"
#include "services/consent/ump.h"
#include "services/debug/debug_mode.h"
#include "services/firebase/firebase_manager.h"
#include "services/store/in_app_update.h"
#include "ui/quality/quality_manager.h"
#include "ui/quality/texture_quality_scaler.h"

namespace content {

namespace {

// The quality manager survives scene loads: it keeps the post-processing of both scenes in step with
// the tier. The home profile has bloom; the game profile has bloom and the nitro colour fringe. Beside
// it, the texture scaler lowers texture resolution whenever the device asks for lighter work.
void QualityService(const Tables& tables) {
    engine::GameObject* object = engine::GameObject::Create("QualityManager");
    engine::DontDestroyOnLoad(object);
    auto* quality = object->AddComponent<QuavGame::Ultilities::QualityManager>();
    quality->tiers = tables.quality;
    quality->volumeHome = std::make_shared<engine::VolumeProfile>();
    quality->volumeHome->name = "Home";
    quality->volumeHome->Add<engine::Bloom>();
    quality->volumeGame = std::make_shared<engine::VolumeProfile>();
    quality->volumeGame->name = "Game";
    quality->volumeGame->Add<engine::Bloom>();
    quality->volumeGame->Add<engine::ChromaticAberration>()->active = false;
    object->AddComponent<QuavGame::Ultilities::TextureQualityScaler>();
}

// The services that the start-up steps reach: the analytics front, consent, attribution, the debug
// switch and the update panel, each on an object of its own that survives scene loads. Gives the
// update panel.
Base::InAppUpdate* ServiceObjects() {
    engine::GameObject::Create("FirebaseManager")->AddComponent<Base::FirebaseManager>();
    engine::GameObject* consent = engine::GameObject::Create("UMP");
    engine::DontDestroyOnLoad(consent);
    consent->AddComponent<Base::UMP>();
    engine::GameObject* attribution = engine::GameObject::Create("ATTHelper");
    engine::DontDestroyOnLoad(attribution);
    attribution->AddComponent<Base::AppsFlyerHelper>();
    attribution->AddComponent<Base::ATTHelper>();
    engine::GameObject::Create("DebugMode")->AddComponent<Base::DebugMode>();
    return engine::Instantiate(engine::Prefab(kUpdatePanelPrefab))->GetComponent<Base::InAppUpdate>();
}

}  // namespace

void RegisterLoadingScene(std::shared_ptr<const Tables> tables) {
    engine::SceneManager::Register("Loading", 0, [tables](engine::Scene) {
        MainCamera(40);
        auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        tables->data.ApplyTo(*data);
        Base::InAppUpdate* update = ServiceObjects();
        engine::GameObject::Create("GameStateManager")->AddComponent<Base::GameStateManager>();
        engine::GameObject::Create("GameManager")->AddComponent<QuavGame::Ultilities::GameManager>();
        // The UI root sits under an object of its own that survives scene loads (not under the flow's,
        // which a flow singleton made earlier would remove as a duplicate, UI root and all).
        engine::GameObject* persistent = engine::GameObject::Create("PersistentUI");
        engine::DontDestroyOnLoad(persistent);
        engine::Instantiate(engine::Prefab(kUIRootPrefab), &persistent->transform());
        SoundService(*tables);
        QualityService(*tables);
        VehicleCatalogue(*tables);
        engine::Instantiate(engine::Prefab(std::string(Base::Ads::AdsManager::kResourceName)));
        engine::GameObject* splash = engine::Instantiate(engine::Prefab(kSplashPrefab));
        splash->GetComponent<Base::Ads::AdsSplash>()->inAppUpdate = update;
    });
}

}  // namespace content
