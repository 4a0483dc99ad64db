// The in-game ads hook: the ads start-up waits for the game data only while a hook exists, and every
// in-game ad surface removes itself once it is enabled.
#include "ads/ingame/adverty_go.h"
#include "ads/ingame/adverty_helper.h"
#include "foundation/data/data_manager.h"
#include "tests/ads/support/ads_world.h"

namespace ads_test {
namespace {

class InGameAds : public AdsWorld {
protected:
    void SetUp() override {
        GiveConsent();
        MakeManager();
    }
};

TEST_F(InGameAds, WithAHookTheAdsStartWaitsForTheGameDataAndWithoutOneItGoesOnAtOnce) {
    AdsManager::Init(true);
    Run(2.0f);
    EXPECT_TRUE(AdsManager::IsInit());  // no hook: the data load is not waited for

    AdsManager::core.IsInit = false;
    engine::GameObject::Create("Hook")->AddComponent<AdvertyHelper>();
    AdsManager::Init(true);
    Run(3.0f);
    EXPECT_FALSE(AdsManager::IsInit());
    DataManager::IsLoaded = true;
    Run(0.5f);
    EXPECT_TRUE(AdsManager::IsInit());
    EXPECT_FALSE(AdvertyHelper::IsInit);  // the integration stays off
}

TEST_F(InGameAds, AnAdSurfaceRemovesItsObjectWhenItIsEnabled) {
    engine::GameObject* live = engine::GameObject::Create("Board");
    live->AddComponent<AdvertyGO>();
    engine::GameObject* hidden = engine::GameObject::Create("HiddenBoard");
    hidden->SetActive(false);
    hidden->AddComponent<AdvertyGO>();
    engine::Ref<engine::GameObject> liveRef(live), hiddenRef(hidden);
    Frames(1);
    EXPECT_FALSE(liveRef);
    ASSERT_TRUE(hiddenRef);
    hidden->SetActive(true);
    Frames(1);
    EXPECT_FALSE(hiddenRef);
}

}  // namespace
}  // namespace ads_test
