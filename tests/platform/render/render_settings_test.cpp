#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/render/post_processing.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_pipeline.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class RenderSettings : public testing_support::TestWorld {};

TEST_F(RenderSettings, PipelineAssetKeepsItsValuesInRange) {
    auto pipeline = GraphicsSettings::currentRenderPipeline();
    ASSERT_NE(pipeline, nullptr);
    pipeline->supportsHDR = false;
    pipeline->SetRenderScale(1.5f);
    pipeline->SetShadowDistance(150);
    EXPECT_FALSE(GraphicsSettings::currentRenderPipeline()->supportsHDR);
    EXPECT_FLOAT_EQ(pipeline->renderScale(), 1.5f);
    EXPECT_FLOAT_EQ(pipeline->shadowDistance(), 150);
    pipeline->SetRenderScale(0);
    pipeline->SetShadowDistance(-1);
    EXPECT_FLOAT_EQ(pipeline->renderScale(), 0.1f);
    EXPECT_FLOAT_EQ(pipeline->shadowDistance(), 0);
}

TEST_F(RenderSettings, SettingNoPipelineFallsBackToADefaultOne) {
    auto custom = std::make_shared<RenderPipelineAsset>();
    custom->useSRPBatcher = false;
    GraphicsSettings::SetRenderPipeline(custom);
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), custom);
    GraphicsSettings::SetRenderPipeline(nullptr);
    ASSERT_NE(GraphicsSettings::currentRenderPipeline(), nullptr);
    EXPECT_TRUE(GraphicsSettings::currentRenderPipeline()->useSRPBatcher);
}

TEST_F(RenderSettings, TextureMipmapLimitIsNeverNegative) {
    EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 0);
    QualitySettings::SetGlobalTextureMipmapLimit(2);
    EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 2);
    QualitySettings::SetGlobalTextureMipmapLimit(-3);
    EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 0);
}

TEST_F(RenderSettings, VolumeProfileOverridesMayBeAbsent) {
    auto profile = std::make_shared<VolumeProfile>();
    EXPECT_EQ(profile->TryGet<Bloom>(), nullptr);
    EXPECT_EQ(profile->TryGet<ChromaticAberration>(), nullptr);

    Bloom* bloom = profile->Add<Bloom>();
    bloom->active = false;
    EXPECT_EQ(profile->Add<Bloom>(), bloom);  // one override per kind
    EXPECT_EQ(profile->TryGet<Bloom>(), bloom);
    EXPECT_FALSE(profile->TryGet<Bloom>()->active);
    EXPECT_EQ(profile->TryGet<ChromaticAberration>(), nullptr);

    auto* volume = GameObject::Create("volume")->AddComponent<Volume>();
    volume->profile = profile;
    volume->SetWeight(2);
    EXPECT_FLOAT_EQ(volume->weight(), 1);
    volume->SetWeight(-1);
    EXPECT_FLOAT_EQ(volume->weight(), 0);
}

}  // namespace
}  // namespace engine
