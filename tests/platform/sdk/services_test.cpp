#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/sdk/social.h"
#include "platform/sdk/store.h"
#include "tests/platform/sdk/sdk_world.h"

using namespace engine;
using namespace engine::sdk;
using namespace engine::sdk::store;

namespace {

class Store : public sdk_test::SdkWorld {};

// Runs the review flow the way the rating button does: request, then launch with the answer.
class ReviewRunner : public Behaviour {
public:
    std::vector<std::string> steps;
    void Begin() {
        StartCoroutine([this]() -> Routine { return Review(); });
    }

private:
    Routine Review() {
        ReviewManager manager;
        auto request = manager.RequestReviewFlow();
        co_await request;
        steps.push_back(std::string("request ") + std::string(ReviewErrorCodeName(request->Error())));
        if (request->Error() != ReviewErrorCode::NoError) co_return;
        auto launch = manager.LaunchReviewFlow(request->GetResult());
        co_await launch;
        steps.push_back(std::string("launch ") + (launch->IsSuccessful() ? "ok " : "failed ") +
                        std::string(ReviewErrorCodeName(launch->Error())));
    }
};

TEST_F(Store, TheReviewFlowFollowsTheProfile) {
    struct Case {
        const char* profile;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"{}", {"request NoError", "launch ok NoError"}},
        {R"({"store": {"review": {"request": "ErrorRequestingFlow"}}})", {"request ErrorRequestingFlow"}},
        {R"({"store": {"review": {"request": "PlayStoreNotFound"}}})", {"request PlayStoreNotFound"}},
        {R"({"store": {"review": {"launch": "ErrorLaunchingFlow"}}})",
         {"request NoError", "launch failed ErrorLaunchingFlow"}},
    };
    for (const Case& c : cases) {
        UseProfile(c.profile);
        auto* runner = GameObject::Create("rate")->AddComponent<ReviewRunner>();
        runner->Begin();
        Run(0.1f);
        EXPECT_TRUE(runner->steps.empty()) << c.profile;  // the store takes its time
        Run(0.5f);
        EXPECT_EQ(runner->steps, c.steps) << c.profile;
    }
    EXPECT_EQ(Records(Channel::Services, "ReviewManager.RequestReviewFlow").size(), 4u);
}

TEST_F(Store, AFlowWhoseOwnerIsGoneStopsQuietly) {
    auto* runner = GameObject::Create("rate")->AddComponent<ReviewRunner>();
    runner->Begin();
    Run(0.1f);
    Destroy(&runner->gameObject());
    Run(0.5f);  // the request completes with nobody waiting; nothing is launched
    EXPECT_EQ(Records(Channel::Services, "ReviewManager.RequestReviewFlow").size(), 1u);
    EXPECT_TRUE(Records(Channel::Services, "ReviewManager.LaunchReviewFlow").empty());
}

TEST_F(Store, AReviewInfoIsGoodForOneLaunch) {
    ReviewManager manager;
    auto request = manager.RequestReviewFlow();
    Run(0.3f);
    ASSERT_TRUE(request->IsSuccessful());
    auto first = manager.LaunchReviewFlow(request->GetResult());
    auto second = manager.LaunchReviewFlow(request->GetResult());
    auto forged = manager.LaunchReviewFlow(PlayReviewInfo{99});
    Run(0.3f);
    EXPECT_TRUE(first->IsSuccessful());
    EXPECT_EQ(second->Error(), ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_EQ(forged->Error(), ReviewErrorCode::ErrorLaunchingFlow);
}

TEST_F(Store, NoUpdateIsOfferedUnlessTheProfileSaysSo) {
    AppUpdateManager manager;
    auto none = manager.GetAppUpdateInfo();
    Run(0.3f);
    ASSERT_TRUE(none->IsSuccessful());
    EXPECT_EQ(none->GetResult().update_availability, UpdateAvailability::UpdateNotAvailable);

    UseProfile(R"({"store": {"update": {"available": true, "version_code": 131}}})");
    auto offered = manager.GetAppUpdateInfo();
    Run(0.3f);
    EXPECT_EQ(offered->GetResult().update_availability, UpdateAvailability::UpdateAvailable);
    EXPECT_EQ(offered->GetResult().available_version_code, 131);
}

TEST_F(Store, OpeningAPageIsRecordedOnly) {
    OpenURL("https://play.example.com/store/apps/details?id=com.quav.carstunt");
    const auto opened = Records(Channel::Services, "OpenURL");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], "https://play.example.com/store/apps/details?id=com.quav.carstunt");
}

TEST_F(Store, TheSocialSdkRecordsItsInitialisation) {
    EXPECT_FALSE(social::Social::IsInitialized());
    social::Social::Initialize();
    EXPECT_TRUE(social::Social::IsInitialized());
    EXPECT_EQ(Records(Channel::Services, "Social.Initialize").size(), 1u);
}

}  // namespace
