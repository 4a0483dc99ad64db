// Banner and medium-rectangle placement: the banner areas, the placeholder's measure, the requests
// the core remembers, and the custom position in density-independent pixels.
#include "ads/banner/ads_banner_area.h"
#include "ads/banner/ads_banner_obj.h"
#include "platform/render/screen.h"
#include "tests/ads/support/ads_world.h"

namespace ads_test {
namespace {

class Banner : public AdsWorld {
protected:
    // A UI root of the given size with one full-screen banner area under it.
    AdsBannerArea& MakeArea(float width, float height) {
        auto* root = engine::GameObject::Create("UIRoot");
        // Both anchors sit on one point, so the size delta is the root's full size.
        auto& rootRect = *root->UseTransform<engine::RectTransform>();
        rootRect.SetAnchors({0, 0}, {0, 0});
        rootRect.SetSizeDelta({width, height});
        // The area is measured against this root, so a test must create the manager, by StartAds
        // or MakeManager, before it calls MakeArea.
        manager->parentTransform = &rootRect;
        auto* areaObject = engine::GameObject::Create("Area", &rootRect);
        auto& rect = *areaObject->UseTransform<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        return *areaObject->AddComponent<AdsBannerArea>();
    }
};

TEST_F(Banner, ABottomBannerLiftsEveryBannerAreaAndAVipPlayerGetsTheScreenBack) {
    StartAds();
    settings->bannerPosition = BannerPos::BottomCenter;
    settings->customSafeBannerArea = 50;
    AdsBannerArea& area = MakeArea(500, 1000);
    Run(0.5f);
    const auto& rect = *area.rectTransform;
    // The lift is the banner's share of the root's height: 50 / 1000 = 0.05. The top edge stays at
    // 1.
    EXPECT_NEAR(rect.anchorMin().y, 0.05f, 1e-6f);
    EXPECT_EQ(rect.anchorMax(), (engine::Vector2{1, 1}));

    AdsManager::UserData()->SetisVIP(true);
    Run(0.5f);
    // Becoming VIP must undo the lift and also destroy the banner view; hiding it would leave no
    // Destroy record.
    EXPECT_EQ(rect.anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_FALSE(Records(Channel::Ads, "BannerView.Destroy").empty());
}

TEST_F(Banner, ATopBannerLowersTheTopEdge) {
    MakeManager();
    settings->bannerPosition = BannerPos::TopCenter;
    AdsBannerArea& area = MakeArea(500, 1000);
    Run(0.5f);
    // The top edge comes down by the same share: 1 - 50 / 1000 = 0.95. The strip's height is not
    // set in this test, so it comes from the settings as the fixture leaves them.
    EXPECT_NEAR(area.rectTransform->anchorMax().y, 0.95f, 1e-6f);
}

TEST_F(Banner, WithoutABannerNetworkNoBannerCallLeavesAndAreasStayPut) {
    settings->useBanner = AdMediation::NONE;
    StartAds();
    AdsBannerArea& area = MakeArea(500, 1000);
    AdsManager::ShowBanner();
    Run(1.0f);
    EXPECT_TRUE(Records(Channel::Ads, "BannerView.Create").empty());
    EXPECT_EQ(area.rectTransform->anchorMin(), (engine::Vector2{0, 0}));
}

// A height of 0 gives no usable share, so the update waits for a real one. That wait must have an
// end, both when the height never comes and when the root is destroyed meanwhile.
TEST_F(Banner, TheAreaUpdateGivesUpOnARootThatNeverGetsAHeightAndOnARootThatGoes) {
    MakeManager();
    AdsBannerArea& area = MakeArea(500, 0);
    Run(0.2f);
    engine::RoutineHandle update = manager->StartCoroutine([] { return AdsManager::UpdateBannerArea(); });
    Run(30.0f);
    EXPECT_FALSE(update.IsRunning());
    update = manager->StartCoroutine([] { return AdsManager::UpdateBannerArea(); });
    // Half a second leaves the second update still waiting when its root is destroyed.
    Run(0.5f);
    engine::Destroy(&area.transform().parent()->gameObject());
    Run(1.0f);
    EXPECT_FALSE(update.IsRunning());
}

TEST_F(Banner, ThePlaceholderMeasuresTheStripFromTheShortSideOfItsParent) {
    MakeManager();
    auto* parent = engine::GameObject::Create("Canvas");
    auto& parentRect = *parent->UseTransform<engine::RectTransform>();
    parentRect.SetAnchors({0, 0}, {0, 0});
    parentRect.SetSizeDelta({1080, 1920});
    auto* holder = engine::GameObject::Create("BannerHolder", &parentRect);
    holder->UseTransform<engine::RectTransform>();
    holder->AddComponent<engine::AspectRatioFitter>();
    auto* placeholder = holder->AddComponent<AdsBannerObj>();
    Frames(2);
    // The short side decides: 1080 / 6.8 = 158.82, where the long side would give 1920 / 6.8 =
    // 282.35.
    EXPECT_NEAR(placeholder->rectTransform->sizeDelta().y, 158.82f, 0.01f);
    EXPECT_EQ(placeholder->rectTransform->sizeDelta().x, 1080);
    // The stored strip is a whole number, cut off and not rounded: 158.82 becomes 158.
    EXPECT_EQ(settings->customSafeBannerArea, 158);
}

// The VIP check has to come before the position is remembered, or the refused call would replace
// LeftCenter and {4, 5}.
TEST_F(Banner, AMediumRectangleForAVipPlayerShowsNothingAndKeepsTheLastPosition) {
    StartAds();
    AdsManager::ShowMrec(BannerPos::LeftCenter, {4, 5});
    AdsManager::UserData()->SetisVIP(true);
    AdsManager::ShowMrec(BannerPos::TopCenter, {0, 0});
    EXPECT_EQ(AdsManager::core.lastMrecPos, BannerPos::LeftCenter);
    EXPECT_EQ(AdsManager::core.lastOffsetPosition, (std::pair<int, int>{4, 5}));
}

TEST_F(Banner, ABannerLoadedWhileTheGameDoesNotWantOneIsHidden) {
    StartAds();
    // Withdraws the request before the load, so the view is created when the load ends but must
    // stay hidden.
    AdsManager::HideBanner();
    admob->BannerLoad();
    Run(0.5f);
    ASSERT_TRUE(admob->bannerView);
    EXPECT_FALSE(admob->bannerView->isVisible());
}

// One row of the placement table: the offset given and the top-left corner expected, both in dp
// with x first.
struct PositionCase {
    BannerPos position;
    std::pair<int, int> offset;
    std::pair<int, int> corner;
};

TEST_F(Banner, CustomPositionsPlaceTheTopLeftCornerInDpByTheTable) {
    // A 1080 x 1920 portrait screen, 411 dp wide at 2.625 px per dp: the safe area is 730.67 dp tall.
    engine::Screen::SetNativeResolution(1080, 1920);
    AdmobHelper::DeviceScale = 2.625f;
    AdmobHelper::DeviceSafeWidth = 411;
    // Fractions are cut off, x offsets are added and y offsets subtracted. Center with {3, 4}: x =
    // (411 - 320) / 2 + 3 = 48.5, so 48; y = (730.67 - 50) / 2 - 4 = 336.33, so 336. None lands at
    // the bottom centre and ignores its offset: 730.67 - 50 gives 680.
    const PositionCase cases[] = {
        {BannerPos::Center, {0, 0}, {45, 340}},       {BannerPos::Center, {3, 4}, {48, 336}},
        {BannerPos::TopCenter, {0, 6}, {45, -6}},     {BannerPos::BottomCenter, {0, 10}, {45, 670}},
        {BannerPos::LeftCenter, {2, 0}, {2, 340}},    {BannerPos::RightCenter, {0, 0}, {91, 340}},
        {BannerPos::None, {9, 9}, {45, 680}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(Base::EnumName(c.position));
        // The size goes in as pixels, 840 x 131.25, and the scale of 2.625 turns it back into 320
        // x 50 dp.
        EXPECT_EQ(AdmobHelper::CustomPosition(320 * 2.625f, 50 * 2.625f, c.position, c.offset), c.corner);
    }
}

TEST_F(Banner, ADeviceReportingNoScaleOrSafeWidthGetsTheStandardBannerAndFallbacks) {
    UseProfile(R"({"screen": {"scale": 0, "safe_width_dp": 0}})");
    engine::Screen::SetNativeResolution(1080, 1920);
    const auto corner = AdmobHelper::CustomPosition(840, 131, BannerPos::RightCenter, {0, 0});
    EXPECT_EQ(AdmobHelper::DeviceScale, 3);
    EXPECT_EQ(AdmobHelper::DeviceSafeWidth, 832);
    // Dividing the 840 px passed in by the fallback scale of 3 would give 280 dp and a corner at
    // 552. The expected 512 shows that the standard size is used in its place.
    EXPECT_EQ(corner.first, 832 - 320);  // the banner counted as 320 x 50 dp
}

}  // namespace
}  // namespace ads_test
