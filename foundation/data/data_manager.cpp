#include "foundation/data/data_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "foundation/data/game_data_codec.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/version.h"

void DataManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    DataManagerBase::Awake();
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void DataManager::Start() {
    if (loadOnStart && !IsLoaded) StartCoroutine(Load());
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused && saveOnPause) Save();
}

void DataManager::OnApplicationQuit() { Save(); }

void DataManager::OnDestroy() {
    if (instance.get() != this) return;
    instance.reset();
    GameData.reset();
    GameConfig.reset();
    UserData.reset();
    IsLoaded = false;
}

int DataManager::BundleVersion() { return instance ? instance->bundleVersion : 0; }

engine::Routine DataManager::DOLoad() {
    if (instance) co_await instance->Load();
}

engine::Routine DataManager::Load() {
    if (IsLoaded) {
        OnLoaded.Invoke();
        onLoadCompleted.Invoke();
        co_return;
    }
    GameData = gameData->Clone();
    GameConfig = GameData->gameConfig;
    UserData = GameData->userData;

    if (std::optional<::GameData> stored = DataManagerBase::Load<::GameData>()) {
        GameData = std::make_shared<::GameData>(std::move(*stored));
        GameConfig = GameData->gameConfig;
        UserData = GameData->userData;
        UserData->isFirstTime = false;
    }

    const int current = UserData->versionCurrent();
    if (current == 0) {
        UserData->isFirstTime = true;
        UserData->SetisNew(true);
        UserData->SetversionCurrent(bundleVersion);
    } else if (current != bundleVersion) {
        UserData->SetisNew(false);
        UserData->SetversionCurrent(bundleVersion);
    }

    IsLoaded = true;
    OnLoaded.Invoke();
    onLoadCompleted.Invoke();
    co_await engine::NextFrame{};
}

engine::Routine DataManager::WaitDataLoaded() {
    while (!IsLoaded) co_await engine::NextFrame{};
}

void DataManager::Save() {
    if (!instance) {
        engine::Log::Error("DataManager NULL");
        return;
    }
    if (!IsLoaded) {
        engine::Log::Error("DataManager IsLoaded: " + engine::text::Bool(IsLoaded));
        return;
    }
    GameData->gameConfig = GameConfig;
    GameData->userData = UserData;
}

bool DataManager::IsForceUpdate() {
    if (!GameConfig) {
        engine::Log::Exception("IsForceUpdate: the tuning record is not loaded");
        return false;
    }
    const std::string& forced_text = GameConfig->forceVersion;
    if (!GameConfig->inAppUpdate && forced_text.size() < 3) return false;
    const std::optional<engine::Version> forced = engine::Version::Parse(forced_text);
    const std::optional<engine::Version> app = engine::Version::Parse(engine::Application::version());
    if (!forced || !app) {
        engine::Log::Exception("IsForceUpdate: not a version number: \"" + (forced ? engine::Application::version() : forced_text) + "\"");
        return false;
    }
    engine::Log::Info("IsForceUpdate: " + app->ToString() + " --> " + forced->ToString());
    return *forced > *app;
}

bool DataManager::InReview() {
    if (GameConfig && GameConfig->bundleVersion >= BundleVersion()) return false;
    if (GameConfig) {
        engine::Log::Error("!!! -------- GameConfig.bundleVersion: " + engine::text::Int(GameConfig->bundleVersion) +
                           " - " + engine::text::Int(BundleVersion()) + " !!!");
    }
    return true;
}

void DataManager::ResetData() {
    Reset();
    engine::Log::Info("ResetData DONE!");
}

int DataManager::SoftCurrencyByReward() {
    int reward = 500;
    int64_t seen = 0;
    float scale = 0.05f;
    if (GameConfig && UserData) {
        reward = GameConfig->rewardByAd();
        seen = UserData->adInterstitial() + UserData->adRewarded();
        scale = GameConfig->rewardLevelScale();
    }
    const float value = std::floor((static_cast<float>(seen) * scale + 1.0f) * static_cast<float>(reward));
    return static_cast<int>(std::clamp(value, static_cast<float>(reward), 5.0f * static_cast<float>(reward)));
}
