#include "services/consent/ump.h"

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "services/firebase/firebase_manager.h"
#include "services/links/ads_links.h"

namespace Base {

namespace ump = engine::sdk::ump;

namespace {

std::string Tagged(std::string_view text) { return std::string(UMP::TAG) + std::string(text); }

std::string StatusName() { return std::string(ump::ConsentStatusName(ump::ConsentInformation::GetConsentStatus())); }

// The parameters every consent report carries, after its own.
EventParameters ReportParameters(EventParameters first = {}) {
    first.emplace_back("internet", AdsInternetStatus());
    first.emplace_back("status", StatusName());
    return first;
}

// Binds a service callback to the consent component and hands its answer to the main thread.
ump::FormCallback OnMainThread(void (*handle)(const std::optional<ump::FormError>&)) {
    auto post = [handle](std::optional<ump::FormError> error) {
        engine::MainThreadQueue::Post([handle, error] { handle(error); });
    };
    if (UMP* live = UMP::instance.get()) return engine::sdk::Owned(*live, post);
    return post;
}

}  // namespace

std::string UMP::STATUS() { return engine::text::ToUpperInvariant(StatusName()); }

void UMP::Awake() {
    instance = this;
    if (engine::Button* button = buttonReset.get()) button->onClick.Subscribe(*this, [] { ResetConsentInformation(); });
}

engine::Routine UMP::DOGatherConsent(std::shared_ptr<engine::OnceTask> onCanRequestAd, bool reset) {
    if (!instance) throw std::logic_error(Tagged("AdmobConsentController NULL"));
    return Gather(std::move(onCanRequestAd), reset);
}

engine::Routine UMP::Gather(std::shared_ptr<engine::OnceTask> onCanRequestAd, bool reset) {
    if (isChecking) {
        engine::Log::Error(Tagged(STATUS() + " CHECKING"));
        co_return;
    }
    OnCanRequestAd = std::move(onCanRequestAd);
    isChecking = true;
    if (reset) {
        ResetConsentInformation();
        FirebaseManager::LogEvent("ump_check_again");
    } else {
        FirebaseManager::LogEvent("ump_check");
    }

    ump::ConsentRequestParameters request;
    request.tag_for_under_age_of_consent = false;
    if (UMP* live = instance.get()) {
        request.debug_settings.debug_geography = live->debugGeography;
        request.debug_settings.test_device_hashed_ids = live->testDeviceIds;
    }
    engine::Log::Info(Tagged(STATUS() + " --> UPDATE"));
    ump::ConsentInformation::Update(request, OnMainThread(&UMP::OnConsentInfoUpdated));
    engine::Log::Info(Tagged(STATUS() + " --> WAIT!"));

    // The service settles its status before its answer reaches the main thread, so the sequence
    // waits for the answer itself: the events then go out in the order the flow took.
    while (isChecking) co_await engine::NextFrame{};

    const bool canRequest = CanRequestAds();
    FirebaseManager::LogEvent("ump_status_" + StatusName());
    FirebaseManager::LogEvent(std::string("ump_can_request_") + (canRequest ? "True" : "False"), ReportParameters());
    engine::Log::Info(Tagged(STATUS()));
    if (canRequest && OnCanRequestAd) co_await OnCanRequestAd->Run();
}

void UMP::OnConsentInfoUpdated(const std::optional<ump::FormError>& error) {
    if (error) {
        engine::Log::Error(Tagged(STATUS() + " --> " + error->message));
        FirebaseManager::LogEvent("ump_update_error_" + StatusName(),
                                  ReportParameters({{"errordescription", error->message}}));
        isChecking = false;
        HasError = true;
        return;
    }
    if (CanRequestAds()) {
        engine::Log::Info(Tagged("Update " + STATUS() + " -- Consent has already been gathered or not required"));
        FirebaseManager::LogEvent("ump_update_success_" + StatusName());
        isChecking = false;
        if (std::shared_ptr<engine::OnceTask> work = OnCanRequestAd)
            engine::MainThreadQueue::Post([work] { work->Run(); });
        return;
    }
    engine::Log::Info(Tagged(STATUS() + " --> LOAD AND SHOW ConsentForm If Required"));
    FirebaseManager::LogEvent("ump_loadshow");
    ump::ConsentForm::LoadAndShowConsentFormIfRequired(OnMainThread(&UMP::OnConsentFormDismissed));
}

void UMP::OnConsentFormDismissed(const std::optional<ump::FormError>& error) {
    if (error) {
        engine::Log::Error(Tagged(STATUS() + " --> " + error->message));
        FirebaseManager::LogEvent("ump_loadshow_error", ReportParameters({{"errordescription", error->message}}));
        HasError = true;
    } else {
        engine::Log::Info(Tagged(STATUS() + " --> LOAD AND SHOW SUCCESS"));
        FirebaseManager::LogEvent("ump_loadshow_success");
    }
    isChecking = false;
}

bool UMP::CanRequestAds() { return ump::ConsentInformation::CanRequestAds(); }

void UMP::ResetConsentInformation() {
    AdsShowNotice("Ooop...! \"We\" want asks for your consent to improve the best experience!", 3);
    FirebaseManager::LogEvent("ump_reset");
    ump::ConsentInformation::Reset();
}

void UMP::ShowPrivacyOptionsForm(engine::Ref<engine::Button> privacyButton,
                                 std::function<void(const std::string&)> onComplete) {
    engine::Log::Info(Tagged("Showing privacy options form..."));
    FirebaseManager::LogEvent("ump_option_show");
    auto dismissed = [privacyButton, onComplete](std::optional<ump::FormError> error) {
        engine::MainThreadQueue::Post([privacyButton, onComplete, error] {
            if (error) {
                engine::Log::Error(Tagged("Showing privacy options form - ERROR " + error->message));
                if (onComplete) onComplete(error->message);
                FirebaseManager::LogEvent("ump_option_show_error", {{"error", error->message}});
                return;
            }
            if (engine::Button* button = privacyButton.get())
                button->SetInteractable(ump::ConsentInformation::GetPrivacyOptionsRequirementStatus() ==
                                        ump::PrivacyOptionsRequirementStatus::Required);
            engine::Log::Info(Tagged("Showing privacy options form - SUCCESS"));
            if (onComplete) onComplete("");
            FirebaseManager::LogEvent("ump_option_show_success");
        });
    };
    ump::ConsentForm::ShowPrivacyOptionsForm(dismissed);
}

bool UMP::ErrorAndStatusIsOk() {
    const ump::ConsentStatus status = ump::ConsentInformation::GetConsentStatus();
    return HasError && (status == ump::ConsentStatus::NotRequired || status == ump::ConsentStatus::Obtained);
}

}  // namespace Base
