#include "platform/sdk/admob_network.h"

#include "platform/sdk/masked_id.h"

namespace engine::sdk::admob {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "rewarded_interstitial";
        case AdFormat::AppOpen: return "app_open";
        case AdFormat::Banner: return "banner";
        case AdFormat::Native: return "native";
    }
    return "banner";
}

std::optional<LoadAdError> Network::DecideLoad(std::string_view unit_id, const AdUnitProfile& unit) {
    if (unit_id.empty()) return LoadAdError(ErrorCode::InvalidRequest, "Invalid request: the ad unit id is empty.");
    if (!runtime_.profile()->online()) return LoadAdError(ErrorCode::NetworkError, "Network error.");
    bool filled = true;
    {
        std::lock_guard lock(mutex_);
        auto [it, made] = fills_.try_emplace(std::string(unit_id));
        FillState& state = it->second;
        if (made) state.random = Random(unit.seed);
        switch (unit.fill) {
            case FillMode::Always: filled = true; break;
            case FillMode::Never: filled = false; break;
            case FillMode::Alternate: filled = state.next++ % 2 == 0; break;
            case FillMode::Probability:
                // One draw per load, from the unit's own seeded sequence, so a run can be replayed.
                filled = unit.probability >= 1.0 || state.random.Range(0.0f, 1.0f) < unit.probability;
                break;
            case FillMode::Sequence:
                filled = unit.sequence[state.next % unit.sequence.size()];
                ++state.next;
                break;
        }
    }
    if (filled) return std::nullopt;
    return LoadAdError(unit.no_fill_error.GetCode(), unit.no_fill_error.GetMessage());
}

void Network::Record(std::string_view call, Recorder::Json fields) {
    if (auto unit = fields.find("unit"); unit != fields.end() && unit->is_string())
        *unit = MaskedId(unit->get<std::string>());
    runtime_.Record(Channel::Ads, call, std::move(fields));
}

ResponseInfo Network::NextResponse() {
    std::lock_guard lock(mutex_);
    return ResponseInfo{"local-response-" + std::to_string(++responses_), "com.google.ads.mediation.LocalAdapter"};
}

void Network::OnProfileChanged() {
    std::lock_guard lock(mutex_);
    fills_.clear();
}

Recorder::Json ExtrasJson(const AdRequest& request) {
    Recorder::Json extras = Recorder::Json::object();
    for (const auto& [key, value] : request.extras) extras[key] = value;
    return extras;
}

}  // namespace engine::sdk::admob
