// Routing between networks by the default network and what is ready, the route events, and the
// backups queued when nothing is ready.
#include <functional>

#include "tests/ads/support/ads_world.h"

namespace ads_test {
namespace {

// Sends single ad requests through AdsManager with a chosen network list and at most one AdMob
// format loaded, then checks the answers, the route event and that the core is free again. Most
// tests begin with Start, which creates the manager and its adapters, and only then load a format
// or change a flag. Answers arrive through callbacks into a local vector, while events and loads
// are read back from the simulated runtime's records. Backups are queued during a request and run
// in later frames, so the tests look before and after running frames.
class Routing : public AdsWorld {
protected:
    // The network list, consent given, the networks started; AdMob loads nothing by itself.
    void Start(std::vector<AdMediation> networks) {
        settings->adsNetWork = std::move(networks);
        GiveConsent();
        MakeManager();
        // Started with AdMob not the default, so it preloads nothing.
        const auto list = settings->adsNetWork;
        settings->adsNetWork = {AdMediation::IRON, AdMediation::ADMOB};
        AdsManager::Init(false);
        Run(1.0f);
        // The caller's list returns only after Init and a second of frames. Start-up therefore
        // sees IRON first in every test, while the request that follows is routed by the list
        // under test, even an empty one.
        settings->adsNetWork = list;
    }
    // Scans the whole log and keeps the latest match. With no match the result is a null Json,
    // which callers must rule out with is_object before indexing.
    Json LastEvent(std::string_view name) {
        Json found;
        for (const Json& r : Records(Channel::Analytics, "LogEvent"))
            if (r.value("name", "") == name) found = r;
        return found;
    }
};

// The one AdMob format a row loads before its request; Nothing leaves AdMob empty, so the request
// has to end in a failure answer.
enum class Ready { Nothing, Inter, Reward, RewardInter };

// One row of the routing table: the set-up, the kind of request and the expected outcome. Only the
// first answer is compared, because later ones depend on how the ad plays out.
struct RouteCase {
    const char* name;
    std::vector<AdMediation> networks;
    Ready ready;
    // Decides whether a loaded rewarded ad may serve an interstitial request. With AdMob alone and
    // Reward ready, true gives Show/Reward and false gives ShowNotAvailable/Inter.
    bool interToReward;
    bool rewarded;           // a rewarded request (else an interstitial)
    Answer first;            // the first answer the caller hears
    const char* routeEvent;  // "" for none; as the analytics front writes it (lower case)
    const char* platform;    // the route event's "ad_platform"
};

TEST_F(Routing, RequestsGoWhereTheRoutingTableSends) {
    using M = AdMediation;
    // The first answer tells the paths apart. Interstitial and rewarded ads answer Show first, but
    // a reward interstitial's first answer is ShowSuccess. With nothing to serve, IRON or MAX in
    // front gives ShowFailed, while AdMob alone or an empty list gives ShowNotAvailable.
    const RouteCase cases[] = {
        {"admob inter", {M::ADMOB}, Ready::Inter, false, false, {AdEvent::Show, AdType::Inter}, "", ""},
        {"admob reward inter for an inter", {M::ADMOB}, Ready::RewardInter, false, false,
         {AdEvent::ShowSuccess, AdType::Reward}, "ad_inter_admob_reward_inter", "ADMOB"},
        {"admob rewarded for an inter", {M::ADMOB}, Ready::Reward, true, false, {AdEvent::Show, AdType::Reward},
         "ad_inter_reward", "ADMOB"},
        {"admob rewarded kept for rewards", {M::ADMOB}, Ready::Reward, false, false,
         {AdEvent::ShowNotAvailable, AdType::Inter}, "", ""},
        {"iron to admob inter", {M::IRON, M::ADMOB}, Ready::Inter, false, false, {AdEvent::Show, AdType::Inter},
         "ad_inter_iron_admob_inter", "ADMOB"},
        {"iron to admob reward inter", {M::IRON, M::ADMOB}, Ready::RewardInter, false, false,
         {AdEvent::ShowSuccess, AdType::Reward}, "ad_inter_iron_admob_reward_inter", "ADMOB"},
        {"max to admob inter", {M::MAX, M::ADMOB}, Ready::Inter, false, false, {AdEvent::Show, AdType::Inter},
         "ad_inter_max_admob_reward", "ADMOB"},
        {"iron with nothing", {M::IRON, M::ADMOB}, Ready::Nothing, false, false,
         {AdEvent::ShowFailed, AdType::Inter}, "", ""},
        {"iron alone", {M::IRON}, Ready::Inter, false, false, {AdEvent::ShowFailed, AdType::Inter}, "", ""},
        {"no network", {}, Ready::Inter, false, false, {AdEvent::ShowNotAvailable, AdType::Inter}, "", ""},
        {"admob rewarded", {M::ADMOB}, Ready::Reward, false, true, {AdEvent::Show, AdType::Reward}, "", ""},
        {"admob reward inter for a reward", {M::ADMOB}, Ready::RewardInter, false, true,
         {AdEvent::ShowSuccess, AdType::Reward}, "ad_reward_admob_reward_inter", "ADMOB"},
        {"iron to admob rewarded", {M::IRON, M::ADMOB}, Ready::Reward, false, true, {AdEvent::Show, AdType::Reward},
         "ad_reward_iron_admob_reward", "ADMOB"},
        {"max to admob reward inter", {M::MAX, M::ADMOB}, Ready::RewardInter, false, true,
         {AdEvent::ShowSuccess, AdType::Reward}, "ad_reward_max_admob_reward_inter", "ADMOB"},
        {"max with nothing", {M::MAX, M::ADMOB}, Ready::Nothing, false, true, {AdEvent::ShowFailed, AdType::Reward},
         "", ""},
        {"rewarded, no network", {}, Ready::Reward, false, true, {AdEvent::ShowNotAvailable, AdType::Reward}, "", ""},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.networks);
        // Written for every row, so a true from one row cannot leak into the next.
        AdsManager::GameConfig()->forceInterToReward = c.interToReward;
        switch (c.ready) {
            case Ready::Nothing: break;
            case Ready::Inter: admob->InterInit(); break;
            case Ready::Reward: admob->RewardInit(); break;
            case Ready::RewardInter: admob->RewardInterInit(); break;
        }
        // Gives the load started above time to finish, since the request is routed by what is
        // ready at the moment it is made.
        Run(0.5f);
        std::vector<Answer> heard;
        if (c.rewarded)
            AdsManager::ShowVideoReward(Recorder(heard), "placement", "item");
        else
            AdsManager::ShowInterstitial(Recorder(heard), "placement", "item", true);
        Run(3.0f);
        // Must stop the test here, because front() on an empty vector is undefined.
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), c.first);
        if (*c.routeEvent) {
            // The log keeps the events of earlier rows. Each route event name appears in one row
            // only, so a match cannot come from a previous row.
            const Json event = LastEvent(c.routeEvent);
            ASSERT_TRUE(event.is_object()) << c.routeEvent;
            EXPECT_EQ(event["params"]["ad_platform"], c.platform);
            EXPECT_EQ(event["params"]["id"], "none");
        }
        // Whatever answered, nothing is left pending and the game runs.
        EXPECT_TRUE(Idle()) << Base::EnumName(AdsManager::LastAdEvent());
        EXPECT_TRUE(Running());
        manager->gameObject().SetActive(false);
        // Start makes a new manager for each row, so the old one has to be gone before the next
        // row begins, not at the end of a frame.
        engine::DestroyImmediate(&manager->gameObject());
        // The core is static and outlives the manager object. Without a fresh one, the last status
        // and the counters would carry over into the next row.
        AdsManager::core = AdsCoreState{};
    }
}

TEST_F(Routing, AnUnservedRequestQueuesAdMobsInitialisationForTheNextDrainAndTheNextRequestIsServed) {
    Start({AdMediation::IRON, AdMediation::ADMOB});
    AdsManager::GameConfig()->adUseBackup = true;
    std::vector<Answer> heard;
    AdsManager::ShowInterstitial(Recorder(heard), "ad_interstitial_faillevel", "default", true);
    // No frame has run yet, so the failure is answered inside the call itself and does not wait
    // for the backup.
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::ShowFailed, AdType::Inter}}));
    EXPECT_EQ(Loads("interstitial"), 0);  // the backup waits for the queue
    Frames(2);
    EXPECT_EQ(Loads("interstitial"), 1);
    EXPECT_TRUE(admob->IsInitInter);
    // IronSource answered only through the callback: the core records the end of its request itself,
    // without an analytics event of its own.
    EXPECT_EQ(AdsManager::LastAdEvent(), AdEvent::LoadRequest);
    EXPECT_EQ(CountEvent("ad_inter_showfailed"), 0);
    // Time for the queued load to finish, so that the second request finds an interstitial ready.
    Run(0.5f);

    heard.clear();
    AdsManager::ShowInterstitial(Recorder(heard), "ad_interstitial_faillevel", "default", true);
    Run(3.0f);
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::Show, AdType::Inter}, {AdEvent::ShowSuccess, AdType::Inter}}));
    // One event over both requests: the first had nothing to route to and logged none, the second
    // went from IRON to AdMob.
    EXPECT_EQ(CountEvent("ad_inter_iron_admob_inter"), 1);
}

TEST_F(Routing, IronSourcesFailureAloneLeavesTheCoreFreeForTheNextRequest) {
    Start({AdMediation::IRON});
    std::vector<Answer> heard;
    AdsManager::ShowInterstitial(Recorder(heard), "a", "b", true);
    Frames(2);
    // With IRON alone no AdMob load follows to replace the status, so the recorded end of the
    // request stays visible as ShowFailed.
    EXPECT_EQ(AdsManager::LastAdEvent(), AdEvent::ShowFailed);
    heard.clear();
    AdsManager::ShowVideoReward(Recorder(heard), "a", "b");
    // Answered within the call, with no frames run in between: a core still holding the first
    // request could not have passed this one on to the network.
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::ShowFailed, AdType::Reward}}));
}

TEST_F(Routing, WithoutConsentEveryUnservedRequestGathersConsentAgainFromAReset) {
    // A player in a region that needs consent closes every consent form without choosing.
    UseProfile(R"({"consent": {"region": "eea", "answer": "dismiss"}})");
    MakeManager();
    auto resets = [this] { return Records(Channel::Ads, "ConsentInformation.Reset").size(); };
    std::vector<Answer> heard;
    AdsManager::ShowVideoReward(Recorder(heard), "a", "b");
    Run(3.0f);
    // The baseline is taken after a first full round, so the test counts only the resets of later
    // requests, however many the first one caused.
    const size_t before = resets();
    AdsManager::ShowVideoReward(Recorder(heard), "a", "b");
    EXPECT_EQ(resets(), before);  // queued, not run inside the request
    Run(3.0f);
    EXPECT_EQ(resets(), before + 1);
    AdsManager::ShowInterstitial(Recorder(heard), "a", "b", true);
    Run(3.0f);
    // An interstitial request takes the same path as a rewarded one and adds exactly one reset.
    EXPECT_EQ(resets(), before + 2);
    EXPECT_EQ(Loads("rewarded") + Loads("interstitial") + Loads("app_open"), 0);  // no ad request leaves
    // Three requests, one answer each: gathering consent again neither swallows an answer nor
    // repeats it.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_TRUE(Running());
}

TEST_F(Routing, TestForceBackupSkipsTheDefaultNetworkAndStillAsksItLast) {
    Start({AdMediation::IRON, AdMediation::ADMOB});
    settings->adsNetWork = {AdMediation::IRON, AdMediation::ADMOB};
    AdsManager::core.TestForceBackup = true;
    admob->RewardInit();
    Run(0.5f);
    std::vector<Answer> heard;
    AdsManager::ShowVideoReward(Recorder(heard), "a", "b");
    Run(3.0f);
    // The route event still names IRON as the starting point, because it is first in the list,
    // even though the flag passes it over and AdMob serves the ad.
    EXPECT_EQ(CountEvent("ad_reward_iron_admob_reward"), 1);
    EXPECT_EQ(heard.back(), (Answer{AdEvent::ShowSuccess, AdType::Reward}));
}

}  // namespace
}  // namespace ads_test
