#include "platform/render/quality_settings.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace engine {
namespace {

struct QualityState : EngineService {
    int mipmap_limit = 0;
};

}  // namespace

int QualitySettings::globalTextureMipmapLimit() { return Engine::Get().Service<QualityState>().mipmap_limit; }

void QualitySettings::SetGlobalTextureMipmapLimit(int limit) {
    Engine::Get().Service<QualityState>().mipmap_limit = std::max(limit, 0);
}

}  // namespace engine
