#pragma once
// Native ads: an AdLoader loads them by unit id; a NativeAd hands over its assets (texts, star
// rating, icon, AdChoices logo and images as engine textures) for the game to draw in its own UI, and
// takes the UI objects that show them back in registration. The first accepted registration counts
// the impression: the loader's impression event and the ad's paid event follow, and the simulated
// player clicks the ad when the profile says so. A registered object also takes the player's taps
// as clicks on the ad it was last registered for. The request, its answer, the impression, each
// click and the paid event are recorded in ads.jsonl.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/render/texture.h"
#include "platform/sdk/admob_types.h"
#include "platform/sdk/recorder.h"
#include "platform/ui/pointer_handlers.h"

namespace engine::sdk {
struct NativeAssetsProfile;
}

namespace engine::sdk::admob {

class AdLoader;

enum class NativeAsset { Icon, Headline, Body, CallToAction, AdChoicesLogo, Advertiser, Store, Price, Image };

class NativeAd : public std::enable_shared_from_this<NativeAd> {
public:
    NativeAd(std::string unit_id, const NativeAssetsProfile& assets, ResponseInfo response,
             std::weak_ptr<AdLoader> loader);

    Event<const AdValue&> OnPaidEvent;

    const std::string& GetHeadlineText() const { return headline_; }
    const std::string& GetBodyText() const { return body_; }
    const std::string& GetCallToActionText() const { return call_to_action_; }
    const std::string& GetAdvertiserText() const { return advertiser_; }
    const std::string& GetStore() const { return store_; }
    const std::string& GetPrice() const { return price_; }
    // Stars out of 5; NaN when the ad carries no rating.
    double GetStarRating() const { return star_rating_; }
    std::shared_ptr<Texture2D> GetIconTexture() const { return icon_; }
    std::shared_ptr<Texture2D> GetAdChoicesLogoTexture() const { return adchoices_; }
    const std::vector<std::shared_ptr<Texture2D>>& GetImageTextures() const { return images_; }
    const ResponseInfo& GetResponseInfo() const { return response_; }
    const std::string& GetAdUnitID() const { return unit_id_; }

    // Each returns whether the network took the object: a missing object or a destroyed ad is refused.
    bool RegisterIconImageGameObject(GameObject* object) { return Register(NativeAsset::Icon, object); }
    bool RegisterHeadlineTextGameObject(GameObject* object) { return Register(NativeAsset::Headline, object); }
    bool RegisterBodyTextGameObject(GameObject* object) { return Register(NativeAsset::Body, object); }
    bool RegisterCallToActionGameObject(GameObject* object) { return Register(NativeAsset::CallToAction, object); }
    bool RegisterAdChoicesLogoGameObject(GameObject* object) { return Register(NativeAsset::AdChoicesLogo, object); }
    bool RegisterAdvertiserTextGameObject(GameObject* object) { return Register(NativeAsset::Advertiser, object); }
    bool RegisterStoreGameObject(GameObject* object) { return Register(NativeAsset::Store, object); }
    bool RegisterPriceGameObject(GameObject* object) { return Register(NativeAsset::Price, object); }
    // Returns how many of the objects were taken.
    int RegisterImageGameObjects(const std::vector<GameObject*>& objects);

    // The object last registered for an asset; empty when none (or once it is gone).
    Ref<GameObject> registered(NativeAsset asset) const;

    // Releases the ad: no further event arrives and registrations are refused.
    void Destroy();
    bool isDestroyed() const;

    // A click on the ad after `seconds` (the player's tap on a registered object, or the simulated
    // player's): recorded, then the loader's click event. Nothing once the ad is destroyed.
    void Click(double seconds = 0);

private:
    bool Register(NativeAsset asset, GameObject* object);
    void CountImpression();
    // The call's name is copied: the check runs later, on the network's schedule.
    static std::function<bool(NativeAd&)> RecordedWhileLive(std::string call,
                                                            Recorder::Json fields = Recorder::Json::object());

    const std::string unit_id_;
    const std::string headline_, body_, call_to_action_, advertiser_, store_, price_;
    const double star_rating_;
    const std::shared_ptr<Texture2D> icon_;
    const std::shared_ptr<Texture2D> adchoices_;
    std::vector<std::shared_ptr<Texture2D>> images_;
    const ResponseInfo response_;
    const std::weak_ptr<AdLoader> loader_;
    mutable std::mutex mutex_;
    std::map<NativeAsset, Ref<GameObject>> registered_;
    bool impression_counted_ = false;
    bool destroyed_ = false;
};

// Put on each registered object by the network: a tap on the object clicks the ad.
class NativeAdClickArea : public Behaviour, public IPointerClickHandler {
public:
    std::weak_ptr<NativeAd> ad;
    void OnPointerClick(const PointerEventData& data) override;
};

class AdLoader : public std::enable_shared_from_this<AdLoader> {
public:
    // A loader of native ads for the unit.
    static std::shared_ptr<AdLoader> Create(std::string unit_id);
    explicit AdLoader(std::string unit_id) : unit_id_(std::move(unit_id)) {}

    Event<const std::shared_ptr<NativeAd>&> OnNativeAdLoaded;
    Event<const LoadAdError&> OnAdFailedToLoad;
    Event<> OnNativeAdImpression;
    Event<> OnNativeAdClicked;

    void LoadAd(const AdRequest& request);
    const std::string& GetAdUnitID() const { return unit_id_; }

private:
    const std::string unit_id_;
};

}  // namespace engine::sdk::admob
