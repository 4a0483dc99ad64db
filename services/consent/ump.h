#pragma once
// Privacy consent before any ad request: asks the consent service whether consent is needed, shows
// its form when it is, and runs the work handed over (the AdMob start-up) once ads may be requested.
// One gathering at a time: while one waits for the service's answer, further calls are dropped.
//
// The service answers on a worker thread; its callbacks only hand their work to the main-thread
// queue, where the flags are set and the events sent, so the gathering sequence, which reads the
// flags once per frame, sees them in the order the events went out. The work is a start-once task:
// when the update succeeds with ads allowed it is both queued and awaited by the gathering
// sequence, and runs once.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/sdk/ump.h"

namespace engine {
class Button;
}

namespace Base {

class UMP : public engine::Behaviour {
public:
    static constexpr std::string_view TAG = "UMP ";

    // The last one created.
    inline static engine::Ref<UMP> instance;
    // A gathering is running and has not got its answer yet.
    inline static std::atomic<bool> isChecking{false};
    // The last consent update or form ended with an error; never cleared.
    inline static std::atomic<bool> HasError{false};
    // The work of the last accepted gathering, run once ads may be requested. Main thread only.
    inline static std::shared_ptr<engine::OnceTask> OnCanRequestAd;

    engine::sdk::ump::DebugGeography debugGeography = engine::sdk::ump::DebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
    // Optional: its click resets the consent information.
    engine::Ref<engine::Button> buttonReset;

    // Throws std::logic_error when there is no UMP component (a set-up error). `onCanRequestAd`
    // may be null.
    static engine::Routine DOGatherConsent(std::shared_ptr<engine::OnceTask> onCanRequestAd, bool reset);
    // The service's answer whether ads may be requested now.
    static bool CanRequestAds();
    // A notice to the player, then the service forgets the consent so the next update asks again.
    static void ResetConsentInformation();
    // onComplete gets the error message, or the empty text on success.
    static void ShowPrivacyOptionsForm(engine::Ref<engine::Button> privacyButton,
                                       std::function<void(const std::string&)> onComplete);
    static bool ErrorAndStatusIsOk();

    void Awake() override;

private:
    // The consent status in capitals, as the log lines write it.
    static engine::Routine Gather(std::shared_ptr<engine::OnceTask> onCanRequestAd, bool reset);
    static std::string STATUS();
    static void OnConsentInfoUpdated(const std::optional<engine::sdk::ump::FormError>& error);
    static void OnConsentFormDismissed(const std::optional<engine::sdk::ump::FormError>& error);
};

}  // namespace Base
