// The ads manager object: the core, the three network adapters, the app-open and medium-rectangle
// objects of AdMob, the in-game ads hook, the overlay with its status text and progress bar, and the
// links the game's earlier layers and the services reach them through.
#include "ads/adapters/admob_app_open.h"
#include "ads/adapters/admob_helper.h"
#include "ads/adapters/iron_helper.h"
#include "ads/adapters/max_helper.h"
#include "ads/core/ads_manager.h"
#include "ads/core/ads_game_link.h"
#include "ads/core/ads_services_link.h"
#include "ads/ingame/adverty_helper.h"
#include "ads/objects/admob_mrec.h"
#include "ads/toast/ads_toast.h"
#include "content/prefabs/prefabs.h"
#include "content/tables.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace content {

namespace {

engine::GameObject* BuildAdsManager(engine::Transform* parent) {
    using namespace Base::Ads;
    auto* object = engine::GameObject::Create(std::string(AdsManager::kResourceName), parent);
    auto* manager = object->AddComponent<AdsManager>();
    object->AddComponent<AdsGameLink>();
    manager->iron = object->AddComponent<IronHelper>();
    manager->max = object->AddComponent<MaxHelper>();
    auto* admob = object->AddComponent<AdmobHelper>();
    admob->appOpen = object->AddComponent<AdmobAppOpen>();
    admob->mRec = object->AddComponent<AdmobMrec>();
    manager->admob = admob;
    object->AddComponent<AdsServicesLink>();
    object->AddComponent<AdvertyHelper>();

    auto* overlay = engine::GameObject::Create("AdsToast", &object->transform());
    auto* content = engine::GameObject::Create("Content", &overlay->transform());
    auto* message = engine::GameObject::Create("Message", &content->transform());
    auto* bar = engine::GameObject::Create("Progress", &content->transform());
    auto* toast = overlay->AddComponent<AdsToast>();
    toast->content = content;
    toast->message = message->AddComponent<engine::Text>();
    toast->loadingSlider = bar->AddComponent<engine::Slider>();
    manager->adsToast = toast;
    return object;
}

}  // namespace

void RegisterAdsPrefabs(const Tables& tables) {
    engine::Resources::Register<Base::Ads::AdsSettings>(Base::Ads::AdsSettings::FileName, tables.ads);
    engine::Prefabs::Register(std::string(Base::Ads::AdsManager::kResourceName), BuildAdsManager);
}

}  // namespace content
