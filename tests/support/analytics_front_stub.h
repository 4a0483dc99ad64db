#pragma once
// Stands in for the services layer's analytics front in the programs that do not link it: it
// links itself when it wakes, reports the status it is given and keeps what it was handed, one
// "call name arguments" line per call, also written to the log.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/links/analytics_front_link.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace testing_support {

class AnalyticsFrontStub : public engine::Behaviour, public Base::IFirebaseManager {
public:
    Base::FirebaseStatus status = Base::FirebaseStatus::Initialized;
    std::vector<std::string> calls;

    static AnalyticsFrontStub* Create(Base::FirebaseStatus status = Base::FirebaseStatus::Initialized) {
        auto* stub = engine::GameObject::Create("FirebaseManager")->AddComponent<AnalyticsFrontStub>();
        stub->status = status;
        return stub;
    }

    void Awake() override { Base::AnalyticsFrontLink::Set(*this); }

    Base::FirebaseStatus analyticStatus() const override { return status; }
    void LogEventNamed(std::string_view eventName) override { Keep("event " + std::string(eventName)); }
    void SetUserProperty(std::string_view title, std::string_view property) override {
        Keep("user " + std::string(title) + "=" + std::string(property));
    }
    void LogEarnCurrency(int value, std::string_view name) override {
        Keep("earn " + std::to_string(value) + " " + std::string(name));
    }
    void LogSpendCurrency(int value, std::string_view name) override {
        Keep("spend " + std::to_string(value) + " " + std::string(name));
    }
    void LogLevelUpEvent(int level, std::string_view levelName, std::string_view characterId,
                         std::string_view gameMode) override {
        Keep("level_up " + std::to_string(level) + " [" + std::string(levelName) + "] " + std::string(characterId) +
             " " + std::string(gameMode));
    }

    // The user properties handed over, as "title=value", from the given call on.
    std::vector<std::string> UserProperties(size_t since = 0) const {
        std::vector<std::string> out;
        for (size_t i = since; i < calls.size(); ++i)
            if (calls[i].starts_with("user ")) out.push_back(calls[i].substr(5));
        return out;
    }

private:
    void Keep(std::string line) {
        engine::Log::Info("analytics front: " + line);
        calls.push_back(std::move(line));
    }
};

}  // namespace testing_support
