#include "platform/sdk/admob_native_ad.h"

#include "platform/sdk/admob_network.h"

namespace engine::sdk::admob {

namespace {

std::string_view AssetName(NativeAsset asset) {
    switch (asset) {
        case NativeAsset::Icon: return "icon";
        case NativeAsset::Headline: return "headline";
        case NativeAsset::Body: return "body";
        case NativeAsset::CallToAction: return "call_to_action";
        case NativeAsset::AdChoicesLogo: return "adchoices";
        case NativeAsset::Advertiser: return "advertiser";
        case NativeAsset::Store: return "store";
        case NativeAsset::Price: return "price";
        case NativeAsset::Image: return "image";
    }
    return "image";
}

std::shared_ptr<Texture2D> MakeTexture(const std::optional<TextureSize>& size, Color fill) {
    if (!size) return nullptr;
    auto texture = std::make_shared<Texture2D>(size->width, size->height);
    texture->Fill(fill);
    return texture;
}

}  // namespace

// Settles an event of the ad when it is due: recorded with the ad's unit while the ad lives, dropped
// once it is destroyed.
std::function<bool(NativeAd&)> NativeAd::RecordedWhileLive(std::string call, Recorder::Json fields) {
    return [call = std::move(call), fields = std::move(fields)](NativeAd& ad) {
        if (ad.isDestroyed()) return false;
        Recorder::Json record = {{"unit", ad.unit_id_}};
        record.update(fields);
        Network::Get().Record(call, std::move(record));
        return true;
    };
}

NativeAd::NativeAd(std::string unit_id, const NativeAssetsProfile& assets, ResponseInfo response,
                   std::weak_ptr<AdLoader> loader)
    : unit_id_(std::move(unit_id)),
      headline_(assets.headline),
      body_(assets.body),
      call_to_action_(assets.call_to_action),
      advertiser_(assets.advertiser),
      store_(assets.store),
      price_(assets.price),
      star_rating_(assets.star_rating),
      icon_(MakeTexture(assets.icon, Color(0.9f, 0.31f, 0.16f))),
      adchoices_(MakeTexture(assets.adchoices, Color(0.12f, 0.56f, 1.0f))),
      response_(std::move(response)),
      loader_(std::move(loader)) {
    for (const TextureSize& size : assets.images) images_.push_back(MakeTexture(size, Color(0.24f, 0.63f, 0.35f)));
}

bool NativeAd::Register(NativeAsset asset, GameObject* object) {
    bool accepted;
    {
        std::lock_guard lock(mutex_);
        accepted = object != nullptr && !destroyed_;
        if (accepted) registered_[asset] = object;
    }
    Recorder::Json fields = {{"unit", unit_id_}, {"asset", AssetName(asset)}};
    fields["object"] = object ? Recorder::Json(object->name()) : Recorder::Json(nullptr);
    fields["accepted"] = accepted;
    Network::Get().Record("NativeAd.Register", std::move(fields));
    if (!accepted) return false;
    auto* area = object->GetComponent<NativeAdClickArea>();
    if (!area) area = object->AddComponent<NativeAdClickArea>();
    area->ad = weak_from_this();
    CountImpression();
    return true;
}

int NativeAd::RegisterImageGameObjects(const std::vector<GameObject*>& objects) {
    int taken = 0;
    for (GameObject* object : objects) taken += Register(NativeAsset::Image, object) ? 1 : 0;
    return taken;
}

Ref<GameObject> NativeAd::registered(NativeAsset asset) const {
    std::lock_guard lock(mutex_);
    auto it = registered_.find(asset);
    return it == registered_.end() ? Ref<GameObject>() : it->second;
}

void NativeAd::CountImpression() {
    {
        std::lock_guard lock(mutex_);
        if (impression_counted_) return;
        impression_counted_ = true;
    }
    Network& network = Network::Get();
    const auto profile = network.profile();
    const AdUnitProfile& unit = profile->ads.Unit(unit_id_, AdFormatName(AdFormat::Native));
    network.Raise<NativeAd>(0, weak_from_this(), RecordedWhileLive("NativeAd.Impression"), [](NativeAd& ad) {
        if (auto loader = ad.loader_.lock()) loader->OnNativeAdImpression.Invoke();
    });
    if (unit.paid) {
        const AdValue value = *unit.paid;
        Recorder::Json paid = {{"micros", value.value},
                               {"currency", value.currency_code},
                               {"precision", PrecisionTypeName(value.precision)}};
        network.Raise<NativeAd>(0, weak_from_this(), RecordedWhileLive("NativeAd.Paid", std::move(paid)),
                                [value](NativeAd& ad) { ad.OnPaidEvent.Invoke(value); });
    }
    if (unit.click) Click(unit.click_after);
}

void NativeAd::Click(double seconds) {
    Network::Get().Raise<NativeAd>(seconds, weak_from_this(), RecordedWhileLive("NativeAd.Click"), [](NativeAd& ad) {
        if (auto loader = ad.loader_.lock()) loader->OnNativeAdClicked.Invoke();
    });
}

void NativeAd::Destroy() {
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        destroyed_ = true;
    }
    Network::Get().Record("NativeAd.Destroy", {{"unit", unit_id_}});
}

bool NativeAd::isDestroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

void NativeAdClickArea::OnPointerClick(const PointerEventData&) {
    if (auto clicked = ad.lock()) clicked->Click();
}

std::shared_ptr<AdLoader> AdLoader::Create(std::string unit_id) {
    return std::make_shared<AdLoader>(std::move(unit_id));
}

void AdLoader::LoadAd(const AdRequest& request) {
    Network& network = Network::Get();
    network.Record("AdLoader.LoadAd",
                   {{"format", AdFormatName(AdFormat::Native)}, {"unit", unit_id_}, {"extras", ExtrasJson(request)}});
    const auto profile = network.profile();
    const AdUnitProfile& unit = profile->ads.Unit(unit_id_, AdFormatName(AdFormat::Native));
    if (auto error = network.DecideLoad(unit_id_, unit)) {
        auto failed = [error = *error](AdLoader& loader) {
            Network::Get().Record("AdLoader.Failed",
                                  {{"unit", loader.unit_id_}, {"code", error.GetCode()}, {"message", error.GetMessage()}});
            return true;
        };
        network.Raise<AdLoader>(unit.load_latency, weak_from_this(), failed,
                                [error = *error](AdLoader& loader) { loader.OnAdFailedToLoad.Invoke(error); });
        return;
    }
    auto ad = std::make_shared<NativeAd>(unit_id_, unit.native, network.NextResponse(), weak_from_this());
    auto loaded = [ad](AdLoader& loader) {
        Network::Get().Record("AdLoader.Loaded",
                              {{"unit", loader.unit_id_}, {"response", ad->GetResponseInfo().response_id}});
        return true;
    };
    network.Raise<AdLoader>(unit.load_latency, weak_from_this(), loaded,
                            [ad](AdLoader& loader) { loader.OnNativeAdLoaded.Invoke(ad); });
}

}  // namespace engine::sdk::admob
