// The update panel for an optional and a forced update, with the caller's wait surviving the
// panel's own stops; the rating panel's review request, its store-page fallback and the ad pacing
// it restarts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/links/ads_links.h"
#include "services/store/in_app_update.h"
#include "services/store/rate_gui.h"
#include "tests/services/services_world.h"

namespace services_test {
namespace {

using ::testing::ElementsAre;

// Drives the update panel and the rating panel on simulated frames and judges them by what leaves
// them: reported outcomes, analytics events, recorded store calls and log lines. Each fixture
// builds its scene in the constructor; a test then clicks or calls a method, advances time with
// Frames or Run, and reads the results. The update panel's Show starts the caller's wait on the
// runner's object, apart from the sequences the panel runs itself, so that either can end without
// the other. Clicks go straight to the button's handler with a default event.
void Click(engine::Button& button) { button.OnPointerClick({}); }

class UpdatePanelTest : public ServicesWorld {
protected:
    UpdatePanelTest() {
        InitialisedFront();
        engine::GameObject* object = engine::GameObject::Create("InAppUpdate");
        engine::GameObject* panel = engine::GameObject::Create("Content", &object->transform());
        // The scope stays open until the constructor returns, so adding the component and
        // assigning every reference below fall inside it.
        engine::ConstructionScope scope;
        update = object->AddComponent<Base::InAppUpdate>();
        update->content = panel;
        update->updateButton = engine::GameObject::Create("Update", &panel->transform())->AddComponent<engine::Button>();
        update->laterButton = engine::GameObject::Create("Later", &panel->transform())->AddComponent<engine::Button>();
        update->updateStatus = engine::GameObject::Create("Status", &panel->transform())->AddComponent<engine::Text>();
    }

    // Shows the panel as the start-up does, on a runner of its own, keeping every outcome reported.
    engine::RoutineHandle Show(bool forceUpdate) {
        // Outcomes are appended, not overwritten, so a second report would add an element and fail
        // the ElementsAre checks.
        return Start(update->DOShow([this](const std::string& outcome) { outcomes.push_back(outcome); }, forceUpdate));
    }
    // Reads the flag of the content object itself, not of the parent object that carries the
    // component.
    bool PanelShown() const { return update->content->activeSelf(); }

    // Points into the scene and must not be followed once a test has destroyed the object.
    Base::InAppUpdate* update = nullptr;
    std::vector<std::string> outcomes;
};

TEST_F(UpdatePanelTest, ThePanelIsHiddenFromTheFirstFrame) {
    // Switched on by hand first, so that the hidden state found later can only come from the
    // panel's own first frame.
    update->content->SetActive(true);
    Frames(1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(update->updateStatus->text(), "It's take a few seconds...");
}

TEST_F(UpdatePanelTest, LaterReportsLaterAndEndsTheWait) {
    Frames(1);
    engine::RoutineHandle wait = Show(false);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(update->laterButton->gameObject().activeSelf());
    // Two frames without a click show that the wait is held by the missing answer and does not
    // simply end after a frame.
    Frames(2);
    EXPECT_TRUE(wait.IsRunning());
    Click(*update->laterButton);
    Frames(1);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_THAT(outcomes, ElementsAre("later"));
    EXPECT_THAT(EventNames(), ElementsAre("iau_show", "iau_click_later"));
}

TEST_F(UpdatePanelTest, AForcedUpdateHidesLaterAndOffAndroidTheCheckAnswersNoUpdate) {
    engine::Application::Settings settings;
    // Configure takes a whole settings object, so the test's data directory has to be carried over
    // along with the changed platform.
    settings.data_dir = dataDir();
    settings.platform = engine::RuntimePlatform::LinuxPlayer;
    engine::Application::Configure(settings);
    Frames(1);
    engine::RoutineHandle wait = Show(true);
    EXPECT_FALSE(update->laterButton->gameObject().activeSelf());
    Click(*update->updateButton);
    // Read before any frame passes: the click itself sets this text, and the answer comes in later
    // frames.
    EXPECT_EQ(update->updateStatus->text(), "Getting Update info...");
    Frames(3);
    EXPECT_THAT(outcomes, ElementsAre("not_available")) << "off Android the store says no";
    EXPECT_FALSE(wait.IsRunning());
}

TEST_F(UpdatePanelTest, OnAndroidTheSilentCheckCountsAsNoUpdate) {
    Frames(1);
    engine::RoutineHandle wait = Show(true);
    Click(*update->updateButton);
    // Both buttons lock within the click, so a second click cannot start another check while this
    // one runs.
    EXPECT_FALSE(update->updateButton->interactable());
    EXPECT_FALSE(update->laterButton->interactable());
    Frames(2);
    EXPECT_THAT(outcomes, ElementsAre("not_available"));
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(wait.IsRunning()) << "the panel's stop of its own sequences never stops the caller's wait";
}

TEST_F(UpdatePanelTest, AFailingUpdateKeepsThePanelUpAndTheButtonsClickable) {
    Frames(1);
    engine::RoutineHandle wait = Show(true);
    // Empty until the callback runs, which tells a callback that never came from one that brought
    // an empty error.
    std::optional<std::string> heard;
    // Started directly with its own error callback instead of through the button, so the failure
    // goes to heard and the wait begun by Show gets no answer and keeps running.
    Start(update->UpdateApp([&heard](const std::string& error) { heard = error; }));
    Frames(2);
    EXPECT_EQ(heard, "Not support platform");
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(wait.IsRunning());
}

TEST_F(UpdatePanelTest, WithoutACallbackTheButtonsStillWork) {
    Frames(1);
    update->content->SetActive(true);
    // Show was never called here, so the panel has no outcome callback to report to and must still
    // close.
    Click(*update->laterButton);
    EXPECT_FALSE(PanelShown());
}

TEST_F(UpdatePanelTest, TheWaitEndsWhenThePanelIsDestroyed) {
    Frames(1);
    engine::RoutineHandle wait = Show(false);
    // The wait runs on the runner's object and so is not stopped along with the panel; it has to
    // end by itself, and without reporting an outcome.
    engine::Destroy(&update->gameObject());
    Frames(2);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_TRUE(outcomes.empty());
}

// Records the pacing restarts the rating panel asks the ads core for.
class PacingClock : public engine::Behaviour, public Base::IAdsManager {
public:
    int restarts = 0;
    // Linking on waking makes the rating panel's pacing request arrive here, where it is only
    // counted.
    void Awake() override { Base::AdsManagerLink::Set(*this); }
    std::string InternetStatus() const override { return "Wifi"; }
    void RestartAdPacing() override { ++restarts; }
};

class RatingTest : public ServicesWorld {
protected:
    RatingTest() {
        // Created before the rating panel, so the link is already set when RateGUI is added.
        pacing = engine::GameObject::Create("AdsManager")->AddComponent<PacingClock>();
        panel = engine::GameObject::Create("RatePanel");
        rate = panel->AddComponent<Base::RateGUI>();
    }
    std::vector<Json> Store(std::string_view call) { return Records(engine::sdk::Channel::Services, call); }

    PacingClock* pacing = nullptr;
    engine::GameObject* panel = nullptr;
    Base::RateGUI* rate = nullptr;
};

TEST_F(RatingTest, RateAsksForOneReviewAndRestartsTheAdPacing) {
    rate->SubmitRate();
    // Checked before time advances: the pacing restarts within SubmitRate and does not wait for
    // the review to finish.
    EXPECT_EQ(pacing->restarts, 1);
    engine::Destroy(panel);
    Run(1);
    EXPECT_EQ(Store("ReviewManager.RequestReviewFlow").size(), 1u) << "the request outlives the panel";
    EXPECT_EQ(Store("ReviewManager.LaunchReviewFlow").size(), 1u);
    EXPECT_TRUE(Store("OpenURL").empty());
}

TEST_F(RatingTest, AFailedReviewOpensTheStorePage) {
    struct Case {
        const char* profile;
        bool requestFails;
    };
    // The two profiles fail at different stages, the request and the launch. Both must end on the
    // store page, but only the failed request logs the loading error.
    for (const Case c : {Case{R"({"store": {"review": {"request": "ErrorRequestingFlow"}}})", true},
                         Case{R"({"store": {"review": {"launch": "ErrorLaunchingFlow"}}})", false}}) {
        SCOPED_TRACE(c.profile);
        UseProfile(c.profile);
        // Recorded calls add up over both rounds, so each round compares with its own starting
        // count: 0 to 1 in the first, 1 to 2 in the second.
        const size_t opened = Store("OpenURL").size();
        engine::LogCapture log;
        rate->SubmitRate();
        Run(1);
        const std::vector<Json> pages = Store("OpenURL");
        ASSERT_EQ(pages.size(), opened + 1);
        EXPECT_EQ(pages.back()["url"], "https://play.google.com/store/apps/details?id=com.quav.carstunt");
        // Compares both ways: the error must be present in the first case and absent in the
        // second.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Handle error when loading review prompt"), c.requestFails);
    }
}

}  // namespace
}  // namespace services_test
