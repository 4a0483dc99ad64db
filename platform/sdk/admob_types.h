#pragma once
// The plain values the ad network hands over and takes: requests, errors, paid values, rewards,
// banner sizes and positions, and the start-up status of its mediation adapters.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine::sdk::admob {

// Targeting and extras sent with a load. The game adds "collapsible" = "bottom" for collapsible banners.
struct AdRequest {
    std::map<std::string, std::string> extras;
};

// What answered a load: which adapter served it and the response id.
struct ResponseInfo {
    std::string response_id;
    std::string adapter_class_name;
    std::string ToString() const;
};

class AdError {
public:
    AdError() = default;
    AdError(int code, std::string message, std::string domain = "com.google.android.gms.ads")
        : code_(code), message_(std::move(message)), domain_(std::move(domain)) {}
    int GetCode() const { return code_; }
    const std::string& GetMessage() const { return message_; }
    const std::string& GetDomain() const { return domain_; }
    std::string ToString() const;

private:
    int code_ = 0;
    std::string message_;
    std::string domain_;
};

class LoadAdError : public AdError {
public:
    using AdError::AdError;
    const ResponseInfo& GetResponseInfo() const { return response_; }

private:
    ResponseInfo response_;
};

// The network's error codes for loads.
namespace ErrorCode {
inline constexpr int InternalError = 0;
inline constexpr int InvalidRequest = 1;
inline constexpr int NetworkError = 2;
inline constexpr int NoFill = 3;
}  // namespace ErrorCode

enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
std::string_view PrecisionTypeName(PrecisionType precision);

// Revenue of one paid impression: the amount in micro-units of the currency.
struct AdValue {
    PrecisionType precision = PrecisionType::Unknown;
    int64_t value = 0;
    std::string currency_code;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// Banner sizes in density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;
    bool adaptive = false;

    // Width value that asks for the full safe width of the screen.
    static constexpr int FullWidth = -1;
    static AdSize Banner() { return {320, 50, false}; }
    static AdSize MediumRectangle() { return {300, 250, false}; }
    // The anchored adaptive banner for the current orientation at the given width (or FullWidth);
    // its height is fixed by the network when the banner view is made.
    static AdSize AnchoredAdaptive(int width) { return {width, 0, true}; }
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, Custom };
std::string_view AdPositionName(AdPosition position);

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
    int latency = 0;  // milliseconds
};

// What MobileAds::Initialize reports: one status per mediation adapter, by adapter class name.
class InitializationStatus {
public:
    explicit InitializationStatus(std::map<std::string, AdapterStatus> adapters) : adapters_(std::move(adapters)) {}
    const std::map<std::string, AdapterStatus>& getAdapterStatusMap() const { return adapters_; }
    std::string ToString() const;

private:
    std::map<std::string, AdapterStatus> adapters_;
};

}  // namespace engine::sdk::admob
