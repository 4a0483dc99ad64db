// Consent gathering: the four ways it ends, the work handed over run once and only when ads may
// be requested, the events in the order they were sent, and a second gathering dropped while one
// waits.
#include "services/consent/ump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"
#include "tests/services/services_world.h"

namespace services_test {
namespace {

using ::testing::ElementsAre;

// Runs consent gatherings against the simulated consent service, whose region, answer and failures
// come from the device profile. Gather wraps counted work in a shared OnceTask and starts
// DOGatherConsent on the runner; Run then lets the update, the form and the work play out. Tests
// compare the run count, the static state of Base::UMP and the exact order of events. A profile
// must be set before the gathering it is meant for.
class UmpTest : public ServicesWorld {
protected:
    UmpTest() {
        InitialisedFront();
        ump = engine::GameObject::Create("UMP")->AddComponent<Base::UMP>();
    }

    // A gathering with work that counts its runs.
    engine::RoutineHandle Gather(bool reset = false) {
        // Shared because the same task is both queued by the consent update and awaited by the
        // gathering. The count rises inside the routine's body, so it measures actual runs and not
        // how often the task was handed over.
        auto work = std::make_shared<engine::OnceTask>(runner(), [this]() -> engine::Routine {
            ++workRuns;
            co_return;
        });
        return Start(Base::UMP::DOGatherConsent(work, reset));
    }

    Base::UMP* ump = nullptr;
    int workRuns = 0;
};

TEST_F(UmpTest, ConsentNotRequiredRunsTheWorkOnceAfterTheUpdate) {
    engine::RoutineHandle gathering = Gather();
    Run(1);
    EXPECT_FALSE(gathering.IsRunning());
    EXPECT_EQ(workRuns, 1) << "queued by the update and awaited by the gathering, it still runs once";
    EXPECT_THAT(EventNames(), ElementsAre("ump_check", "ump_update_success_notrequired", "ump_status_notrequired",
                                          "ump_can_request_true"));
    // Stops the test here if nothing was sent, because back() on an empty vector is undefined.
    ASSERT_FALSE(Events().empty());
    const Json canRequest = Events().back();
    EXPECT_EQ(canRequest["params"]["internet"], "wifi");
    EXPECT_EQ(canRequest["params"]["status"], "not_required");
    EXPECT_FALSE(Base::UMP::isChecking);
    EXPECT_TRUE(Base::UMP::CanRequestAds());
}

TEST_F(UmpTest, ConsentRequiredAndGivenInTheFormRunsTheWorkAfterTheFormCloses) {
    UseProfile(R"({"consent": {"region": "eea", "answer": "accept"}})");
    Gather();
    // Long enough for the form to be up and too short for its answer, so the work must still be
    // held back.
    Run(0.3f);
    EXPECT_EQ(workRuns, 0) << "the player is still reading the form";
    Run(1);
    EXPECT_EQ(workRuns, 1);
    EXPECT_THAT(EventNames(), ElementsAre("ump_check", "ump_loadshow", "ump_loadshow_success", "ump_status_obtained",
                                          "ump_can_request_true"));
    EXPECT_EQ(Events().back()["params"]["status"], "obtained");
}

TEST_F(UmpTest, ConsentRequiredAndWithheldNeverRunsTheWork) {
    UseProfile(R"({"consent": {"region": "eea", "answer": "dismiss"}})");
    engine::RoutineHandle gathering = Gather();
    Run(2);
    EXPECT_FALSE(gathering.IsRunning()) << "the form's end ends the gathering";
    EXPECT_EQ(workRuns, 0);
    EXPECT_FALSE(Base::UMP::CanRequestAds());
    // The form events report success even though consent was withheld: they tell that the form was
    // shown, while the status event carries the player's answer.
    EXPECT_THAT(EventNames(), ElementsAre("ump_check", "ump_loadshow", "ump_loadshow_success", "ump_status_required",
                                          "ump_can_request_false"));
}

TEST_F(UmpTest, AFailingFormIsReportedAndKeepsTheWorkBack) {
    UseProfile(R"({"consent": {"region": "eea", "form_error": "The form could not load."}})");
    Gather();
    Run(2);
    EXPECT_EQ(workRuns, 0);
    EXPECT_TRUE(Base::UMP::HasError);
    EXPECT_FALSE(Base::UMP::isChecking);
    ASSERT_THAT(EventNames(), ElementsAre("ump_check", "ump_loadshow", "ump_loadshow_error", "ump_status_required",
                                          "ump_can_request_false"));
    // Index 2 is the form's error event; the assertion on the names above guarantees that it
    // exists.
    const Json error = Events()[2];
    EXPECT_EQ(error["params"]["errordescription"], "the form could not load.") << "a text value is lower-cased";
    EXPECT_EQ(error["params"]["status"], "required");
}

TEST_F(UmpTest, AFailedUpdateStillRunsTheWorkWhenAnEarlierRunGaveConsent) {
    Gather();
    Run(1);
    ASSERT_EQ(workRuns, 1);
    // Only the network changes. The consent obtained by the first gathering stays in force, which
    // is why the failed update still leads to the work.
    UseProfile(R"({"network": "none"})");
    Gather();
    Run(1);
    EXPECT_EQ(workRuns, 2) << "consent from before still lets ads be requested";
    EXPECT_TRUE(Base::UMP::HasError);
    const std::vector<Json> events = Events();
    // Each gathering sends four events, so the second one fills indices 4 to 7, with its update
    // result at 5 and its status at 6.
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[5]["name"], "ump_update_error_notrequired");
    EXPECT_EQ(events[5]["params"]["errordescription"], "no internet connection.");
    EXPECT_EQ(events[5]["params"]["internet"], "none");
    EXPECT_EQ(events[6]["name"], "ump_status_notrequired");
}

TEST_F(UmpTest, ASecondGatheringWhileOneWaitsIsDroppedWithoutEvents) {
    UseProfile(R"({"consent": {"region": "eea", "answer": "accept"}})");
    Gather();
    // One frame gets the first gathering under way but leaves its form unanswered, so the second
    // call finds it waiting.
    Frames(1);
    engine::LogCapture log;
    bool secondRan = false;
    auto second = std::make_shared<engine::OnceTask>(runner(), [&secondRan]() -> engine::Routine {
        secondRan = true;
        co_return;
    });
    // Asks for a reset as well, so the missing "ump_check_again" below shows that the call was
    // dropped before it could begin again.
    Start(Base::UMP::DOGatherConsent(second, true));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UMP UNKNOWN CHECKING"));
    Run(2);
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(workRuns, 1);
    const std::vector<std::string> names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ump_check_again"), 0);
}

TEST_F(UmpTest, AResetGatheringShowsTheNoticeAndAsksAgain) {
    Gather();
    Run(1);
    engine::LogCapture log;
    Gather(true);
    // The notice is tried as soon as the gathering starts, before any time passes; with no overlay
    // present it leaves only this warning.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AdsToast NULL")) << "no overlay in this scene";
    Run(1);
    const std::vector<std::string> names = EventNames();
    // The first gathering accounts for indices 0 to 3, so the reset's own events begin at 4. At
    // least six are needed for the two reads below.
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(names[4], "ump_reset");
    EXPECT_EQ(names[5], "ump_check_again");
    EXPECT_EQ(Records(engine::sdk::Channel::Ads, "ConsentInformation.Reset").size(), 1u);
    EXPECT_EQ(workRuns, 2);
}

TEST_F(UmpTest, TheConsentAnswerAfterTheComponentIsGoneChangesNothing) {
    Gather();
    // The gathering has started but no time has passed, so the answer arrives only after its
    // component is gone.
    engine::DestroyImmediate(&ump->gameObject());
    Run(1);
    EXPECT_EQ(workRuns, 0);
    // The flag is static and outlives the component. It stays set because the answer that would
    // have cleared it was dropped.
    EXPECT_TRUE(Base::UMP::isChecking) << "the answer was dropped with its component";
}

TEST_F(UmpTest, WithoutTheComponentGatheringIsASetUpError) {
    engine::DestroyImmediate(&ump->gameObject());
    // The exception comes from the call itself; the routine is never handed to a runner.
    EXPECT_THROW(Base::UMP::DOGatherConsent(nullptr, false), std::logic_error);
}

TEST_F(UmpTest, DebugModeSilencesTheEventsButNotTheFlow) {
    Base::DebugMode::SetIsOn(true);
    // Counted before the gathering, so that only events it adds could make the final comparison
    // fail.
    const size_t before = Events().size();
    Gather();
    Run(1);
    EXPECT_EQ(workRuns, 1);
    EXPECT_EQ(Events().size(), before);
}

}  // namespace
}  // namespace services_test
