#pragma once
// The render pipeline's settings asset, as the quality tiers change it, and the graphics settings
// that hold the current one (per engine).
#include <memory>

namespace engine {

class RenderPipelineAsset {
public:
    bool supportsHDR = true;
    bool useSRPBatcher = true;  // draw-call batching of the pipeline

    float renderScale() const { return render_scale_; }
    // Kept within [0.1, 2], the range the pipeline accepts.
    void SetRenderScale(float scale);
    float shadowDistance() const { return shadow_distance_; }
    // Negative distances become 0.
    void SetShadowDistance(float distance);

private:
    float render_scale_ = 1;
    float shadow_distance_ = 50;
};

class GraphicsSettings {
public:
    // Never null: a default asset until one is set.
    static std::shared_ptr<RenderPipelineAsset> currentRenderPipeline();
    static void SetRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset);
};

}  // namespace engine
