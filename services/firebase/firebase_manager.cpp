/*
 * Brings the analytics service up and passes game events on to it. Awake registers the manager,
 * then DoCheckStatus moves the states forward: dependencies first, analytics next, remote defaults
 * last. CanSend opens on the Initialized state set there and guards the logging and user-property
 * calls, so the routine has to get through its analytics step before the first event. Named events
 * also pass through the naming rules, while the standard ones go out as given. The service status
 * belongs to the live manager, whereas the analytic and remote states are static and outlast it.
 */
#include "services/firebase/firebase_manager.h"

#include <exception>
#include <map>
#include <string>

#include "foundation/data/data_manager.h"
#include "foundation/records/record_members.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/sdk/callback.h"
#include "platform/sdk/firebase_analytics.h"
#include "platform/sdk/firebase_app.h"
#include "platform/sdk/web_request.h"
#include "services/debug/debug_mode.h"
#include "services/firebase/event_names.h"

namespace Base {

namespace firebase = engine::sdk::firebase;

namespace {

std::string Tagged(std::string_view text) { return std::string(FirebaseManager::TAG) + std::string(text); }

// One parameter by the service's rules; none for an absent value.
std::optional<firebase::Parameter> ToParameter(const std::string& key, const EventValue& value) {
    // Keys are lower-cased and nothing more: unlike an event name, a key is not cut and keeps its
    // dots, so "Level.Id" becomes "level.id".
    std::string name = engine::text::ToLowerInvariant(key);
    return std::visit(
        [&](const auto& v) -> std::optional<firebase::Parameter> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) return std::nullopt;
            else if constexpr (std::is_same_v<V, std::string>) return firebase::Parameter(name, NormaliseTextValue(v));
            else if constexpr (std::is_same_v<V, bool>) return firebase::Parameter(name, engine::text::Bool(v));
            else if constexpr (std::is_same_v<V, ValueText>) return firebase::Parameter(name, v.text);
            else return firebase::Parameter(name, v);
        },
        value);
}

}  // namespace

void FirebaseManager::Awake() {
    try {
        if (instance && instance.get() != this) {
            engine::Destroy(&gameObject());
        } else {
            instance = this;
            // Foundation code reaches the manager through this link and the IFirebaseManager
            // interface, so it has to be set together with instance.
            AnalyticsFrontLink::Set(*this);
        }
        engine::DontDestroyOnLoad(&gameObject());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Exception: ") + e.what());
    }
}

FirebaseStatus FirebaseManager::Status() {
    FirebaseManager* live = instance.get();
    return live ? live->status : FirebaseStatus::Faulted;
}

void FirebaseManager::SetStatus(FirebaseStatus value) {
    if (FirebaseManager* live = instance.get()) live->status = value;
}

// The defaults are taken by value because the routine is suspended between frames; a reference
// could outlive the caller's object.
engine::Routine FirebaseManager::DoCheckStatus(RemoteDefaults remoteDefaultConfig, float timeOut) {
    FirebaseManager* live = instance.get();
    if (!live) {
        engine::Log::Error(Tagged("NULL"));
        co_return;
    }
    float elapsed = 0;
    // Has to come before the wait below, which leaves at once on any status other than Checking.
    SetStatus(FirebaseStatus::Checking);
    engine::Log::Info(Tagged("CheckDependencies: Checking"));
    // The answer arrives on a worker thread; it only hands the status to the main thread.
    firebase::App::CheckAndFixDependenciesAsync().ContinueWith(
        engine::sdk::Owned(*live, [](firebase::Task<firebase::DependencyStatus> task) {
            const firebase::DependencyStatus result = task.GetResult();
            // The result is captured by value, since the task is a parameter of the callback and
            // is gone by the time the queue runs this.
            engine::MainThreadQueue::Post([result] {
                const std::string line = Tagged("CheckDependencies: ") + std::string(firebase::DependencyStatusName(result));
                if (result == firebase::DependencyStatus::Available) {
                    SetStatus(FirebaseStatus::Available);
                    engine::Log::Info(line);
                } else {
                    engine::Log::Error(line);
                }
            });
        }));
    // Polls once per frame, adding up frame times: with a timeOut of 5 and frames of 0.02 s it
    // gives up after about 250 frames. A timeOut of 0 does not wait at all.
    while (Status() == FirebaseStatus::Checking && elapsed < timeOut) {
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // A timeout ends here as well. AnalyticStatus is then left as it was, and the remote defaults
    // are not handed over.
    if (Status() != FirebaseStatus::Available) co_return;

    AnalyticStatus = FirebaseStatus::Initialing;
    engine::Log::Info(Tagged("Analytics Initialing"));
    try {
        firebase::Analytics::SetAnalyticsCollectionEnabled(true);
        AnalyticStatus = FirebaseStatus::Initialized;
        engine::Log::Info(Tagged("Analytics Initialized"));
    } catch (const std::exception& e) {
        engine::Log::Error(Tagged("Analytics Initialized ") + e.what() + "\n");
        // Any state but Initialized keeps CanSend closed. The routine still goes on to the remote
        // defaults, which do not depend on analytics having started.
        AnalyticStatus = FirebaseStatus::UnkownError;
    }
    // With no defaults to hand over, RemoteStatus keeps its earlier value.
    if (remoteDefaultConfig.empty()) co_return;

    // The parameter is empty after this move, so the code below reads the static copy.
    DefaultRemoteConfig = std::move(remoteDefaultConfig);
    RemoteStatus = FirebaseStatus::Initialing;
    engine::Log::Info(Tagged("RemoteConfig Initialing"));
    try {
        // The list keeps the order it was given in; the map sorts by key and holds a single entry
        // for a repeated key.
        std::map<std::string, firebase::DefaultValue> defaults(DefaultRemoteConfig.begin(), DefaultRemoteConfig.end());
        // The pointer taken at the top dates from before the frames spent waiting, so the manager
        // is looked up afresh.
        if (FirebaseManager* owner = instance.get())
            firebase::RemoteConfig::SetDefaultsAsync(defaults).ContinueWithOnMainThread(
                engine::sdk::Owned(*owner, [](firebase::Task<> task) {
                    RemoteStatus = LogTaskCompletion(task, Tagged("RemoteConfig SetDefaultsAsync"));
                }));
    } catch (const std::exception& e) {
        // Leaving Initialing also ends the wait below without spending a frame on it.
        RemoteStatus = FirebaseStatus::Faulted;
        engine::Log::Error(Tagged("RemoteConfig Initialized ") + e.what() + "\n");
    }
    // The second wait gets a full timeOut of its own, so the whole routine may take about twice
    // that.
    elapsed = 0;
    while (RemoteStatus == FirebaseStatus::Initialing && elapsed < timeOut) {
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

// Maps a finished task to one state and logs the outcome. Cancellation and errors are tested
// first, so Completed means that neither was reported.
FirebaseStatus FirebaseManager::LogTaskCompletion(const firebase::Task<>& task, std::string_view operation) {
    const std::string op(operation);
    if (task.IsCanceled()) {
        engine::Log::Info(op + " Canceled");
        return FirebaseStatus::Canceled;
    }
    if (task.IsFaulted()) {
        engine::Log::Info(op + " Encounted an error");
        for (const firebase::FirebaseException& e : task.Exceptions())
            engine::Log::Error("Error." + std::to_string(e.error_code) + ": " + e.message);
        return FirebaseStatus::Faulted;
    }
    // A task still running yields Initialing, the same value on which DoCheckStatus keeps waiting.
    if (!task.IsCompleted()) return FirebaseStatus::Initialing;
    engine::Log::Info(op + " Completed");
    return FirebaseStatus::Completed;
}

// Tests the manager first and the analytics state second, because the static state can still read
// Initialized when no manager is left. Callers without an event name leave it empty, and the
// warning then shows the state alone.
bool FirebaseManager::CanSend(std::string_view eventName) {
    if (!instance) {
        engine::Log::Warning(Tagged("NULL"));
        return false;
    }
    if (AnalyticStatus != FirebaseStatus::Initialized) {
        std::string line = Tagged("AnalyticStatus: ") + EnumName(AnalyticStatus);
        if (!eventName.empty()) line.append(" ").append(eventName);
        engine::Log::Warning(line);
        return false;
    }
    return true;
}

void FirebaseManager::LogEvent(std::string_view eventName) { SendEvent(eventName, nullptr); }

void FirebaseManager::LogEvent(std::string_view eventName, const EventParameters& dictionary) {
    SendEvent(eventName, &dictionary);
}

// A null dictionary selects the service call without parameters. An empty one, or one holding
// nothing but absent values, goes out with an empty parameter list.
void FirebaseManager::SendEvent(std::string_view eventName, const EventParameters* dictionary) {
    if (!CanSend(eventName)) return;
    if (eventName.empty()) {
        engine::Log::Warning(Tagged("eventName IsNullOrEmpty"));
        return;
    }
    // Comes after the checks above, so a missing manager, a closed state or an empty name is still
    // warned about in debug mode; the drop itself writes no line.
    if (DebugMode::IsOn()) return;
    // Errors thrown while building or sending the event end in the log, so a failed event does not
    // interrupt the game code that reported it.
    try {
        const std::string name = NormaliseEventName(eventName);
        if (dictionary) {
            std::vector<firebase::Parameter> parameters;
            for (const auto& [key, value] : *dictionary)
                if (auto parameter = ToParameter(key, value)) parameters.push_back(std::move(*parameter));
            firebase::Analytics::LogEvent(name, parameters);
        } else {
            firebase::Analytics::LogEvent(name);
        }
        engine::Log::Info(Tagged("LogEvent: ") + name);
    } catch (const std::exception& e) {
        engine::Log::Exception(e.what());
    }
}

// Title and property are passed on exactly as given; the naming rules for events are not applied.
void FirebaseManager::SetUser(std::string_view title, std::string_view property) {
    if (!CanSend()) return;
    try {
        firebase::Analytics::SetUserProperty(title, property);
        engine::Log::Info(Tagged("SetUser: ") + std::string(title) + " property: " + std::string(property));
    } catch (const std::exception& e) {
        engine::Log::Error(Tagged("SetUser: ") + e.what());
    }
}

void FirebaseManager::LogEarnVirtualCurrency(int value, std::string_view name) {
    SendCurrencyEvent(firebase::Analytics::EventEarnVirtualCurrency, value, name);
}

void FirebaseManager::LogSpendVirtualCurrency(int value, std::string_view name) {
    SendCurrencyEvent(firebase::Analytics::EventSpendVirtualCurrency, value, name);
}

// Shared by earning and spending, which differ in the event constant alone. The currency name
// skips NormaliseTextValue, so its capitals are kept.
void FirebaseManager::SendCurrencyEvent(std::string_view event, int value, std::string_view name) {
    if (!CanSend()) return;
    firebase::Analytics::LogEvent(event, {firebase::Parameter(firebase::Analytics::ParameterValue, value),
                                          firebase::Parameter(firebase::Analytics::ParameterVirtualCurrencyName,
                                                              std::string(name))});
}

// The game mode travels under the service's content parameter and the character id under its
// character parameter; swapping the two arguments would compile without complaint, as both are
// text.
void FirebaseManager::LogLevelUp(int level, std::string_view levelName, std::string_view characterId,
                                 std::string_view gameMode) {
    if (!CanSend()) return;
    firebase::Analytics::LogEvent(firebase::Analytics::EventLevelUp,
                                  {firebase::Parameter(firebase::Analytics::ParameterLevel, level),
                                   firebase::Parameter(firebase::Analytics::ParameterLevelName, std::string(levelName)),
                                   firebase::Parameter(firebase::Analytics::ParameterContent, std::string(gameMode)),
                                   firebase::Parameter(firebase::Analytics::ParameterCharacter, std::string(characterId))});
}

// Judged by the platform's reachability state alone; no request is sent to the service.
bool FirebaseManager::IsConnected() {
    return engine::sdk::web::InternetReachability() != engine::sdk::NetworkReachability::NotReachable;
}

void FirebaseManager::LogStatus() {
    // The ordered JSON type keeps the fields in the order OfGameConfig visits them. Without a
    // loaded config the line ends in "{}".
    nlohmann::ordered_json config = nlohmann::ordered_json::object();
    if (::DataManager::GameConfig)
        RecordMembers::OfGameConfig(*::DataManager::GameConfig,
                                    [&config](const char* name, const auto& field) { config[name] = field; });
    engine::Log::Info("------------------\nFirebase Status: " + EnumName(Status()) +
                      "\nAnalytic Status: " + EnumName(AnalyticStatus) + "\nRemote Status: " + EnumName(RemoteStatus) +
                      "\nMessage Status: " + EnumName(MessageStatus) + "\n" + config.dump());
}

}  // namespace Base
