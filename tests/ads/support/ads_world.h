#pragma once
// A test world with the ads layer on the simulated ad network: an ads manager object with its
// adapters, app-open and medium-rectangle objects and overlay, settings with one unit id per kind,
// consent answered, analytics initialised, and helpers to script the network's profile and read what
// reached the network, analytics and attribution records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/adapters/admob_app_open.h"
#include "ads/adapters/admob_helper.h"
#include "ads/adapters/iron_helper.h"
#include "ads/adapters/max_helper.h"
#include "ads/core/ads_manager.h"
#include "ads/objects/admob_mrec.h"
#include "ads/settings/ads_settings.h"
#include "ads/toast/ads_toast.h"
#include "services/firebase/firebase_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/sdk/device_profile.h"
#include "platform/sdk/runtime.h"
#include "platform/sdk/ump.h"
#include "services/consent/ump.h"
#include "services/firebase/firebase_manager.h"
#include "tests/support/ads_state.h"
#include "tests/support/test_world.h"

namespace ads_test {

using namespace Base::Ads;
using Json = engine::sdk::Recorder::Json;
using engine::sdk::Channel;

// One answer a callback received.
struct Answer {
    AdEvent event;
    AdType type;
    bool operator==(const Answer&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Answer& a) {
    return out << Base::EnumName(a.event) << "/" << Base::EnumName(a.type);
}

class AdsWorld : public testing_support::TestWorld {
protected:
    AdsWorld() {
        settings = std::make_shared<AdsSettings>();
        settings->adsNetWork = {AdMediation::ADMOB};
        settings->useBanner = AdMediation::ADMOB;
        auto& ids = settings->ADMOB_Android;
        ids.appId = "ca-app-pub-0000000000000000~0000000000";
        ids.interIds = {"unit/inter-1"};
        ids.rewardIds = {"unit/reward-1"};
        ids.rewardInterIds = {"unit/rinter-1"};
        ids.bannerIds = {"unit/banner-1"};
        ids.mrecIds = {"unit/mrec-1"};
        ids.appOpenIds = {"unit/open-1"};
        AdsSettings::instance = settings;

        auto* services = engine::GameObject::Create("Services");
        services->AddComponent<Base::FirebaseManager>();
        Base::FirebaseManager::AnalyticStatus = Base::FirebaseStatus::Initialized;
        services->AddComponent<Base::UMP>();
    }

    engine::sdk::Runtime& runtime() { return engine::sdk::Runtime::Get(); }

    // The default profile changed by the JSON.
    void UseProfile(std::string_view json) {
        auto profile = engine::sdk::ParseDeviceProfile(json, "test.json");
        ASSERT_TRUE(profile) << profile.error();
        runtime().UseProfile(*profile);
    }
    // Every unit's fill ("always", "never", "alternate").
    void UseFill(std::string_view fill) {
        UseProfile(R"({"ads": {"default_unit": {"fill": ")" + std::string(fill) + R"("}}})");
    }

    // Consent answered by the consent service (not required on the default profile).
    void GiveConsent() {
        engine::sdk::ump::ConsentInformation::Update({}, [](auto) {});
        Run(0.3f);
    }

    // The ads manager object as the content builds it, not yet initialised.
    AdsManager& MakeManager() {
        auto* object = engine::GameObject::Create("AdsManager");
        manager = object->AddComponent<AdsManager>();
        manager->iron = iron = object->AddComponent<IronHelper>();
        manager->max = max = object->AddComponent<MaxHelper>();
        manager->admob = admob = object->AddComponent<AdmobHelper>();
        admob->appOpen = appOpen = object->AddComponent<AdmobAppOpen>();
        admob->mRec = mrec = object->AddComponent<AdmobMrec>();
        Frames(1);
        return *manager;
    }

    // The manager, consent given and every network of the settings started (AdMob preloads when it
    // is the default network).
    AdsManager& StartAds() {
        GiveConsent();
        MakeManager();
        AdsManager::Init(true);
        Run(2.0f);
        return *manager;
    }

    // A callback that keeps what it hears.
    AdResult Recorder(std::vector<Answer>& into) {
        return [&into](AdEvent event, AdType type) { into.push_back({event, type}); };
    }

    std::vector<Json> Records(Channel channel, std::string_view call) {
        return runtime().recorder().Records(channel, call);
    }
    // Names of the analytics events logged so far, in order.
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const Json& r : Records(Channel::Analytics, "LogEvent")) names.push_back(r.value("name", ""));
        return names;
    }
    int CountEvent(std::string_view name) {
        int n = 0;
        for (const auto& e : EventNames()) n += e == name;
        return n;
    }
    // Loads the network was asked for, by format.
    int Loads(std::string_view format) {
        int n = 0;
        for (const Json& r : Records(Channel::Ads, "Load")) n += r.value("format", "") == format;
        return n;
    }

    // The game is running: time flows and sound plays.
    static bool Running() { return engine::Time::timeScale() == 1 && !engine::AudioListener::pause(); }
    // The core holds no pending request.
    static bool Idle() {
        const AdEvent e = AdsManager::LastAdEvent();
        return e != AdEvent::ShowRequest && e != AdEvent::Show;
    }

    std::shared_ptr<AdsSettings> settings;
    engine::Ref<AdsManager> manager;
    engine::Ref<IronHelper> iron;
    engine::Ref<MaxHelper> max;
    engine::Ref<AdmobHelper> admob;
    engine::Ref<AdmobAppOpen> appOpen;
    engine::Ref<AdmobMrec> mrec;
};

}  // namespace ads_test
