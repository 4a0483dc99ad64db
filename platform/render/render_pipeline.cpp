#include "platform/render/render_pipeline.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace engine {
namespace {

struct PipelineState : EngineService {
    std::shared_ptr<RenderPipelineAsset> current = std::make_shared<RenderPipelineAsset>();
};

}  // namespace

void RenderPipelineAsset::SetRenderScale(float scale) { render_scale_ = std::clamp(scale, 0.1f, 2.0f); }
void RenderPipelineAsset::SetShadowDistance(float distance) { shadow_distance_ = std::max(distance, 0.0f); }

std::shared_ptr<RenderPipelineAsset> GraphicsSettings::currentRenderPipeline() {
    return Engine::Get().Service<PipelineState>().current;
}

void GraphicsSettings::SetRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset) {
    auto& state = Engine::Get().Service<PipelineState>();
    state.current = asset ? std::move(asset) : std::make_shared<RenderPipelineAsset>();
}

}  // namespace engine
