#pragma once
// The test world of the services: the simulated services scripted by device profiles written as
// JSON, the analytics front on its scene object, a runner for the services' sequences, and what
// reached analytics.jsonl.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/sdk/device_profile.h"
#include "platform/sdk/runtime.h"
#include "services/firebase/firebase_manager.h"
#include "tests/support/services_state.h"
#include "tests/support/test_world.h"

namespace services_test {

using Json = engine::sdk::Recorder::Json;

// Carries the sequences a test starts.
class Runner : public engine::Behaviour {};

class ServicesWorld : public testing_support::TestWorld {
protected:
    static engine::sdk::Runtime& runtime() { return engine::sdk::Runtime::Get(); }

    // The default profile changed by the given JSON; a profile that does not parse fails the test.
    static void UseProfile(std::string_view json) {
        auto profile = engine::sdk::ParseDeviceProfile(json, "test.json");
        if (!profile) {
            ADD_FAILURE() << profile.error();
            return;
        }
        runtime().UseProfile(*profile);
    }

    static std::vector<Json> Records(engine::sdk::Channel channel, std::string_view call) {
        return runtime().recorder().Records(channel, call);
    }
    // The events that reached the analytics service, in order.
    static std::vector<Json> Events() { return Records(engine::sdk::Channel::Analytics, "LogEvent"); }
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const Json& event : Events()) names.push_back(event["name"].get<std::string>());
        return names;
    }

    static Base::FirebaseManager* MakeFrontObject() {
        return engine::GameObject::Create("FirebaseManager")->AddComponent<Base::FirebaseManager>();
    }
    // The front as after a successful start-up check.
    static Base::FirebaseManager* InitialisedFront() {
        Base::FirebaseManager* front = MakeFrontObject();
        Base::FirebaseManager::AnalyticStatus = Base::FirebaseStatus::Initialized;
        return front;
    }

    Runner& runner() {
        if (!runner_) runner_ = engine::GameObject::Create("Runner")->AddComponent<Runner>();
        return *runner_;
    }
    engine::RoutineHandle Start(engine::Routine routine) { return runner().StartCoroutine(std::move(routine)); }

private:
    engine::Ref<Runner> runner_;
};

}  // namespace services_test
