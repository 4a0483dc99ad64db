#pragma once
// The ad network's entry point: start-up with a status per mediation adapter, the switch that
// moves ad events to the main thread, and the device's scale and safe width.
#include "platform/sdk/admob_types.h"
#include "platform/sdk/callback.h"

namespace engine::sdk::admob {

class MobileAds {
public:
    // Starts the network. The callback receives the status of every adapter, after the profile's
    // start-up latency, on the event thread (see SetRaiseAdEventsOnMainThread).
    static void Initialize(Callback<const InitializationStatus&> onInitComplete);

    // Off by default: ad events and callbacks then arrive on a worker thread.
    static void SetRaiseAdEventsOnMainThread(bool raise);
    static bool RaiseAdEventsOnMainThread();

    // Asks the network to pause the app while it is in the background (iOS); recorded only.
    static void SetAppPauseOnBackground(bool pause);

    struct Utils {
        // Pixels per density-independent pixel.
        static float GetDeviceScale();
        // Width of the screen's safe area in density-independent pixels.
        static int GetDeviceSafeWidth();
    };
};

}  // namespace engine::sdk::admob
