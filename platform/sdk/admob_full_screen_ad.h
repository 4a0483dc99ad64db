#pragma once
// Full-screen ads: interstitial, rewarded, rewarded interstitial and app-open. Each is loaded by
// unit id with a callback that receives the ad or the error, can be shown once, and raises the
// events opened, impression, clicked, failed to show, closed and paid.
//
// A shown ad "plays" for the profile's duration in real time (the game is usually paused meanwhile);
// then the simulated player closes it. A player who watched it to its end earns the reward of a
// rewarded kind just before the close.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/sdk/admob_network.h"
#include "platform/sdk/admob_types.h"
#include "platform/sdk/callback.h"

namespace engine::sdk::admob {

// The network's error codes for shows.
namespace ShowErrorCode {
inline constexpr int InternalError = 0;
inline constexpr int AdReused = 1;
inline constexpr int AdNotReady = 3;
inline constexpr int MediationShowError = 5;
}  // namespace ShowErrorCode

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<const AdError&> OnAdFullScreenContentFailed;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdValue&> OnAdPaid;

    // Loaded, not shown yet and not destroyed.
    bool CanShowAd() const { return state_ == State::Loaded; }
    // Releases the ad: it cannot be shown, and no further event arrives.
    void Destroy();
    const std::string& GetAdUnitID() const { return unit_id_; }
    const ResponseInfo& GetResponseInfo() const { return response_; }

protected:
    enum class State { Loading, Loaded, Showing, Spent, Destroyed };
    FullScreenAd(AdFormat format, std::string unit_id) : format_(format), unit_id_(std::move(unit_id)) {}

    // Puts the ad on screen; `on_reward` is called when the player earns the reward.
    void Present(Callback<const Reward&> on_reward);

    // Loads an ad of type T (one of the kinds below) and answers the callback.
    template <class T>
    static void LoadKind(AdFormat format, const std::string& unit_id, const AdRequest& request,
                         Callback<std::shared_ptr<T>, std::optional<LoadAdError>> callback);

private:
    void RaiseShowFailure(const AdError& error);
    // Records the failure in ads.jsonl and raises it.
    void RaiseFailed(const AdError& error);
    // An event the game gets, recorded in ads.jsonl as it is raised.
    void RecordEvent(std::string_view call) const;

    AdFormat format_;
    std::string unit_id_;
    ResponseInfo response_;
    std::atomic<State> state_{State::Loading};
};

class InterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = Callback<std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>>;
    static void Load(const std::string& unit_id, const AdRequest& request, LoadCallback callback);
    void Show();

    explicit InterstitialAd(std::string unit_id) : FullScreenAd(AdFormat::Interstitial, std::move(unit_id)) {}
};

class RewardedAd final : public FullScreenAd {
public:
    using LoadCallback = Callback<std::shared_ptr<RewardedAd>, std::optional<LoadAdError>>;
    static void Load(const std::string& unit_id, const AdRequest& request, LoadCallback callback);
    void Show(Callback<const Reward&> onUserEarnedReward);

    explicit RewardedAd(std::string unit_id) : FullScreenAd(AdFormat::Rewarded, std::move(unit_id)) {}
};

class RewardedInterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = Callback<std::shared_ptr<RewardedInterstitialAd>, std::optional<LoadAdError>>;
    static void Load(const std::string& unit_id, const AdRequest& request, LoadCallback callback);
    void Show(Callback<const Reward&> onUserEarnedReward);

    explicit RewardedInterstitialAd(std::string unit_id)
        : FullScreenAd(AdFormat::RewardedInterstitial, std::move(unit_id)) {}
};

class AppOpenAd final : public FullScreenAd {
public:
    using LoadCallback = Callback<std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>>;
    static void Load(const std::string& unit_id, const AdRequest& request, LoadCallback callback);
    void Show();

    explicit AppOpenAd(std::string unit_id) : FullScreenAd(AdFormat::AppOpen, std::move(unit_id)) {}
};

}  // namespace engine::sdk::admob
