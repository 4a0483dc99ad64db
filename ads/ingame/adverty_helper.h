#pragma once
// The hook of the in-game advertising service (ads on surfaces inside the 3D world), whose
// integration is off in this game. It keeps the shape the ads core expects: an initialisation step
// the core waits for, and the events a working integration would listen to; it shows no ad.
#include <any>
#include <string>

#include "foundation/state/game_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class Camera;
}

class AdvertyHelper : public engine::Behaviour {
public:
    // The service's keys per platform.
    std::string androidKey;
    std::string iphoneKey;

    inline static std::string apiKey = "ADVERTY_API_KEY";
    inline static const std::string TAG = "[ADVERTY] ";
    // The camera the service would render its surfaces for.
    inline static engine::Ref<engine::Camera> gameCamera;
    // Stays false: the integration is off.
    inline static bool IsInit = false;
    inline static engine::Ref<AdvertyHelper> instance;

    // Ends at once without a hook or once initialised; otherwise when the game data has loaded.
    static engine::Routine DOInit();
    static void UpdateCamera(engine::Camera* camera);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any& data);
    void OnRemovedAdsChanged(bool isRemoveAds);
    void OnVIPChanged(bool isVip);

    engine::Subscription gameStateChanged_;
    engine::Subscription removedAdsChanged_;
    engine::Subscription vipChanged_;
};
