#include "platform/sdk/admob_full_screen_ad.h"

#include <algorithm>

namespace engine::sdk::admob {

namespace {

Recorder::Json AdFields(AdFormat format, const std::string& unit_id) {
    return {{"format", AdFormatName(format)}, {"unit", unit_id}};
}

Recorder::Json ErrorFields(AdFormat format, const std::string& unit_id, const AdError& error) {
    Recorder::Json fields = AdFields(format, unit_id);
    fields["code"] = error.GetCode();
    fields["message"] = error.GetMessage();
    return fields;
}

}  // namespace

template <class T>
void FullScreenAd::LoadKind(AdFormat format, const std::string& unit_id, const AdRequest& request,
                            Callback<std::shared_ptr<T>, std::optional<LoadAdError>> callback) {
    Network& network = Network::Get();
    Recorder::Json fields = AdFields(format, unit_id);
    fields["extras"] = ExtrasJson(request);
    network.Record("Load", std::move(fields));

    const auto profile = network.profile();
    const AdUnitProfile& unit = profile->ads.Unit(unit_id, AdFormatName(format));
    Dispatcher& dispatcher = network.runtime().dispatcher();
    if (auto error = network.DecideLoad(unit_id, unit)) {
        auto failed = [fields = ErrorFields(format, unit_id, *error)] {
            Network::Get().Record("LoadFailed", fields);
            return true;
        };
        dispatcher.Answer(unit.load_latency, network.delivery(), std::move(callback), std::move(failed),
                          std::shared_ptr<T>(), error);
        return;
    }
    auto ad = std::make_shared<T>(unit_id);
    ad->response_ = network.NextResponse();
    std::weak_ptr<T> weak = ad;
    auto loaded = [weak, fields = AdFields(format, unit_id)] {
        Network::Get().Record("Loaded", fields);
        if (auto a = weak.lock()) {
            State expected = State::Loading;
            a->state_.compare_exchange_strong(expected, State::Loaded);
        }
        return true;
    };
    dispatcher.Answer(unit.load_latency, network.delivery(), std::move(callback), std::move(loaded), std::move(ad),
                      std::optional<LoadAdError>());
}

void FullScreenAd::Destroy() {
    if (state_.exchange(State::Destroyed) == State::Destroyed) return;
    Network::Get().Record("Destroy", AdFields(format_, unit_id_));
}

void FullScreenAd::RecordEvent(std::string_view call) const {
    Network::Get().Record(call, AdFields(format_, unit_id_));
}

void FullScreenAd::RaiseShowFailure(const AdError& error) {
    Network::Get().Raise<FullScreenAd>(
        0, weak_from_this(), [](FullScreenAd& ad) { return ad.state_ != State::Destroyed; },
        [error](FullScreenAd& ad) { ad.RaiseFailed(error); });
}

void FullScreenAd::RaiseFailed(const AdError& error) {
    Network::Get().Record("ShowFailed", ErrorFields(format_, unit_id_, error));
    OnAdFullScreenContentFailed.Invoke(error);
}

void FullScreenAd::Present(Callback<const Reward&> on_reward) {
    Network& network = Network::Get();
    network.Record("Show", AdFields(format_, unit_id_));
    State expected = State::Loaded;
    if (!state_.compare_exchange_strong(expected, State::Showing)) {
        if (expected == State::Loading)
            RaiseShowFailure(AdError(ShowErrorCode::AdNotReady, "The ad is not ready to be shown."));
        else if (expected != State::Destroyed)
            RaiseShowFailure(AdError(ShowErrorCode::AdReused, "The ad has already been shown."));
        return;
    }

    const auto profile = network.profile();
    const AdUnitProfile& unit = profile->ads.Unit(unit_id_, AdFormatName(format_));
    const std::weak_ptr<FullScreenAd> self = weak_from_this();
    auto showing = [](FullScreenAd& ad) { return ad.state_ == State::Showing; };
    auto ends = [](FullScreenAd& ad) {
        State playing = State::Showing;
        return ad.state_.compare_exchange_strong(playing, State::Spent);
    };

    if (unit.show == ShowOutcome::Fail) {
        const AdError error(ShowErrorCode::MediationShowError, unit.show_error);
        network.Raise<FullScreenAd>(0, self, ends, [error](FullScreenAd& ad) { ad.RaiseFailed(error); });
        return;
    }
    network.Raise<FullScreenAd>(0, self, showing, [](FullScreenAd& ad) {
        ad.RecordEvent("Opened");
        ad.OnAdFullScreenContentOpened.Invoke();
    });
    network.Raise<FullScreenAd>(0, self, showing, [](FullScreenAd& ad) {
        ad.RecordEvent("Impression");
        ad.OnAdImpressionRecorded.Invoke();
    });
    if (unit.paid)
        network.Raise<FullScreenAd>(0, self, showing, [value = *unit.paid](FullScreenAd& ad) {
            Recorder::Json fields = AdFields(ad.format_, ad.unit_id_);
            fields["micros"] = value.value;
            fields["currency"] = value.currency_code;
            Network::Get().Record("Paid", std::move(fields));
            ad.OnAdPaid.Invoke(value);
        });

    const bool to_the_end = unit.show == ShowOutcome::Complete;
    const double end = to_the_end ? unit.duration : std::min(unit.skip_after, unit.duration);
    if (unit.click && unit.click_after < end)
        network.Raise<FullScreenAd>(unit.click_after, self, showing, [](FullScreenAd& ad) {
            ad.RecordEvent("Clicked");
            ad.OnAdClicked.Invoke();
        });
    if (to_the_end && on_reward) {
        auto still_showing = [self] {
            auto ad = self.lock();
            if (!ad || ad->state_ != State::Showing) return false;
            ad->RecordEvent("Rewarded");
            return true;
        };
        network.runtime().dispatcher().Answer(end, network.delivery(), std::move(on_reward), std::move(still_showing),
                                              unit.reward);
    }
    network.Raise<FullScreenAd>(end, self, ends, [](FullScreenAd& ad) {
        ad.RecordEvent("Closed");
        ad.OnAdFullScreenContentClosed.Invoke();
    });
}

void InterstitialAd::Load(const std::string& unit_id, const AdRequest& request, LoadCallback callback) {
    LoadKind<InterstitialAd>(AdFormat::Interstitial, unit_id, request, std::move(callback));
}

void InterstitialAd::Show() { Present({}); }

void RewardedAd::Load(const std::string& unit_id, const AdRequest& request, LoadCallback callback) {
    LoadKind<RewardedAd>(AdFormat::Rewarded, unit_id, request, std::move(callback));
}

void RewardedAd::Show(Callback<const Reward&> onUserEarnedReward) { Present(std::move(onUserEarnedReward)); }

void RewardedInterstitialAd::Load(const std::string& unit_id, const AdRequest& request, LoadCallback callback) {
    LoadKind<RewardedInterstitialAd>(AdFormat::RewardedInterstitial, unit_id, request, std::move(callback));
}

void RewardedInterstitialAd::Show(Callback<const Reward&> onUserEarnedReward) {
    Present(std::move(onUserEarnedReward));
}

void AppOpenAd::Load(const std::string& unit_id, const AdRequest& request, LoadCallback callback) {
    LoadKind<AppOpenAd>(AdFormat::AppOpen, unit_id, request, std::move(callback));
}

void AppOpenAd::Show() { Present({}); }

}  // namespace engine::sdk::admob
