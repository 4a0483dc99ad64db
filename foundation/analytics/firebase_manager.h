#pragma once
// The front of the analytics service, as far as the foundation needs it so far: the registered
// manager, the state of analytics and the guarded entry points of the shortcuts and records. Every
// call checks that a manager exists and that analytics are initialised; otherwise it warns and drops
// the call (there is no queue of early events). User properties go out to the service; the events
// with their name rules, the standard events, the start-up check that initialises analytics and the
// remote configuration arrive with the services layer.
#include <string_view>

#include "foundation/analytics/firebase_status.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Base {

class FirebaseManager : public engine::Behaviour {
public:
    static constexpr std::string_view TAG = "Firebase ";

    inline static engine::Ref<FirebaseManager> instance;
    // State of analytics; every analytics call requires Initialized.
    inline static FirebaseStatus AnalyticStatus = FirebaseStatus::Initialing;

    // One analytics event without parameters.
    static void LogEvent(std::string_view eventName);
    // One user property; the caller passes the title already lower-cased and the value's text form.
    static void SetUser(std::string_view title, std::string_view property);
    static void LogEarnVirtualCurrency(int value, std::string_view name);
    static void LogSpendVirtualCurrency(int value, std::string_view name);
    static void LogLevelUp(int level, std::string_view levelName, std::string_view characterId,
                           std::string_view gameMode);

    // Registers the first manager and keeps it across scene loads; a later one removes itself.
    void Awake() override;

private:
    // True when the call may go out; otherwise the warning is written (with the suffix appended to
    // the status warning, as LogEvent names its event there).
    static bool CanSend(std::string_view statusSuffix = {});
};

}  // namespace Base
