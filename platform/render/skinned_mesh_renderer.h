#pragma once
// Draws a mesh deformed by bones (a driver figure); it holds its mesh itself.
#include <memory>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    Bounds localBounds() const override { return mesh_ ? mesh_->bounds() : Renderer::localBounds(); }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
