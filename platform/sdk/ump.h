#pragma once
// The consent service: asks whether the player's consent is needed for ads, shows the consent form
// when it is, and says whether ads may be requested. The answer is kept across runs, as on the device.
//
// The device profile sets the region (consent needed in "eea") and the player's answer in the form.
// Every callback arrives on a worker thread, as on the device: it should only set flags and hand its
// work to the main-thread queue.
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/callback.h"
#include "platform/sdk/runtime.h"

namespace engine::sdk::ump {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
std::string_view ConsentStatusName(ConsentStatus status);

enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

// Pretends the device is in a region, for testing consent flows.
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography debug_geography = DebugGeography::Disabled;
    std::vector<std::string> test_device_hashed_ids;
};

struct ConsentRequestParameters {
    bool tag_for_under_age_of_consent = false;
    ConsentDebugSettings debug_settings;
};

namespace FormErrorCode {
inline constexpr int Internal = 1;
inline constexpr int Internet = 2;
inline constexpr int InvalidOperation = 3;
}  // namespace FormErrorCode

struct FormError {
    int error_code = 0;
    std::string message;
};

// Receives no error on success.
using FormCallback = Callback<std::optional<FormError>>;

class ConsentInformation {
public:
    // Asks the service for the consent requirements of this device.
    static void Update(const ConsentRequestParameters& parameters, FormCallback onConsentInfoUpdated);
    static ConsentStatus GetConsentStatus();
    // True when consent was obtained or is not required.
    static bool CanRequestAds();
    static PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus();
    static bool IsConsentFormAvailable();
    // Forgets the stored consent, so the next update asks again.
    static void Reset();
};

class ConsentForm {
public:
    // Shows the consent form when consent is required; the callback follows the player's answer (or
    // comes at once when no form is needed).
    static void LoadAndShowConsentFormIfRequired(FormCallback onFormDismissed);
    static void ShowPrivacyOptionsForm(FormCallback onFormDismissed);
};

// The local backend.
class ConsentService final : public Backend {
public:
    explicit ConsentService(Runtime& runtime);
    static ConsentService& Get() { return Runtime::Get().backend<ConsentService>(); }

    void Update(const ConsentRequestParameters& parameters, FormCallback callback);
    void LoadAndShowConsentFormIfRequired(FormCallback callback);
    void ShowPrivacyOptionsForm(FormCallback callback);
    void Reset();

    ConsentStatus status() const;
    PrivacyOptionsRequirementStatus privacyOptions() const;
    bool formAvailable() const;

private:
    void Answer(double seconds, FormCallback callback, std::function<bool()> settle, std::optional<FormError> error);
    // The player reads a form and answers it (or the form fails, as the profile says).
    void PresentForm(const ConsentProfile& consent, FormCallback callback);
    // Applies the player's answer in a form.
    void ApplyAnswer(ConsentAnswer answer);
    void Store();

    Runtime& runtime_;
    mutable std::mutex mutex_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirementStatus privacy_ = PrivacyOptionsRequirementStatus::Unknown;
};

}  // namespace engine::sdk::ump
