#include "platform/render/mesh_renderer.h"

#include "platform/core/game_object.h"
#include "platform/render/mesh_filter.h"

namespace engine {

Bounds MeshRenderer::localBounds() const {
    if (const auto* filter = GetComponent<MeshFilter>(); filter && filter->sharedMesh())
        return filter->sharedMesh()->bounds();
    return Renderer::localBounds();
}

}  // namespace engine
