#pragma once
// The test world of the foundation (its process-wide state put back around every test) with the
// random source seeded for these tests, plus helpers to read what the records reported as user
// properties.
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/analytics/firebase_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/sdk/runtime.h"
#include "tests/support/foundation_state.h"
#include "tests/support/test_world.h"

namespace foundation_test {

class FoundationTest : public testing_support::TestWorld {
protected:
    FoundationTest() { engine::Random::SetGlobalSeed(1234); }

    static std::filesystem::path ContentData() {
        return std::filesystem::path(engine::Application::contentPath()) / "data";
    }

    // Analytics as after a successful start-up check, so user properties go out and are logged.
    void InitialiseAnalytics() {
        engine::GameObject::Create("FirebaseManager")->AddComponent<Base::FirebaseManager>();
        Base::FirebaseManager::AnalyticStatus = Base::FirebaseStatus::Initialized;
    }

    // "name=value" for every user property sent to the analytics service since the given count.
    static std::vector<std::string> UserProperties(size_t since = 0) {
        std::vector<std::string> out;
        const auto records = engine::sdk::Runtime::Get().recorder().Records(engine::sdk::Channel::Analytics, "SetUserProperty");
        for (size_t i = since; i < records.size(); ++i)
            out.push_back(records[i]["name"].get<std::string>() + "=" + records[i]["value"].get<std::string>());
        return out;
    }
    static size_t UserPropertyCount() { return UserProperties().size(); }
};

}  // namespace foundation_test
