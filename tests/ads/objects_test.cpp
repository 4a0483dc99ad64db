// The scene ad objects: the medium rectangle's waterfall and destroy, and the medium rectangle shown
// as a timed full-screen ad.
#include "ads/objects/admob_mrec_inter.h"
#include "tests/ads/support/ads_world.h"

namespace ads_test {
namespace {

class Objects : public AdsWorld {
protected:
    void SetUp() override {
        GiveConsent();
        MakeManager();
    }
    // Loads with no callback and a limit of 5 s. The lambda holds target by reference, so the
    // object has to outlive the routine, which runs on target itself.
    engine::RoutineHandle Load(AdmobMrec& target) {
        return target.StartCoroutine([&target] { return target.IELoadAd({}, "", "default", "default", 5); });
    }
    // The units in the order they were requested, each masked down to its last four characters.
    std::vector<std::string> BannerLoads() {
        std::vector<std::string> units;
        for (const Json& r : Records(Channel::Ads, "BannerView.LoadAd")) units.push_back(r.value("unit", ""));
        return units;
    }
};

TEST_F(Objects, AFailedMediumRectangleLoadMovesToTheNextUnitAndAPaidImpressionGoesBackToTheFirst) {
    // Only the first unit is without fill, so the second load can succeed once the index has moved
    // on.
    UseProfile(R"({"ads": {"units": [{"unit": "mrec-a-0001", "fill": "never"}]}})");
    mrec->InitAd({"mrec-a-0001", "mrec-b-0002"});
    Load(*mrec);
    Run(0.5f);
    EXPECT_EQ(mrec->adUnitIdIndex, 1);
    EXPECT_FALSE(mrec->isCanShowAd());
    // The request is set between the two loads: the first fails whatever the core wants, and the
    // second is shown, and so paid, because the core wants it.
    AdsManager::core.IsShowMrecRequest = true;
    Load(*mrec);
    Run(1.5f);  // loaded, shown (the core wants it), and its impression is paid
    EXPECT_EQ(BannerLoads(), (std::vector<std::string>{"****0001", "****0002"}));
    // The index went from 0 to 1 on the failure and is back at 0 after the paid impression, so the
    // next load would start with the first unit again.
    EXPECT_EQ(mrec->adUnitIdIndex, 0);
    EXPECT_EQ(mrec->status(), AdEvent::ShowSuccess);
}

TEST_F(Objects, AMediumRectangleLoadedWhileTheCoreNoLongerWantsOneIsHidden) {
    mrec->InitAd({"mrec-a-0001"});
    Load(*mrec);
    Run(0.5f);
    ASSERT_TRUE(mrec->isCanShowAd());
    // No test step has set IsShowMrecRequest, so the ad is loaded and ready to show but has to
    // stay hidden.
    EXPECT_FALSE(mrec->ad->isVisible());
}

TEST_F(Objects, DestroyingAMediumRectangleForgetsItOnceAndASecondDestroyDoesNothing) {
    mrec->InitAd({"mrec-a-0001"});
    Load(*mrec);
    Run(0.5f);
    mrec->DestroyAd();
    EXPECT_FALSE(mrec->ad);
    EXPECT_FALSE(mrec->isCanShowAd());
    // ad is already empty here. The second call must neither fail on that nor report again, so the
    // status event and the network's destroy are both counted once.
    mrec->DestroyAd();
    Frames(2);
    EXPECT_EQ(CountEvent("ad_mrec_none"), 1);
    EXPECT_EQ(Records(Channel::Ads, "BannerView.Destroy").size(), 1u);
}

class MrecInter : public Objects {
protected:
    AdmobMrecInter& Make() {
        auto* object = engine::GameObject::Create("MrecInter");
        auto* panel = engine::GameObject::Create("Panel", &object->transform());
        auto* label = engine::GameObject::Create("Label", &object->transform());
        auto* close = engine::GameObject::Create("Close", &object->transform());
        auto* inter = object->AddComponent<AdmobMrecInter>();
        inter->content = panel->AddComponent<engine::CanvasGroup>();
        inter->timeEnableCloseStatus = label->AddComponent<engine::Text>();
        inter->closeButton = close->AddComponent<engine::Button>();
        // The type decides what callers and events see: answers carry MrecInter, and event names
        // start with ad_mrecinter.
        inter->adType = AdType::MrecInter;
        inter->InitAd({"mrec-a-0001"});
        // One frame passes before the object is handed out, so a test starts its show on an object
        // that has already been through a frame.
        Frames(1);
        return *inter;
    }
    std::string Label(AdmobMrecInter& inter) { return inter.timeEnableCloseStatus->text(); }
};

TEST_F(MrecInter, TheCountdownRunsInRealTimeAndOnlyAWatchedMediumRectangleIsASuccess) {
    AdmobMrecInter& inter = Make();
    std::vector<Answer> heard;
    inter.CheckToShow(Recorder(heard), "p", "i", 5);
    // The countdown lasts 5 s. At 0.8 s the label says 4, at 3.8 s it already shows the thanks,
    // and by 5.3 s the close button is there.
    Run(0.8f);
    EXPECT_EQ(engine::Time::timeScale(), 0);  // the game stands still while the ad counts down
    EXPECT_EQ(Label(inter), "4 seconds remaining");
    Run(3.0f);
    EXPECT_EQ(Label(inter), "Thanks for watching");
    Run(1.5f);
    EXPECT_TRUE(inter.closeButton->gameObject().activeSelf());
    inter.Close();
    Run(0.5f);
    // Closing after the full countdown adds no Close answer: the caller hears the success and
    // nothing else.
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::ShowSuccess, AdType::MrecInter}}));
    EXPECT_TRUE(Running());
}

TEST_F(MrecInter, ClosedBeforeTheCountdownEndsItIsAClose) {
    AdmobMrecInter& inter = Make();
    std::vector<Answer> heard;
    inter.CheckToShow(Recorder(heard), "p", "i", 5);
    Run(1.0f);
    // Only 1 of the 5 seconds has run, so the caller hears Close in place of ShowSuccess. The
    // pause has to end on this path too.
    inter.Close();
    Run(0.5f);
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::Close, AdType::MrecInter}}));
    EXPECT_TRUE(Running());
}

TEST_F(MrecInter, WithoutAMediumRectangleTheCallerHearsNotAvailableAndTheGameRunsOn) {
    UseFill("never");
    AdmobMrecInter& inter = Make();
    std::vector<Answer> heard;
    inter.CheckToShow(Recorder(heard), "p", "i", 5);
    // 7 s go past the limit of 5, so the wait for an ad is over when the answers are checked.
    Run(7.0f);
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::ShowNotAvailable, AdType::MrecInter}}));
    EXPECT_EQ(CountEvent("ad_mrecinter_showsuccess"), 0);
    EXPECT_FALSE(inter.content->gameObject().activeSelf());
    EXPECT_TRUE(Running());
}

TEST_F(MrecInter, DestroyedWhileCountingDownItGivesThePauseBack) {
    AdmobMrecInter& inter = Make();
    inter.CheckToShow({}, "p", "i", 5);
    Run(1.0f);
    // Nobody calls Close here, so the destroyed object has to lift the pause itself. Otherwise the
    // time scale would stay at 0 and the game would stand still for good.
    engine::Destroy(&inter.gameObject());
    Run(6.0f);
    EXPECT_TRUE(Running());
}

}  // namespace
}  // namespace ads_test
