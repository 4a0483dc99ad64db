// The IronSource and MAX adapters, whose networks this game does not connect: never ready, every show
// answered at once, banners and medium rectangles reported but never shown.
#include "tests/ads/support/ads_world.h"

namespace ads_test {
namespace {

// SetUp only subscribes and leaves starting the manager to each test, because some of them have to
// change the settings first. statuses keeps the changes in order as "type event" text.
class MediationAdapters : public AdsWorld {
protected:
    std::vector<std::string> statuses;
    void SetUp() override {
        AdsManager::OnStateChanged.Subscribe([this](AdType type, AdEvent event, std::string, std::string) {
            statuses.push_back(Base::EnumName(type) + " " + Base::EnumName(event));
        });
    }
};

TEST_F(MediationAdapters, WithMediumRectanglesOnMaxEveryRequestIsReportedNotAvailable) {
    settings->useMRec = AdMediation::MAX;
    // The spaces around the id are deliberate: Init has to trim them, as the check on mrecUnitId
    // shows.
    settings->MAX_Android.mrecUnitId = " max-mrec ";
    MakeManager();
    max->Init(false);
    EXPECT_EQ(max->mrecUnitId, "max-mrec");
    AdsManager::ShowMrec(BannerPos::LeftCenter, {0, 0});
    // The second call has to give the same three reports again, so one refusal does not block or
    // silence the next request.
    AdsManager::ShowMrec(BannerPos::LeftCenter, {0, 0});
    Frames(2);
    EXPECT_EQ(statuses, (std::vector<std::string>{"Mrec LoadRequest", "Mrec ShowRequest", "Mrec ShowNotAvailable",
                                                  "Mrec LoadRequest", "Mrec ShowRequest", "Mrec ShowNotAvailable"}));
}

TEST_F(MediationAdapters, WithBannersOnIronSourceNoBannerIsShownAndItsStatusStaysLoadRequest) {
    settings->adsNetWork = {AdMediation::IRON};
    settings->useBanner = AdMediation::IRON;
    StartAds();
    AdsManager::ShowBanner();
    Frames(2);
    // The status stops at LoadRequest because no answer follows, and the empty BannerView.Create
    // records show that no other network steps in with a banner.
    EXPECT_EQ(iron->StatusBanner(), AdEvent::LoadRequest);
    EXPECT_TRUE(Records(Channel::Ads, "BannerView.Create").empty());
}

TEST_F(MediationAdapters, MaxWithoutUnitIdsChangesNoStatus) {
    MakeManager();
    max->Init(false);
    // Without a unit id these calls have to return before they raise a state change, so both
    // statuses stay None and the subscriber hears nothing.
    max->InterLoad();
    max->RewardLoad();
    max->BannerInit();
    Frames(2);
    EXPECT_EQ(max->StatusInter(), AdEvent::None);
    EXPECT_EQ(max->StatusBanner(), AdEvent::None);
    EXPECT_TRUE(statuses.empty());
}

}  // namespace
}  // namespace ads_test
