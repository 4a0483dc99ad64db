#include "platform/sdk/ump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/log.h"
#include "tests/platform/sdk/sdk_world.h"

using namespace engine;
using namespace engine::sdk;
using namespace engine::sdk::ump;

namespace {

class Owner : public Behaviour {};

// What a consent callback heard, written from the worker thread it runs on.
struct Heard {
    std::mutex mutex;
    int calls = 0;
    bool on_worker = true;
    std::optional<FormError> error;

    FormCallback Receiver() {
        return [this](std::optional<FormError> e) {
            std::lock_guard lock(mutex);
            ++calls;
            error = std::move(e);
            on_worker = on_worker && std::this_thread::get_id() != main;
        };
    }
    std::thread::id main = std::this_thread::get_id();
};

class Consent : public sdk_test::SdkWorld {
protected:
    void Update(Heard& heard, ConsentRequestParameters parameters = {}) {
        ConsentInformation::Update(parameters, heard.Receiver());
        Run(0.2f);
    }
};

TEST_F(Consent, OutsideTheRegionConsentIsNotRequiredAndAdsMayBeRequested) {
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    Heard heard;
    Update(heard);
    EXPECT_EQ(heard.calls, 1);
    EXPECT_FALSE(heard.error);
    EXPECT_TRUE(heard.on_worker);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());
    EXPECT_EQ(ConsentInformation::GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::NotRequired);

    Heard form;
    ConsentForm::LoadAndShowConsentFormIfRequired(form.Receiver());
    Frames(1);
    EXPECT_EQ(form.calls, 1);  // no form needed: answered at once
    EXPECT_FALSE(form.error);
}

TEST_F(Consent, InTheRegionThePlayersAnswerDecides) {
    struct Case {
        const char* answer;
        ConsentStatus status;
        bool can_request;
    };
    for (const Case c : {Case{"accept", ConsentStatus::Obtained, true}, Case{"reject", ConsentStatus::Obtained, true},
                         Case{"dismiss", ConsentStatus::Required, false}}) {
        ConsentInformation::Reset();
        UseProfile(std::string(R"({"consent": {"region": "eea", "form_latency": 2, "answer": ")") + c.answer + "\"}}");
        Heard update;
        Update(update);
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
        EXPECT_FALSE(ConsentInformation::CanRequestAds());
        EXPECT_TRUE(ConsentInformation::IsConsentFormAvailable());

        Heard form;
        ConsentForm::LoadAndShowConsentFormIfRequired(form.Receiver());
        Run(1.9f);
        EXPECT_EQ(form.calls, 0) << c.answer;  // the player is still reading the form
        Run(0.2f);
        EXPECT_EQ(form.calls, 1) << c.answer;
        EXPECT_TRUE(form.on_worker);
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), c.status) << c.answer;
        EXPECT_EQ(ConsentInformation::CanRequestAds(), c.can_request) << c.answer;
    }
}

TEST_F(Consent, TheCallbackMayShowTheFormFromItsWorkerThreadAsTheGameDoes) {
    UseProfile(R"({"consent": {"region": "eea"}})");
    std::atomic<bool> form_done{false};
    ConsentInformation::Update({}, [&](std::optional<FormError> error) {
        if (!error && !ConsentInformation::CanRequestAds())
            ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<FormError>) { form_done = true; });
    });
    Run(1);
    EXPECT_TRUE(form_done);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(Records(Channel::Ads, "ConsentForm.LoadAndShowConsentFormIfRequired").size(), 1u);
}

TEST_F(Consent, FailuresReachTheCallbackWithAnError) {
    struct Case {
        const char* profile;
        bool form;  // the failure is the form's, not the update's
        int code;
        const char* message;
    };
    const Case cases[] = {
        {R"({"network": "none"})", false, FormErrorCode::Internet, "No internet connection."},
        {R"({"consent": {"update_error": "Publisher misconfiguration"}})", false, FormErrorCode::Internal,
         "Publisher misconfiguration"},
        {R"({"consent": {"region": "eea", "form_error": "Form unavailable"}})", true, FormErrorCode::Internal,
         "Form unavailable"},
    };
    for (const Case& c : cases) {
        ConsentInformation::Reset();
        UseProfile(c.profile);
        Heard update;
        Update(update);
        Heard form;
        if (c.form) {
            EXPECT_FALSE(update.error);
            ConsentForm::LoadAndShowConsentFormIfRequired(form.Receiver());
            Run(1);
        }
        const Heard& failed = c.form ? form : update;
        ASSERT_TRUE(failed.error) << c.profile;
        EXPECT_EQ(failed.error->error_code, c.code);
        EXPECT_EQ(failed.error->message, c.message);
        EXPECT_FALSE(ConsentInformation::CanRequestAds());
    }
}

TEST_F(Consent, ARequestsDebugGeographyAndUnderAgeTagOverrideTheRegion) {
    Heard heard;
    ConsentRequestParameters in_eea;
    in_eea.debug_settings.debug_geography = DebugGeography::EEA;
    in_eea.debug_settings.test_device_hashed_ids = {"ABC123"};
    Update(heard, in_eea);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
    const auto updates = Records(Channel::Ads, "ConsentInformation.Update");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]["debug_geography"], "EEA");
    EXPECT_EQ(updates[0]["test_device_ids"][0], "ABC123");
    EXPECT_EQ(updates[0]["tag_for_under_age_of_consent"], false);

    UseProfile(R"({"consent": {"region": "eea"}})");
    ConsentRequestParameters under_age;
    under_age.tag_for_under_age_of_consent = true;
    Update(heard, under_age);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::NotRequired);
    ConsentRequestParameters not_eea;
    not_eea.debug_settings.debug_geography = DebugGeography::NotEEA;
    Update(heard, not_eea);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::NotRequired);
}

TEST_F(Consent, TheAnswerIsKeptAcrossRunsUntilReset) {
    UseProfile(R"({"consent": {"region": "eea"}})");
    Heard heard;
    Update(heard);
    ConsentForm::LoadAndShowConsentFormIfRequired(heard.Receiver());
    Run(1);
    ASSERT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    {
        Engine next_run;  // same data folder
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
        EXPECT_TRUE(ConsentInformation::CanRequestAds());  // before any update: the stored answer
        ConsentInformation::Reset();
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
    }
    Engine third_run;
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
}

TEST_F(Consent, ACorruptStoredAnswerIsSetAsideAndReported) {
    std::ofstream(dataDir() / "consent.json") << "{ not json";
    LogCapture log;
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "consent.json"));
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "consent.json.corrupt"));
}

TEST_F(Consent, ThePrivacyOptionsFormIsOfferedOnlyWhereItIsRequired) {
    Heard heard;
    Update(heard);
    Heard outside;
    ConsentForm::ShowPrivacyOptionsForm(outside.Receiver());
    Frames(1);
    ASSERT_TRUE(outside.error);
    EXPECT_EQ(outside.error->error_code, FormErrorCode::InvalidOperation);

    UseProfile(R"({"consent": {"region": "eea", "answer": "reject"}})");
    Update(heard);
    EXPECT_EQ(ConsentInformation::GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);
    Heard inside;
    ConsentForm::ShowPrivacyOptionsForm(inside.Receiver());
    Run(1);
    EXPECT_EQ(inside.calls, 1);
    EXPECT_FALSE(inside.error);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
}

TEST_F(Consent, ACallbackWhoseOwnerIsGoneDoesNothing) {
    auto* go = GameObject::Create("ump");
    auto* owner = go->AddComponent<Owner>();
    std::atomic<int> calls{0};
    ConsentInformation::Update({}, Owned(*owner, [&](std::optional<FormError>) { ++calls; }));
    Destroy(go);
    Run(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::NotRequired);  // the service answered all the same
}

}  // namespace
