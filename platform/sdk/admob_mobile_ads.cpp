#include "platform/sdk/admob_mobile_ads.h"

#include <map>
#include <string>

#include "platform/sdk/admob_network.h"

namespace engine::sdk::admob {

void MobileAds::Initialize(Callback<const InitializationStatus&> onInitComplete) {
    Network& network = Network::Get();
    network.Record("MobileAds.Initialize", {});
    const auto profile = network.profile();
    std::map<std::string, AdapterStatus> adapters;
    for (const AdapterProfile& adapter : profile->ads.adapters)
        adapters[adapter.name] = AdapterStatus{adapter.state, adapter.description, adapter.latency_ms};
    network.runtime().dispatcher().Answer(profile->ads.init_latency, network.delivery(), std::move(onInitComplete), {},
                                          InitializationStatus(std::move(adapters)));
}

void MobileAds::SetRaiseAdEventsOnMainThread(bool raise) {
    Network& network = Network::Get();
    network.SetRaiseOnMainThread(raise);
    network.Record("MobileAds.SetRaiseAdEventsOnMainThread", {{"value", raise}});
}

bool MobileAds::RaiseAdEventsOnMainThread() { return Network::Get().raiseOnMainThread(); }

void MobileAds::SetAppPauseOnBackground(bool pause) {
    Network::Get().Record("MobileAds.SetAppPauseOnBackground", {{"value", pause}});
}

float MobileAds::Utils::GetDeviceScale() { return Network::Get().profile()->screen.scale; }

int MobileAds::Utils::GetDeviceSafeWidth() { return Network::Get().profile()->screen.safe_width_dp; }

}  // namespace engine::sdk::admob
