#include "foundation/core/quav_helper.h"

#include <cmath>

#include "foundation/links/analytics_front_link.h"
#include "platform/core/log.h"
#include "platform/sdk/appsflyer.h"
#include "platform/sdk/firebase_analytics.h"

namespace QuavGame::Ultilities {

void QuavHelper::WriteGameLog(const std::string& text, LOGTYPE type) {
    const std::string line = std::string(kLogPrefix) + text;
    switch (type) {
        case LOGTYPE::Normal: engine::Log::Info(line); break;
        case LOGTYPE::Warning: engine::Log::Warning(line); break;
        case LOGTYPE::Error: engine::Log::Error(line); break;
    }
}

std::vector<engine::GameObject*> QuavHelper::GetAllChilds(engine::GameObject& root) {
    std::vector<engine::GameObject*> list;
    for (engine::Transform* child : root.transform().children()) Searcher(list, child->gameObject());
    return list;
}

void QuavHelper::Searcher(std::vector<engine::GameObject*>& list, engine::GameObject& node) {
    list.push_back(&node);
    for (engine::Transform* child : node.transform().children()) Searcher(list, child->gameObject());
}

engine::Transform& QuavHelper::SearchTranformsByname(std::string_view name,
                                                     const std::vector<engine::GameObject*>& list) {
    for (engine::GameObject* object : list)
        if (object && object->name() == name) return object->transform();
    throw std::invalid_argument("SearchTranformsByname: no object named \"" + std::string(name) + "\"");
}

float QuavHelper::Clamp0360(float angle) {
    float result = angle - 360.0f * std::ceil(angle / 360.0f);
    if (result < 0) result += 360.0f;
    // A tiny negative remainder plus 360 rounds to 360 in float; that angle is 0.
    return result >= 360.0f ? 0.0f : result;
}

bool QuavHelper::AnalyticsReady() {
    const Base::FirebaseStatus status = Base::AnalyticStatus();
    if (status == Base::FirebaseStatus::Initialized) return true;
    engine::Log::Warning("[Firebase] AnalyticStatus: " + Base::EnumName(status));
    return false;
}

namespace {
std::string Pair(std::string_view name, std::string_view value) {
    return std::string(name) + " : " + std::string(value);
}
}  // namespace

void QuavHelper::LogFB(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue) {
    if (!AnalyticsReady()) return;
    namespace firebase = engine::sdk::firebase;
    firebase::Analytics::LogEvent(eventName, firebase::Parameter(std::string(parameterName), std::string(parameterValue)));
    engine::Log::Info(std::string(eventName) + ", " + Pair(parameterName, parameterValue));
    engine::sdk::appsflyer::AppsFlyer::sendEvent(std::string(eventName),
                                                 {{std::string(parameterName), std::string(parameterValue)}});
}

void QuavHelper::LogFB2(std::string_view eventName, std::string_view name1, std::string_view value1,
                        std::string_view name2, std::string_view value2) {
    if (!AnalyticsReady()) return;
    namespace firebase = engine::sdk::firebase;
    firebase::Analytics::LogEvent(eventName, {firebase::Parameter(std::string(name1), std::string(value1)),
                                              firebase::Parameter(std::string(name2), std::string(value2))});
    engine::Log::Info(std::string(eventName) + ", " + Pair(name1, value1) + ", " + Pair(name2, value2));
}

void QuavHelper::LogFB4(std::string_view eventName, std::string_view name1, std::string_view value1,
                        std::string_view name2, int value2, std::string_view name3, std::string_view value3,
                        std::string_view name4, int value4) {
    if (!AnalyticsReady()) return;
    namespace firebase = engine::sdk::firebase;
    firebase::Analytics::LogEvent(eventName, {firebase::Parameter(std::string(name1), std::string(value1)),
                                              firebase::Parameter(std::string(name2), value2),
                                              firebase::Parameter(std::string(name3), std::string(value3)),
                                              firebase::Parameter(std::string(name4), value4)});
    engine::Log::Info(std::string(eventName) + ", " + Pair(name1, value1) + ", " +
                      Pair(name2, engine::text::Int(value2)) + ", " + Pair(name3, value3) + ", " +
                      Pair(name4, engine::text::Int(value4)));
}

void QuavHelper::LogLevelUpFBDefault(int level) {
    if (Base::IFirebaseManager* front = Base::AnalyticsFront()) front->LogLevelUpEvent(level, "", "default", "default");
}

void QuavHelper::LogEarnVitualCurrencyFBDefault(int value, std::string_view name) {
    if (Base::IFirebaseManager* front = Base::AnalyticsFront()) front->LogEarnCurrency(value, name);
}

void QuavHelper::LogSpentVitualCurrencyFBDefault(int value, std::string_view name) {
    if (Base::IFirebaseManager* front = Base::AnalyticsFront()) front->LogSpendCurrency(value, name);
}

void QuavHelper::LogEvent(std::string_view eventName) {
    if (Base::IFirebaseManager* front = Base::AnalyticsFront()) front->LogEventNamed(eventName);
}

}  // namespace QuavGame::Ultilities
