#pragma once
// A test world with the simulated services: profiles written as JSON, the records of a channel, and
// the id of the main thread to check where callbacks run.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdk/device_profile.h"
#include "platform/sdk/runtime.h"
#include "tests/support/test_world.h"

namespace sdk_test {

using Json = engine::sdk::Recorder::Json;

class SdkWorld : public testing_support::TestWorld {
protected:
    engine::sdk::Runtime& runtime() { return engine::sdk::Runtime::Get(); }

    // The default profile changed by the given JSON; a profile that does not parse fails the test.
    static engine::sdk::DeviceProfile Profile(std::string_view json) {
        auto profile = engine::sdk::ParseDeviceProfile(json, "test.json");
        if (profile) return *profile;
        ADD_FAILURE() << profile.error();
        return {};
    }
    void UseProfile(std::string_view json) { runtime().UseProfile(Profile(json)); }

    std::vector<Json> Records(engine::sdk::Channel channel, std::string_view call) {
        return runtime().recorder().Records(channel, call);
    }

    bool OnMainThread() const { return std::this_thread::get_id() == main_thread_; }

    const std::thread::id main_thread_ = std::this_thread::get_id();
};

// Where a callback ran.
enum class Ran { Nowhere, Main, Worker };

}  // namespace sdk_test
