// Every analytics event and user property the game names, sent through the call its sender uses
// (the sender itself where it is built, else the shortcut it would call), checked in the line it
// leaves in analytics.jsonl: the name and parameters as the service receives them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core/quav_helper.h"
#include "foundation/records/user_data.h"
#include "services/firebase/firebase_manager.h"
#include "tests/services/services_world.h"

namespace services_test {
namespace {

using Base::EventParameters;
using Base::FirebaseManager;
using QuavGame::Ultilities::QuavHelper;

struct Sent {
    const char* sender;  // who sends it, and through which call
    std::function<void()> send;
    // The lines the call leaves in analytics.jsonl, without "call" and "time".
    std::vector<std::string> expected;
};

void Event(const char* name) { QuavHelper::LogEvent(name); }
void FB(const char* name, const char* key, const char* value) { QuavHelper::LogFB(name, key, value); }
void Front(const char* name, EventParameters parameters) { FirebaseManager::LogEvent(name, parameters); }

// The common parameters of an ads report, as the ads core builds them (every value a text).
EventParameters AdParameters(const char* placement, const char* platform, const char* type) {
    return {{"internet", std::string("Wifi")}, {"in_session", std::string("1")},  {"session", std::string("2")},
            {"ad_interstitial", std::string("1")}, {"ad_rewarded", std::string("0")}, {"ad_total", std::string("1")},
            {"ad_platform", std::string(platform)}, {"placement", std::string(placement)},
            {"item", std::string("default")}, {"id", std::string("empty")}, {"type", std::string(type)}};
}
constexpr const char* kAdParams =
    R"("internet":"wifi","in_session":"1","session":"2","ad_interstitial":"1","ad_rewarded":"0","ad_total":"1",)";

std::vector<Sent> Table(UserData& user) {
    return {
        // The flow singleton, the free-roam controller, the HUD and the UI root: screen and flow events.
        {"arrival at home", [] { Event("Home_Screen"); }, {R"({"name":"home_screen","collected":true})"}},
        {"ToGame(true)", [] { Event("Home_click_Drive"); }, {R"({"name":"home_click_drive","collected":true})"}},
        {"ToHome", [] { Event("screen_garage"); }, {R"({"name":"screen_garage","collected":true})"}},
        {"ToGarageHome", [] { Event("Home_click_gara"); }, {R"({"name":"home_click_gara","collected":true})"}},
        {"Tutorial", [] { Event("screen_play_tutorial"); },
         {R"({"name":"screen_play_tutorial","collected":true})"}},
        {"ClaimTutorial", [] { Event("screen_claim_tutorial"); },
         {R"({"name":"screen_claim_tutorial","collected":true})"}},
        {"first frame", [] { Event("screen_dock"); }, {R"({"name":"screen_dock","collected":true})"}},
        {"invitation closed", [] { Event("Popup_challenge_autoClose"); },
         {R"({"name":"popup_challenge_autoclose","collected":true})"}},
        {"invitation accepted", [] { Event("Popup_challenge_accpect"); },
         {R"({"name":"popup_challenge_accpect","collected":true})"}},
        {"distance band", [] { Event("Passed6km"); }, {R"({"name":"passed6km","collected":true})"}},
        {"distance band from 12 km", [] { Event("Passed12km"); }, {R"({"name":"passed12km","collected":true})"}},
        {"loading background", [] { Event("Loading_Screen"); }, {R"({"name":"loading_screen","collected":true})"}},
        {"FinishTutorial", [] { Event("screen_finish_tutorial"); },
         {R"({"name":"screen_finish_tutorial","collected":true})"}},
        // Reports with one text parameter, straight to the service (no name rules).
        {"IChoseGameMode count", [] { FB("x_play_start_count_1", "mission", "JumpChalenge"); },
         {R"({"name":"x_play_start_count_1","params":{"mission":"JumpChalenge"},"collected":true})"}},
        {"jump start", [] { FB("Level_start_JumpChalenge", "Level", "1"); },
         {R"({"name":"Level_start_JumpChalenge","params":{"Level":"1"},"collected":true})"}},
        {"mega-ramp start", [] { FB("Level_start_Megaramp", "Level", "2"); },
         {R"({"name":"Level_start_Megaramp","params":{"Level":"2"},"collected":true})"}},
        {"highway start", [] { FB("Level_start_Highway", "Level", "3"); },
         {R"({"name":"Level_start_Highway","params":{"Level":"3"},"collected":true})"}},
        {"hunting start", [] { FB("Level_start_Hunting", "Level", "1"); },
         {R"({"name":"Level_start_Hunting","params":{"Level":"1"},"collected":true})"}},
        {"NitroBoost", [] { FB("No2_button_ads", "Count", "4"); },
         {R"({"name":"No2_button_ads","params":{"Count":"4"},"collected":true})"}},
        {"crash fix by video", [] { FB("x_popup_crash_video", "Mission", "FreeRoam"); },
         {R"({"name":"x_popup_crash_video","params":{"Mission":"FreeRoam"},"collected":true})"}},
        {"crash fix by money", [] { FB("x_popup_crash_money", "Mission", "FreeRoam"); },
         {R"({"name":"x_popup_crash_money","params":{"Mission":"FreeRoam"},"collected":true})"}},
        {"crash fix closed", [] { FB("x_popup_crash_x", "Mission", "Highway"); },
         {R"({"name":"x_popup_crash_x","params":{"Mission":"Highway"},"collected":true})"}},
        {"first frame count", [] { FB("FreeRoam", "Count", "1"); },
         {R"({"name":"FreeRoam","params":{"Count":"1"},"collected":true})"}},
        {"invitation shown", [] { FB("Popup_challenge_show", "ChallengeName", "MegaStunt"); },
         {R"({"name":"Popup_challenge_show","params":{"ChallengeName":"MegaStunt"},"collected":true})"}},
        {"invitation declined", [] { FB("Popup_challenge_giveup", "ChallengeName", "Hunting"); },
         {R"({"name":"Popup_challenge_giveup","params":{"ChallengeName":"Hunting"},"collected":true})"}},
        {"climb start", [] { FB("Level_start_Climb", "Level", "1"); },
         {R"({"name":"Level_start_Climb","params":{"Level":"1"},"collected":true})"}},
        {"mega-ramp win", [] { FB("Level_win_Megaramp", "Level", "1"); },
         {R"({"name":"Level_win_Megaramp","params":{"Level":"1"},"collected":true})"}},
        {"jump win", [] { FB("Level_win_JumpChalenge", "Level", "5"); },
         {R"({"name":"Level_win_JumpChalenge","params":{"Level":"5"},"collected":true})"}},
        {"hunting end", [] { FB("Level_win_Hunting", "Level", "2"); },
         {R"({"name":"Level_win_Hunting","params":{"Level":"2"},"collected":true})"}},
        {"climb prize", [] { FB("Level_win_climb", "Level", "3"); },
         {R"({"name":"Level_win_climb","params":{"Level":"3"},"collected":true})"}},
        {"crash panel", [] { FB("x_popup_crash_show", "Mission", "FreeRoam"); },
         {R"({"name":"x_popup_crash_show","params":{"Mission":"FreeRoam"},"collected":true})"}},
        {"highway finish", [] { FB("Level_Win_Highway", "Level", "Highway_01"); },
         {R"({"name":"Level_Win_Highway","params":{"Level":"Highway_01"},"collected":true})"}},
        {"fail", [] { FB("Level_Fail_Hunting", "Level", "Dock"); },
         {R"({"name":"Level_Fail_Hunting","params":{"Level":"Dock"},"collected":true})"}},
        {"car unlock", [] { FB("UnlockCar_Falcon_Rally_Vehicle", "TypeUnlock", "Money"); },
         {R"({"name":"UnlockCar_Falcon_Rally_Vehicle","params":{"TypeUnlock":"Money"},"collected":true})"}},
        {"customisation", [] { FB("x_custom", "Rim", "Falcon_Rally_VehicleRim_Sport"); },
         {R"({"name":"x_custom","params":{"Rim":"Falcon_Rally_VehicleRim_Sport"},"collected":true})"}},
        // The standard events of the shortcuts.
        {"LogLevelUpFBDefault", [] { QuavHelper::LogLevelUpFBDefault(3); },
         {R"({"name":"level_up","params":{"level":3,"level_name":"","content":"default","character":"default"},"collected":true})"}},
        {"LogEarnVitualCurrencyFBDefault", [] { QuavHelper::LogEarnVitualCurrencyFBDefault(500, "money"); },
         {R"({"name":"earn_virtual_currency","params":{"value":500,"virtual_currency_name":"money"},"collected":true})"}},
        {"LogSpentVitualCurrencyFBDefault", [] { QuavHelper::LogSpentVitualCurrencyFBDefault(20, "diamond"); },
         {R"({"name":"spend_virtual_currency","params":{"value":20,"virtual_currency_name":"diamond"},"collected":true})"}},
        // The player record's user properties, sent by its setters.
        {"isNew", [&user] { user.SetisNew(false); }, {R"({"name":"is_new","value":"False","collected":true})"}},
        {"isRemovedAds", [&user] { user.SetisRemovedAds(true); },
         {R"({"name":"is_removed_ads","value":"True","collected":true})"}},
        {"isVIP", [&user] { user.SetisVIP(true); }, {R"({"name":"is_vip","value":"True","collected":true})"}},
        {"soft currency earned", [&user] { user.SettotalSoftCurrency(300); },
         {R"({"name":"soft_currency_earn","value":"300","collected":true})",
          R"({"name":"soft_currency","value":"300","collected":true})"}},
        {"soft currency spent", [&user] { user.SettotalSoftCurrency(100); },
         {R"({"name":"soft_currency_spend","value":"200","collected":true})",
          R"({"name":"soft_currency","value":"100","collected":true})"}},
        {"hard currency", [&user] { user.SettotalHardCurrency(5); },
         {R"({"name":"hard_currency_earn","value":"5","collected":true})",
          R"({"name":"hard_currency","value":"5","collected":true})"}},
        {"versionInstall", [&user] { user.SetversionInstall(118); },
         {R"({"name":"version_install","value":"118","collected":true})"}},
        {"versionCurrent", [&user] { user.SetversionCurrent(120); },
         {R"({"name":"version_current","value":"120","collected":true})"}},
        {"session", [&user] { user.Setsession(2); }, {R"({"name":"session","value":"2","collected":true})"}},
        {"totalPlay", [&user] { user.SettotalPlay(7); },
         {R"({"name":"total_play","value":"7","collected":true})"}},
        {"totalTimePlay", [&user] { user.SettotalTimePlay(95); },
         {R"({"name":"total_timeplay","value":"95","collected":true})"}},
        {"adInterstitial", [&user] { user.SetadInterstitial(1); },
         {R"({"name":"ad_interstitial","value":"1","collected":true})",
          R"({"name":"ad_total","value":"1","collected":true})"}},
        {"adRewarded", [&user] { user.SetadRewarded(2); },
         {R"({"name":"ad_rewarded","value":"2","collected":true})",
          R"({"name":"ad_total","value":"3","collected":true})"}},
        {"adBanner", [&user] { user.SetadBanner(4); }, {R"({"name":"ad_banner","value":"4","collected":true})"}},
        {"abTesting", [&user] { user.SetabTesting("B"); },
         {R"({"name":"ab_testing","value":"B","collected":true})"}},
        // The services' own events, under the front's name and parameter rules.
        {"fetch states", [] { Front("DoFetchRemoteData_NoInternet", {}); },
         {R"({"name":"dofetchremotedata_nointernet","params":{},"collected":true})"}},
        {"can-request report",
         [] { Front("ump_can_request_True", {{"internet", std::string("Carrier")}, {"status", std::string("NotRequired")}}); },
         {R"({"name":"ump_can_request_true","params":{"internet":"carrier","status":"not_required"},"collected":true})"}},
        {"update error",
         [] {
             Front("ump_update_error_Unknown", {{"errordescription", std::string("No internet connection.")},
                                                {"internet", std::string("None")},
                                                {"status", std::string("Unknown")}});
         },
         {R"({"name":"ump_update_error_unknown","params":{"errordescription":"no internet connection.","internet":"none","status":"unknown"},"collected":true})"}},
        {"privacy options error", [] { Front("ump_option_show_error", {{"error", std::string("Form gone")}}); },
         {R"({"name":"ump_option_show_error","params":{"error":"form gone"},"collected":true})"}},
        {"update panel shown", [] { FirebaseManager::LogEvent("iau_show"); },
         {R"({"name":"iau_show","collected":true})"}},
        // The ads layer's reports, through the front as the ads core sends them.
        {"status event", [] { Front("ad_Inter_ShowSuccess", AdParameters("ad_interstitial_finishlevel", "ADMOB", "Inter")); },
         {std::string(R"({"name":"ad_inter_showsuccess","params":{)") + kAdParams +
           R"("ad_platform":"a_d_m_o_b","placement":"ad_interstitial_finishlevel","item":"default","id":"empty","type":"inter"},"collected":true})"}},
        {"success milestone", [] { Front("ad_success_01", AdParameters("default", "NONE", "Reward")); },
         {std::string(R"({"name":"ad_success_01","params":{)") + kAdParams +
           R"("ad_platform":"n_o_n_e","placement":"default","item":"default","id":"empty","type":"reward"},"collected":true})"}},
        {"route event", [] { Front("ad_Inter_iron_admob_inter", AdParameters("default", "ADMOB", "Inter")); },
         {std::string(R"({"name":"ad_inter_iron_admob_inter","params":{)") + kAdParams +
           R"("ad_platform":"a_d_m_o_b","placement":"default","item":"default","id":"empty","type":"inter"},"collected":true})"}},
        {"ads start", [] { FirebaseManager::LogEvent("ad_manganger_init"); },
         {R"({"name":"ad_manganger_init","collected":true})"}},
        {"picker shown", [] { FirebaseManager::LogEvent("year_confirm_show"); },
         {R"({"name":"year_confirm_show","collected":true})"}},
        {"picker closed by time", [] { FirebaseManager::LogEvent("year_confirm_auto_close"); },
         {R"({"name":"year_confirm_auto_close","collected":true})"}},
        {"year confirmed", [] { Front("year_confirm_click", {{"age", int32_t{2004}}}); },
         {R"({"name":"year_confirm_click","params":{"age":2004},"collected":true})"}},
        {"confirmed without a year", [] { FirebaseManager::LogEvent("year_confirm_click_none"); },
         {R"({"name":"year_confirm_click_none","collected":true})"}},
        {"adapter start error",
         [] {
             Front("ad_init_exception",
                   {{"errorDescription", std::string("No key")}, {"mediation", Base::ValueText{"IRON"}}});
         },
         {R"({"name":"ad_init_exception","params":{"errordescription":"no key","mediation":"IRON"},"collected":true})"}},
    };
}

class AnalyticsEventsTest : public ServicesWorld {
protected:
    // The lines of analytics.jsonl from the given one on, without "call" and "time".
    std::vector<nlohmann::ordered_json> LinesSince(size_t first) {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream file(dataDir() / "analytics.jsonl");
        size_t index = 0;
        for (std::string line; std::getline(file, line); ++index) {
            if (index < first) continue;
            nlohmann::ordered_json record = nlohmann::ordered_json::parse(line);
            record.erase("call");
            record.erase("time");
            lines.push_back(std::move(record));
        }
        return lines;
    }
};

TEST_F(AnalyticsEventsTest, EveryEventAndUserPropertyReachesAnalyticsUnderItsRules) {
    InitialisedFront();
    UserData user;
    user.SetisNew(true);
    size_t seen = LinesSince(0).size();
    for (const Sent& sent : Table(user)) {
        SCOPED_TRACE(sent.sender);
        sent.send();
        const std::vector<nlohmann::ordered_json> lines = LinesSince(seen);
        ASSERT_EQ(lines.size(), sent.expected.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].dump(), sent.expected[i]);
        seen += lines.size();
    }
}

TEST_F(AnalyticsEventsTest, TheOneParameterReportsAlsoGoToAttribution) {
    InitialisedFront();
    QuavHelper::LogFB("UnlockCar_Falcon_Rally_Vehicle", "TypeUnlock", "Diamond");
    QuavHelper::LogFB2("two", "a", "1", "b", "2");
    const std::vector<Json> sent = Records(engine::sdk::Channel::Attribution, "sendEvent");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["name"], "UnlockCar_Falcon_Rally_Vehicle");
    EXPECT_EQ(sent[0]["values"]["TypeUnlock"], "Diamond");
}

}  // namespace
}  // namespace services_test
