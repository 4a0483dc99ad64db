#include "app/session_ads.h"

#include <atomic>

#include "app/session_log.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/main_thread_queue.h"
#include "platform/sdk/admob_full_screen_ad.h"

namespace app {

namespace {

using Base::Ads::AdEvent;
using Base::Ads::AdType;
namespace admob = engine::sdk::admob;

// One show of a rewarded video.
struct Show {
    engine::Ref<SessionAds> owner;
    Base::Ads::AdResult status;
    std::string placement;
    std::shared_ptr<admob::RewardedAd> ad;
    std::atomic<bool> earned{false};
    std::atomic<bool> answered{false};

};

// The answer reaches the caller once, on the main thread, while the stand-in lives; the show then
// lets go of its ad (whose events hold the show).
void Answer(const std::shared_ptr<Show>& show, AdEvent event) {
    if (show->answered.exchange(true)) return;
    engine::MainThreadQueue::Post([show, event] {
        show->ad.reset();
        if (!show->owner) return;
        SessionLog::Line("rewarded ad \"" + show->placement + "\": " +
                         (event == AdEvent::ShowSuccess ? "watched" : "not watched"));
        if (show->status) show->status(event, AdType::Reward);
    });
}

}  // namespace

SessionAds* SessionAds::Create() {
    engine::GameObject* object = engine::GameObject::Create("SessionAds");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<SessionAds>();
}

void SessionAds::ShowVideoReward(Base::Ads::AdResult status, const std::string& placement, const std::string&) {
    auto show = std::make_shared<Show>();
    show->owner = this;
    show->status = std::move(status);
    show->placement = placement;
    admob::RewardedAd::Load(kRewardedUnit, {}, [show](std::shared_ptr<admob::RewardedAd> ad, std::optional<admob::LoadAdError> error) {
        if (!ad || error) {
            Answer(show, AdEvent::ShowFailed);
            return;
        }
        show->ad = ad;
        ad->OnAdFullScreenContentFailed.Subscribe([show](const admob::AdError&) { Answer(show, AdEvent::ShowFailed); });
        ad->OnAdFullScreenContentClosed.Subscribe(
            [show] { Answer(show, show->earned ? AdEvent::ShowSuccess : AdEvent::Close); });
        ad->Show([show](const admob::Reward&) { show->earned = true; });
    });
}

}  // namespace app
