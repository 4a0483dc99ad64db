#include "app/session_ads.h"

#include <algorithm>

#include "app/session_log.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/sdk/admob_full_screen_ad.h"
#include "platform/sdk/admob_mobile_ads.h"

namespace app {

namespace {

using Base::Ads::AdEvent;
using Base::Ads::AdType;
namespace admob = engine::sdk::admob;

}  // namespace

// One show of a rewarded video; the stand-in holds it until it is answered.
struct SessionAds::Show {
    Base::Ads::AdResult status;
    std::string placement;
    std::shared_ptr<admob::RewardedAd> ad;
    bool earned = false;
};

SessionAds* SessionAds::Create() {
    // The network's answers come on the main thread, where the shows are kept.
    admob::MobileAds::SetRaiseAdEventsOnMainThread(true);
    engine::GameObject* object = engine::GameObject::Create("SessionAds");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<SessionAds>();
}

void SessionAds::ShowVideoReward(Base::Ads::AdResult status, const std::string& placement, const std::string&) {
    auto show = std::make_shared<Show>();
    show->status = std::move(status);
    show->placement = placement;
    shows_.push_back(show);
    const std::weak_ptr<Show> weak = show;
    const engine::Ref<SessionAds> self(this);
    auto answer = [self, weak](AdEvent event) {
        if (SessionAds* live = self.get())
            if (std::shared_ptr<Show> shown = weak.lock()) live->Answer(*shown, event);
    };
    admob::RewardedAd::Load(kRewardedUnit, {},
                            [weak, answer](std::shared_ptr<admob::RewardedAd> ad, std::optional<admob::LoadAdError> error) {
                                std::shared_ptr<Show> shown = weak.lock();
                                if (!shown) return;
                                if (!ad || error) {
                                    answer(AdEvent::ShowFailed);
                                    return;
                                }
                                shown->ad = ad;
                                ad->OnAdFullScreenContentFailed.Subscribe(
                                    [answer](const admob::AdError&) { answer(AdEvent::ShowFailed); });
                                ad->OnAdFullScreenContentClosed.Subscribe([weak, answer] {
                                    if (std::shared_ptr<Show> closed = weak.lock())
                                        answer(closed->earned ? AdEvent::ShowSuccess : AdEvent::Close);
                                });
                                ad->Show([weak](const admob::Reward&) {
                                    if (std::shared_ptr<Show> rewarded = weak.lock()) rewarded->earned = true;
                                });
                            });
}

void SessionAds::Answer(Show& show, AdEvent event) {
    auto it = std::find_if(shows_.begin(), shows_.end(), [&](const auto& held) { return held.get() == &show; });
    if (it == shows_.end()) return;
    const std::shared_ptr<Show> answered = *it;  // kept for the call; released after it
    shows_.erase(it);
    SessionLog::Line("rewarded ad \"" + answered->placement + "\": " +
                     (event == AdEvent::ShowSuccess ? "watched" : "not watched"));
    if (answered->status) answered->status(event, AdType::Reward);
}

}  // namespace app
