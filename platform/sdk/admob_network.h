#pragma once
// The local backend of the ad network: decides each load from the device profile (fill, latency,
// error), times the ad events, raises them on the thread the game asked for, and records in ads.jsonl
// what the game sends and what it gets: each load's answer ("Loaded", "LoadFailed"), a shown ad's
// events ("Opened", "Impression", "Paid", "Clicked", "Rewarded", "Closed", "ShowFailed") and a
// banner's ("BannerView.Loaded", "BannerView.LoadFailed", "BannerView.Paid").
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/random.h"
#include "platform/sdk/admob_types.h"
#include "platform/sdk/runtime.h"

namespace engine::sdk::admob {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner, Native };
std::string_view AdFormatName(AdFormat format);

class Network final : public Backend {
public:
    explicit Network(Runtime& runtime) : runtime_(runtime) {}
    static Network& Get() { return Runtime::Get().backend<Network>(); }

    Runtime& runtime() { return runtime_; }
    std::shared_ptr<const DeviceProfile> profile() const { return runtime_.profile(); }

    // Events and callbacks go to the main thread only when the game asked for it; otherwise they
    // arrive on a worker thread, as the network does by default.
    void SetRaiseOnMainThread(bool on) { raise_on_main_ = on; }
    bool raiseOnMainThread() const { return raise_on_main_; }
    Delivery delivery() const { return raise_on_main_ ? Delivery::MainThread : Delivery::WorkerThread; }

    // The outcome of one load of the unit: nothing when it is filled, else the error. Advances the
    // unit's fill sequence or its seeded draw.
    std::optional<LoadAdError> DecideLoad(std::string_view unit_id, const AdUnitProfile& unit);
    // A response for a filled load.
    ResponseInfo NextResponse();

    // The unit id of a record is written masked.
    void Record(std::string_view call, Recorder::Json fields);

    // Raises something on `target` after `seconds`, on the event thread: `settle` (main thread, may
    // be empty) changes the ad's state and may cancel; `raise` then runs. Nothing happens once the
    // target is gone.
    template <class T>
    void Raise(double seconds, const std::weak_ptr<T>& target, std::function<bool(T&)> settle,
               std::function<void(T&)> raise) {
        auto held = std::make_shared<std::shared_ptr<T>>();
        runtime_.dispatcher().After(
            seconds,
            [target, held, settle = std::move(settle)] {
                auto t = target.lock();
                if (!t || (settle && !settle(*t))) return false;
                *held = std::move(t);
                return true;
            },
            [held, raise = std::move(raise)] {
                auto t = std::move(*held);
                if (t && raise) raise(*t);
            },
            delivery());
    }

    void OnProfileChanged() override;

private:
    struct FillState {
        size_t next = 0;
        Random random{1};
    };

    Runtime& runtime_;
    std::atomic<bool> raise_on_main_{false};
    std::mutex mutex_;
    std::map<std::string, FillState> fills_;
    uint64_t responses_ = 0;
};

// The request's extras as a JSON object, for the records.
Recorder::Json ExtrasJson(const AdRequest& request);

}  // namespace engine::sdk::admob
