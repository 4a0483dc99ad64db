// The stored quality tier is applied as the game starts, before any settings panel opens, and the
// quality manager stays across scene loads for the nitro effect, with the texture scaler beside it.
#include <gtest/gtest.h>

#include "foundation/settings/game_datas.h"
#include "gameplay/links/quality_manager_link.h"
#include "platform/core/application.h"
#include "platform/render/adaptive_performance.h"
#include "platform/render/post_processing.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_pipeline.h"
#include "tests/content/support/content_world.h"

namespace content_test {
namespace {

using QualityAtStartTest = ContentWorld;

TEST_F(QualityAtStartTest, TheStoredTierIsAppliedWhenTheFirstSceneLoads) {
    Q::GameDatas::SetQualityCheckFirstTime("true");
    Q::GameDatas::SetQualitySettingIndex(3);  // Ultra
    ASSERT_TRUE(RunUntil([] { return Q::QualityManagerInstance() != nullptr; }, 1));
    EXPECT_FLOAT_EQ(engine::GraphicsSettings::currentRenderPipeline()->renderScale(), 1.5f);
    EXPECT_FLOAT_EQ(engine::GraphicsSettings::currentRenderPipeline()->shadowDistance(), 150);
    EXPECT_TRUE(engine::GraphicsSettings::currentRenderPipeline()->supportsHDR);

    ASSERT_TRUE(Boot());
    Q::IQualityManager* quality = Q::QualityManagerInstance();
    ASSERT_NE(quality, nullptr);
    ASSERT_NE(quality->NitroVolume(), nullptr);
    EXPECT_FALSE(quality->NitroVolume()->active);
    EXPECT_EQ(Q::GameDatas::QualitySettingIndex(), 3);
}

TEST_F(QualityAtStartTest, TexturesFollowTheDevicesAdaptiveLevelInEveryScene) {
    ASSERT_TRUE(Boot());
    engine::AdaptivePerformance::SetLevel(2);
    EXPECT_EQ(engine::QualitySettings::globalTextureMipmapLimit(), 2);
    ASSERT_TRUE(DriveOff());
    engine::AdaptivePerformance::SetLevel(4);
    EXPECT_EQ(engine::QualitySettings::globalTextureMipmapLimit(), 4) << "the scaler stays across scene loads";
    engine::AdaptivePerformance::SetLevel(0);
    EXPECT_EQ(engine::QualitySettings::globalTextureMipmapLimit(), 0);
}

}  // namespace
}  // namespace content_test
