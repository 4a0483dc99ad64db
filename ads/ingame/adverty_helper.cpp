#include "ads/ingame/adverty_helper.h"

#include "foundation/data/data_manager.h"
#include "foundation/records/user_data_base.h"
#include "foundation/state/game_state_manager.h"

void AdvertyHelper::Awake() {
    instance = this;
    gameStateChanged_ = Base::GameStateManager::OnGameStateChanged.Scoped(
        [this](Base::GameState current, Base::GameState last, const std::any& data) {
            OnGameStateChanged(current, last, data);
        });
    removedAdsChanged_ = Base::UserDataBase::OnRemovedAdsChanged.Scoped([this](bool removed) { OnRemovedAdsChanged(removed); });
    vipChanged_ = Base::UserDataBase::OnVIPChanged.Scoped([this](bool vip) { OnVIPChanged(vip); });
}

void AdvertyHelper::OnDestroy() {
    gameStateChanged_.Reset();
    removedAdsChanged_.Reset();
    vipChanged_.Reset();
}

engine::Routine AdvertyHelper::DOInit() {
    if (!instance || IsInit) co_return;
    auto loaded = [] { return DataManager::IsLoaded; };
    co_await engine::Until{loaded};
}

void AdvertyHelper::UpdateCamera(engine::Camera*) {}

// A working integration would start its surfaces in the home (Main), ready and play states, and
// stop them for a VIP or ad-free player; with the integration off there is nothing to do.
void AdvertyHelper::OnGameStateChanged(Base::GameState, Base::GameState, const std::any&) {}

void AdvertyHelper::OnRemovedAdsChanged(bool) {}

void AdvertyHelper::OnVIPChanged(bool) {}
