#pragma once
// The simulated device and the answers of the outside services, loaded from a JSON profile:
// content/data/device.json is the default (everything answers quickly, no consent needed); a test or
// a player can script any other path (no fill, slow answers, refusals, offline). Every field has a
// default, so a profile names only what it changes. Latencies are seconds of real time.
//
// Values the services themselves report are written by their service name ("Available",
// "ErrorRequestingFlow", "Precise"); the profile's own choices are lower case ("always", "eea").
// Unknown fields are errors, so a misspelt field never goes unnoticed.
//
// The device's screen size and hardware facts (clock, graphics) are the engine's, not a service's:
// the game executable hands them to Screen and SystemInfo at start.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/render/device_info.h"
#include "platform/sdk/admob_types.h"
#include "platform/sdk/firebase_types.h"
#include "platform/sdk/store_types.h"

namespace engine::sdk {

// How the device reaches the internet.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct ScreenProfile {
    int width = 1920;  // the native panel in pixels
    int height = 1080;
    float scale = 2.625f;     // pixels per density-independent pixel
    int safe_width_dp = 411;  // width of the safe area in density-independent pixels
};

struct TextureSize {
    int width = 0;
    int height = 0;
    bool operator==(const TextureSize&) const = default;
};

// The assets of a native ad served for a unit.
struct NativeAssetsProfile {
    std::string headline = "Mega Ramp Stunts";
    std::string body = "Jump, flip and drift across the city in the fastest cars.";
    std::string call_to_action = "Install";
    std::string advertiser = "Test Advertiser";
    std::string store = "Google Play";
    std::string price;
    double star_rating = 4.5;  // NaN: the ad carries no rating
    std::optional<TextureSize> icon = TextureSize{80, 80};
    std::optional<TextureSize> adchoices = TextureSize{20, 20};
    std::vector<TextureSize> images = {TextureSize{1200, 628}};
};

// Whether a load is filled: always, never, every other load (the first filled), with a seeded
// probability, or by a repeating sequence. A load slower than the game's time-out is scripted with
// its latency; an unreachable network fails every load.
enum class FillMode { Always, Never, Alternate, Probability, Sequence };
// How the simulated player ends a full-screen ad: watches it to its end (and earns the reward),
// closes it early, or the ad fails to show.
enum class ShowOutcome { Complete, Skip, Fail };

// The answers for one ad unit. Units not listed use the default unit.
struct AdUnitProfile {
    std::string unit;  // the unit id; empty for the default
    FillMode fill = FillMode::Always;
    double probability = 1.0;
    uint64_t seed = 1;
    std::vector<bool> sequence;
    double load_latency = 0.1;
    admob::AdError no_fill_error{admob::ErrorCode::NoFill, "No fill."};
    ShowOutcome show = ShowOutcome::Complete;
    double duration = 1.0;    // seconds a full-screen ad plays before the player closes it
    double skip_after = 0.5;  // seconds before the player closes it with `show` = skip
    std::string show_error = "The ad failed to show.";
    bool click = false;         // the player taps the ad
    double click_after = 0.25;  // seconds after the impression
    std::optional<admob::AdValue> paid = admob::AdValue{admob::PrecisionType::Estimated, 1000, "USD"};
    admob::Reward reward{"coins", 1};
    NativeAssetsProfile native;
};

struct AdapterProfile {
    std::string name;
    admob::AdapterState state = admob::AdapterState::Ready;
    std::string description;
    int latency_ms = 0;
};

struct AdsProfile {
    double init_latency = 0.1;
    std::vector<AdapterProfile> adapters = {
        AdapterProfile{"com.google.android.gms.ads.MobileAds", admob::AdapterState::Ready, "Ready", 0}};
    AdUnitProfile default_unit;
    // The answers for every unit of one kind of ad, by the network's format name ("native",
    // "interstitial", "banner"...); each starts from the default unit.
    std::map<std::string, AdUnitProfile, std::less<>> formats;
    std::vector<AdUnitProfile> units;

    // The listed unit of that id, else the entry of its format, else the default.
    const AdUnitProfile& Unit(std::string_view unit_id, std::string_view format = {}) const;
};

// Where the device is: in a region that needs consent (eea) or not (other).
enum class ConsentRegion { Other, EEA };
// The player's answer in the consent form: consent, refuse personalised ads, or close the form
// without choosing (consent stays required).
enum class ConsentAnswer { Accept, Reject, Dismiss };

struct ConsentProfile {
    ConsentRegion region = ConsentRegion::Other;
    ConsentAnswer answer = ConsentAnswer::Accept;
    double update_latency = 0.1;
    double form_latency = 0.5;  // how long the player takes in a form
    std::optional<std::string> update_error;
    std::optional<std::string> form_error;
};

struct FirebaseProfile {
    firebase::DependencyStatus dependency = firebase::DependencyStatus::Available;
    double check_latency = 0.1;
    double defaults_latency = 0.05;
};

enum class FetchOutcome { Success, Error, Throttled };

struct RemoteConfigProfile {
    std::map<std::string, std::string> values;  // key -> value text served by a fetch
    double fetch_latency = 0.2;
    FetchOutcome fetch = FetchOutcome::Success;
    double throttle_seconds = 3600;
    double activate_latency = 0.05;
};

enum class ConversionOutcome { Success, Failure };

struct AttributionProfile {
    ConversionOutcome conversion = ConversionOutcome::Success;
    std::string conversion_data = R"({"af_status":"Organic","is_first_launch":true})";  // JSON text
    std::string conversion_error = "Conversion data is not available.";
    double latency = 0.5;
    // Seconds the player takes to answer the platform's tracking prompt (iOS only).
    double tracking_answer_after = 0;
    // The game's developer key for the service: a secret, so it belongs in a player's or a tester's
    // own profile, never in the shipped one. Empty: none.
    std::string dev_key;
};

struct StoreProfile {
    store::ReviewErrorCode review_request = store::ReviewErrorCode::NoError;
    store::ReviewErrorCode review_launch = store::ReviewErrorCode::NoError;
    double review_latency = 0.2;
    bool update_available = false;
    int update_version_code = 0;
    double update_latency = 0.2;
};

struct DeviceProfile {
    RuntimePlatform platform = RuntimePlatform::Android;
    NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
    ScreenProfile screen;
    // The device's hardware facts; none: the machine's own.
    std::optional<DeviceInfo> device;
    AdsProfile ads;
    ConsentProfile consent;
    FirebaseProfile firebase;
    RemoteConfigProfile remote_config;
    AttributionProfile attribution;
    StoreProfile store;

    bool online() const { return network != NetworkReachability::NotReachable; }
};

// Reads a profile; errors name the file and the field:
//   "device.json: ads.units[2].fill: expected one of always, never, probability, sequence".
Result<DeviceProfile> LoadDeviceProfile(const std::filesystem::path& path);
// `source` names the text in error messages.
Result<DeviceProfile> ParseDeviceProfile(std::string_view json_text, std::string_view source);

}  // namespace engine::sdk
