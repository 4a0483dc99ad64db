#pragma once
// The single front through which the game talks to the analytics, remote-configuration and
// crash-report service. It keeps the service's state, runs the start-up check (dependencies,
// analytics on, remote defaults handed over) and offers the logging entries: events under the
// service's name and parameter rules, user properties and the standard currency and level-up
// events. Every sending call needs a manager and initialised analytics; otherwise it is dropped
// with a warning (there is no queue of early events). While debug mode is on LogEvent sends
// nothing; user properties and the standard events still go out.
//
// The remote fetch and the typed remote reads live in firebase_manager_remote.cpp.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/links/analytics_front_link.h"
#include "foundation/links/firebase_status.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/sdk/firebase_remote_config.h"
#include "platform/sdk/firebase_task.h"
#include "services/firebase/event_parameters.h"

namespace Base {

// The defaults handed to the remote configuration, in the order of the key table.
using RemoteDefaults = std::vector<std::pair<std::string, engine::sdk::firebase::DefaultValue>>;

class FirebaseManager : public engine::Behaviour, public IFirebaseManager {
public:
    static constexpr std::string_view TAG = "Firebase ";

    inline static engine::Ref<FirebaseManager> instance;
    FirebaseStatus status = FirebaseStatus::UnAvailable;
    inline static FirebaseStatus AnalyticStatus = FirebaseStatus::Initialing;
    inline static FirebaseStatus RemoteStatus = FirebaseStatus::Initialing;
    inline static FirebaseStatus MessageStatus = FirebaseStatus::Initialing;
    inline static RemoteDefaults DefaultRemoteConfig;

    // The instance's status; Faulted without an instance. Setting it without one does nothing.
    static FirebaseStatus Status();
    static void SetStatus(FirebaseStatus value);

    // Checks the service, switches analytics on and hands the defaults over, each step waiting at
    // most timeOut seconds of game time.
    static engine::Routine DoCheckStatus(RemoteDefaults remoteDefaultConfig, float timeOut);
    static FirebaseStatus LogTaskCompletion(const engine::sdk::firebase::Task<>& task, std::string_view operation);

    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, const EventParameters& dictionary);
    // The title already lower-cased by the caller; the property's text form.
    static void SetUser(std::string_view title, std::string_view property);
    static void LogEarnVirtualCurrency(int value, std::string_view name);
    static void LogSpendVirtualCurrency(int value, std::string_view name);
    static void LogLevelUp(int level, std::string_view levelName, std::string_view characterId,
                           std::string_view gameMode);

    // Reachable through a carrier data network or a local area network.
    static bool IsConnected();
    // The states of the service and the tuning record as JSON, in one log line.
    static void LogStatus();

    // Fetches and activates the remote values; reports one status through `status`.
    static engine::Routine DoFetchRemoteData(std::function<void(FirebaseStatus)> status, int cacheExpirationHours,
                                             float timeOut);
    static void FetchAsync(std::function<void(FirebaseStatus)> status, int cacheExpirationHours);
    static std::string RemoteGetValueString(std::string_view title, std::string_view defaultValue);
    static int RemoteGetValueInt(std::string_view title, int defaultValue);
    static bool RemoteGetValueBoolean(std::string_view title, bool defaultValue);
    static float RemoteGetValueFloat(std::string_view title, float defaultValue);

    // The foundation's view of the front.
    FirebaseStatus analyticStatus() const override { return AnalyticStatus; }
    void LogEventNamed(std::string_view eventName) override { LogEvent(eventName); }
    void SetUserProperty(std::string_view title, std::string_view property) override { SetUser(title, property); }
    void LogEarnCurrency(int value, std::string_view name) override { LogEarnVirtualCurrency(value, name); }
    void LogSpendCurrency(int value, std::string_view name) override { LogSpendVirtualCurrency(value, name); }
    void LogLevelUpEvent(int level, std::string_view levelName, std::string_view characterId,
                         std::string_view gameMode) override {
        LogLevelUp(level, levelName, characterId, gameMode);
    }

    // Registers the first manager and keeps it across scene loads; a later one removes itself.
    void Awake() override;

private:
    // True when a call may go out; otherwise writes the warning (naming the event when given).
    static bool CanSend(std::string_view eventName = {});
    // An event under the name rules, with the parameters when given.
    static void SendEvent(std::string_view eventName, const EventParameters* dictionary);
    static void SendCurrencyEvent(std::string_view event, int value, std::string_view name);
};

}  // namespace Base
