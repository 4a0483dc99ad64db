#pragma once
// The test world of the foundation (its process-wide state put back around every test) with the
// random source seeded for these tests, plus a stand-in analytics front that keeps what the
// records reported as user properties.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "tests/support/analytics_front_stub.h"
#include "tests/support/foundation_state.h"
#include "tests/support/test_world.h"

namespace foundation_test {

class FoundationTest : public testing_support::TestWorld {
protected:
    FoundationTest() { engine::Random::SetGlobalSeed(1234); }

    static std::filesystem::path ContentData() {
        return std::filesystem::path(engine::Application::contentPath()) / "data";
    }

    // An analytics front as after a successful start-up check.
    void InitialiseAnalytics() { front_ = testing_support::AnalyticsFrontStub::Create(); }

    // "name=value" for every user property handed to the front since the given count.
    std::vector<std::string> UserProperties(size_t since = 0) const {
        return front_ ? front_->UserProperties(since) : std::vector<std::string>{};
    }
    size_t UserPropertyCount() const { return UserProperties().size(); }

private:
    testing_support::AnalyticsFrontStub* front_ = nullptr;
};

}  // namespace foundation_test
