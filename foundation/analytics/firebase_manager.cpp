#include "foundation/analytics/firebase_manager.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/sdk/firebase_analytics.h"

namespace Base {

void FirebaseManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
    } else {
        instance = this;
    }
    engine::DontDestroyOnLoad(&gameObject());
}

bool FirebaseManager::CanSend(std::string_view statusSuffix) {
    if (!instance) {
        engine::Log::Warning(std::string(TAG) + "NULL");
        return false;
    }
    if (AnalyticStatus != FirebaseStatus::Initialized) {
        std::string line = std::string(TAG) + "AnalyticStatus: " + EnumName(AnalyticStatus);
        // GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
        if (!statusSuffix.empty()) line += " " + std::string(statusSuffix);
#pragma GCC diagnostic pop
        engine::Log::Warning(line);
        return false;
    }
    return true;
}

void FirebaseManager::LogEvent(std::string_view eventName) { CanSend(eventName); }

void FirebaseManager::SetUser(std::string_view title, std::string_view property) {
    if (!CanSend()) return;
    engine::sdk::firebase::Analytics::SetUserProperty(title, property);
    engine::Log::Info(std::string(TAG) + "SetUser: " + std::string(title) + " property: " + std::string(property));
}

void FirebaseManager::LogEarnVirtualCurrency(int, std::string_view) { CanSend(); }

void FirebaseManager::LogSpendVirtualCurrency(int, std::string_view) { CanSend(); }

void FirebaseManager::LogLevelUp(int, std::string_view, std::string_view, std::string_view) { CanSend(); }

}  // namespace Base
