#include "platform/sdk/ump.h"

#include "platform/core/log.h"
#include "platform/sdk/state_file.h"

namespace engine::sdk::ump {

namespace {

constexpr std::string_view kStateFile = "consent.json";

std::string_view PrivacyName(PrivacyOptionsRequirementStatus status) {
    switch (status) {
        case PrivacyOptionsRequirementStatus::Unknown: return "Unknown";
        case PrivacyOptionsRequirementStatus::NotRequired: return "NotRequired";
        case PrivacyOptionsRequirementStatus::Required: return "Required";
    }
    return "Unknown";
}

std::string_view GeographyName(DebugGeography geography) {
    switch (geography) {
        case DebugGeography::Disabled: return "Disabled";
        case DebugGeography::EEA: return "EEA";
        case DebugGeography::NotEEA: return "NotEEA";
    }
    return "Disabled";
}

}  // namespace

std::string_view ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

ConsentService::ConsentService(Runtime& runtime) : runtime_(runtime) {
    const auto state = ReadStateFile(kStateFile);
    if (!state) return;
    const std::string status = state->value("status", "");
    const std::string privacy = state->value("privacy_options", "");
    for (auto s : {ConsentStatus::NotRequired, ConsentStatus::Required, ConsentStatus::Obtained})
        if (status == ConsentStatusName(s)) status_ = s;
    for (auto p : {PrivacyOptionsRequirementStatus::NotRequired, PrivacyOptionsRequirementStatus::Required})
        if (privacy == PrivacyName(p)) privacy_ = p;
}

ConsentStatus ConsentService::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

PrivacyOptionsRequirementStatus ConsentService::privacyOptions() const {
    std::lock_guard lock(mutex_);
    return privacy_;
}

bool ConsentService::formAvailable() const { return status() == ConsentStatus::Required; }

void ConsentService::Store() {
    nlohmann::json state;
    {
        std::lock_guard lock(mutex_);
        state = {{"status", ConsentStatusName(status_)}, {"privacy_options", PrivacyName(privacy_)}};
    }
    WriteStateFile(kStateFile, state);
}

void ConsentService::Answer(double seconds, FormCallback callback, std::function<bool()> settle,
                            std::optional<FormError> error) {
    runtime_.dispatcher().Answer(seconds, Delivery::WorkerThread, std::move(callback), std::move(settle),
                                 std::move(error));
}

void ConsentService::Update(const ConsentRequestParameters& parameters, FormCallback callback) {
    runtime_.Record(Channel::Ads, "ConsentInformation.Update",
                    {{"tag_for_under_age_of_consent", parameters.tag_for_under_age_of_consent},
                     {"debug_geography", GeographyName(parameters.debug_settings.debug_geography)},
                     {"test_device_ids", parameters.debug_settings.test_device_hashed_ids}});
    const auto profile = runtime_.profile();
    const ConsentProfile& consent = profile->consent;
    if (!profile->online()) {
        Answer(consent.update_latency, std::move(callback), {},
               FormError{FormErrorCode::Internet, "No internet connection."});
        return;
    }
    if (consent.update_error) {
        Answer(consent.update_latency, std::move(callback), {},
               FormError{FormErrorCode::Internal, *consent.update_error});
        return;
    }
    bool in_eea = consent.region == ConsentRegion::EEA;
    if (parameters.debug_settings.debug_geography != DebugGeography::Disabled)
        in_eea = parameters.debug_settings.debug_geography == DebugGeography::EEA;
    const bool needed = in_eea && !parameters.tag_for_under_age_of_consent;
    auto settle = [this, needed] {
        {
            std::lock_guard lock(mutex_);
            if (!needed) {
                status_ = ConsentStatus::NotRequired;
                privacy_ = PrivacyOptionsRequirementStatus::NotRequired;
            } else {
                if (status_ != ConsentStatus::Obtained) status_ = ConsentStatus::Required;
                privacy_ = PrivacyOptionsRequirementStatus::Required;
            }
        }
        Store();
        return true;
    };
    Answer(consent.update_latency, std::move(callback), std::move(settle), std::nullopt);
}

void ConsentService::ApplyAnswer(ConsentAnswer answer) {
    {
        std::lock_guard lock(mutex_);
        // A refusal of personalised ads is an answer too: consent is obtained, limited ads may run.
        if (answer != ConsentAnswer::Dismiss) status_ = ConsentStatus::Obtained;
    }
    Store();
}

void ConsentService::PresentForm(const ConsentProfile& consent, FormCallback callback) {
    if (consent.form_error) {
        Answer(consent.form_latency, std::move(callback), {}, FormError{FormErrorCode::Internal, *consent.form_error});
        return;
    }
    const ConsentAnswer answer = consent.answer;
    auto answered = [this, answer] {
        ApplyAnswer(answer);
        return true;
    };
    Answer(consent.form_latency, std::move(callback), std::move(answered), std::nullopt);
}

void ConsentService::LoadAndShowConsentFormIfRequired(FormCallback callback) {
    runtime_.Record(Channel::Ads, "ConsentForm.LoadAndShowConsentFormIfRequired");
    if (status() != ConsentStatus::Required) {
        Answer(0, std::move(callback), {}, std::nullopt);
        return;
    }
    const auto profile = runtime_.profile();
    const ConsentProfile& consent = profile->consent;
    if (!profile->online()) {
        Answer(consent.update_latency, std::move(callback), {},
               FormError{FormErrorCode::Internet, "No internet connection."});
        return;
    }
    PresentForm(consent, std::move(callback));
}

void ConsentService::ShowPrivacyOptionsForm(FormCallback callback) {
    runtime_.Record(Channel::Ads, "ConsentForm.ShowPrivacyOptionsForm");
    if (privacyOptions() != PrivacyOptionsRequirementStatus::Required) {
        Answer(0, std::move(callback), {},
               FormError{FormErrorCode::InvalidOperation, "Privacy options form is not required."});
        return;
    }
    const auto profile = runtime_.profile();
    const ConsentProfile& consent = profile->consent;
    PresentForm(consent, std::move(callback));
}

void ConsentService::Reset() {
    runtime_.Record(Channel::Ads, "ConsentInformation.Reset");
    {
        std::lock_guard lock(mutex_);
        status_ = ConsentStatus::Unknown;
        privacy_ = PrivacyOptionsRequirementStatus::Unknown;
    }
    DeleteStateFile(kStateFile);
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters, FormCallback onConsentInfoUpdated) {
    ConsentService::Get().Update(parameters, std::move(onConsentInfoUpdated));
}

ConsentStatus ConsentInformation::GetConsentStatus() { return ConsentService::Get().status(); }

bool ConsentInformation::CanRequestAds() {
    const ConsentStatus status = GetConsentStatus();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

PrivacyOptionsRequirementStatus ConsentInformation::GetPrivacyOptionsRequirementStatus() {
    return ConsentService::Get().privacyOptions();
}

bool ConsentInformation::IsConsentFormAvailable() { return ConsentService::Get().formAvailable(); }

void ConsentInformation::Reset() { ConsentService::Get().Reset(); }

void ConsentForm::LoadAndShowConsentFormIfRequired(FormCallback onFormDismissed) {
    ConsentService::Get().LoadAndShowConsentFormIfRequired(std::move(onFormDismissed));
}

void ConsentForm::ShowPrivacyOptionsForm(FormCallback onFormDismissed) {
    ConsentService::Get().ShowPrivacyOptionsForm(std::move(onFormDismissed));
}

}  // namespace engine::sdk::ump
