// The core's banner and medium-rectangle operations: which network is asked, what was requested (so
// it can be put back after an app-open ad), and the banner-area update that moves the UI clear.
#include "ads/adapters/admob_helper.h"
#include "ads/adapters/iron_helper.h"
#include "ads/adapters/max_helper.h"
#include "ads/banner/ads_banner_area.h"
#include "ads/banner/ads_banner_obj.h"
#include "ads/core/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "ui/panels/ui_anim_manager.h"

namespace Base::Ads {

namespace {

// The network's banner operations for the settings' banner network; none for NONE or an unknown one.
IAdsBase* BannerNetwork() {
    AdsManager* self = AdsManager::instance.get();
    if (!self) return nullptr;
    switch (AdsManager::SettingsAds()->useBanner) {
        case AdMediation::IRON: return self->iron.get();
        case AdMediation::MAX: return self->max.get();
        case AdMediation::ADMOB: return self->admob.get();
        default: return nullptr;
    }
}

bool MrecOnMax() { return AdsManager::SettingsAds()->useMRec == AdMediation::MAX; }

// Polls of the UI root's height while it is still unknown (a root never laid out ends the wait).
constexpr int kRootHeightPolls = 80;

}  // namespace

void AdsManager::InitBanner() {
    if (!instance) return CheckInstance();
    core.IsShowBannerRequest = true;
    if (IAdsBase* network = BannerNetwork()) network->BannerInit();
}

void AdsManager::ShowBanner() {
    if (!instance) return CheckInstance();
    if (IsNotShowAds()) return;
    core.IsShowBannerRequest = true;
    if (IAdsBase* network = BannerNetwork()) network->BannerShow();
}

void AdsManager::HideBanner() {
    if (!instance) return CheckInstance();
    core.IsShowBannerRequest = false;
    if (IAdsBase* network = BannerNetwork()) network->BannerHide();
}

void AdsManager::DestroyBanner() {
    if (!instance) return CheckInstance();
    if (IAdsBase* network = BannerNetwork()) network->BannerDestroy();
}

void AdsManager::ShowMrec(BannerPos position, std::pair<int, int> offset) {
    if (!instance) return CheckInstance();
    if (IsNotShowAds()) return;
    core.IsShowMrecRequest = true;
    core.lastMrecPos = position;
    core.lastOffsetPosition = offset;
    if (MrecOnMax()) {
        if (instance->max) instance->max->MrecShow();
    } else if (instance->admob) {
        instance->admob->MrecShow(position, offset, "default", "default");
    }
}

void AdsManager::HideMrec() {
    if (!instance) return CheckInstance();
    core.IsShowMrecRequest = false;
    if (MrecOnMax()) {
        if (instance->max) instance->max->MrecHide();
    } else if (instance->admob) {
        instance->admob->MrecHide();
    }
}

void AdsManager::StartBannerAreaUpdate() {
    if (instance) instance->StartCoroutine([] { return UpdateBannerArea(); });
}

engine::Routine AdsManager::UpdateBannerArea() {
    if (!instance || SettingsAds()->useBanner == AdMediation::NONE) co_return;
    co_await engine::Seconds(0.125f);
    const bool off = IsNotShowAds();
    for (AdsBannerObj* placeholder : engine::FindObjectsOfType<AdsBannerObj>()) placeholder->SetActive(!off);

    // The root is held weakly: the UI may be released while this waits.
    engine::Ref<engine::RectTransform> root = instance ? instance->parentTransform : nullptr;
    if (!root) root = UIAnimManager::RootRectTransform;
    if (!root)
        if (auto* manager = engine::FindObjectOfType<UIAnimManager>()) root = &engine::RectTransformOf(manager->gameObject());
    if (!root)
        if (auto* object = engine::GameObject::Find("UIManager")) root = &engine::RectTransformOf(*object);
    if (root) {
        float height = root->rect().height;
        for (int poll = 0; height == 0 && poll < kRootHeightPolls; ++poll) {
            co_await engine::Seconds(0.125f);
            if (!root) break;
            height = root->rect().height;
        }
        if (root && height != 0) {
            const BannerPos position = off ? BannerPos::None : SettingsAds()->bannerPosition;
            const float share = static_cast<float>(SettingsAds()->customSafeBannerArea) / height;
            for (const auto& area : std::vector(core.AdsBannerAreaList))
                if (area) area->SetArea(share, position);
        }
    }
    if (off) DestroyBanner();
}

}  // namespace Base::Ads
