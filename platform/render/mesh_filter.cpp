#include "platform/render/mesh_filter.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owns_mesh_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!owns_mesh_ && mesh_) {
        mesh_ = mesh_->Clone();
        mesh_->SetName(mesh_->name() + " Instance");
        owns_mesh_ = true;
    }
    return mesh_;
}

}  // namespace engine
